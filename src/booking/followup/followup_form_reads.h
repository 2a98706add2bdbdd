#pragma once
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "db/read_result.h"
#include <optional>

class QWidget;

// Reads the record a form is about to show under the hourglass. A failed read
// is shown to the user; it and "not found" answer false and leave `shown` as it
// was, so the form keeps acting only on a record it really read.
template <typename Record, typename Read>
bool readShown(AppContext &context, QWidget *form, std::optional<Record> &shown, Read read)
{
    const ReadResult<Record> result = whileBusy(read);
    if (result.isFailed()) {
        context.messages->info(form, result.error());
        return false;
    }
    if (!result.isFound())
        return false;
    shown = result.value();
    return true;
}
