#pragma once
#include "app/message_service.h"
#include "db/read_result.h"
#include <functional>

// True when a record read for showing is there to show. One that could not be
// read is not kept, since a save would write it over blind: the failure is
// shown and `startOver` clears the form for a new record.
template <typename Record>
bool keepRecalled(MessageService &messages, QWidget *form, const ReadResult<Record> &read,
                  const std::function<void()> &startOver)
{
    if (read.isFailed()) {
        messages.info(form, read.error());
        startOver();
        return false;
    }
    return read.isFound();
}

// False when the user cancelled the read: the form stays as it was before the
// action and nothing is told, since nothing was read. Otherwise true, a failure
// told: the form then clears and shows what the read answered.
template <typename Record>
bool readToShow(MessageService &messages, QWidget *form, const ReadResult<Record> &read)
{
    if (read.outcome().cancelled())
        return false;
    if (read.isFailed())
        messages.info(form, read.error());
    return true;
}
