/*
 * Reads a list's code list under a busy cursor, whose scope closes before any failure message
 * opens, and returns it even then.
 */
#include "queries/list_balance_codes.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"

CodeList readBalanceCodes(AppContext &context, QWidget *list, const QString &key)
{
    CodeList codes;
    {
        BusyCursor busy;
        codes = readCodeList(context.db, key);
    }
    if (!codes.outcome)
        context.messages->info(list, codes.outcome.error);
    return codes;
}
