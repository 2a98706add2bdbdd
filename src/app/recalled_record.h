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
