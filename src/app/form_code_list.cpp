/*
 * Reads a code list on first need and keeps it once read; a failed read is reported and tried
 * again at the next call.
 */
#include "app/form_code_list.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"

bool FormCodeList::read(AppContext &context, QWidget *form)
{
    if (m_codes && m_codes->outcome)
        return true;
    {
        // The inner block ends the hourglass before the message below is shown.
        BusyCursor busy;
        m_codes = readCodeList(context.db, m_key);
    }
    if (m_codes->outcome)
        return true;
    context.messages->info(form, m_codes->outcome.error);
    return false;
}

const CodeList &FormCodeList::codes() const
{
    // Handed out before any read, so callers get a failed outcome rather than an empty optional.
    static const CodeList unread{{}, {}, Outcome::failed("THE CODE LIST IS NOT READ ....")};
    return m_codes ? *m_codes : unread;
}
