/*
 * Runs a print from the read through the layout to the preview, stopping with a message at the
 * first failure.
 */
#include "reports/print_with_letterhead.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/report_window.h"

void printWithLetterhead(AppContext &context, QWidget *parent, const std::function<PrintRowsRead()> &read,
                         const std::function<ReportDocument(const PrintedOffice &)> &layout,
                         const QString &whenEmpty)
{
    PrintRowsRead rows;
    // Starts as found, so an office read skipped for lack of rows does not count as a failure
    // below.
    ReadResult<PrintedOffice> office = ReadResult<PrintedOffice>::found({});
    {
        // The inner block ends the busy cursor before a message box or the preview opens.
        BusyCursor busy;
        rows = read();
        if (rows.outcome && !rows.empty)
            office = readPrintedOffice(context.db);
    }
    if (!rows.outcome) {
        context.messages->info(parent, rows.outcome.error);
        return;
    }
    if (rows.empty && !whenEmpty.isEmpty()) {
        context.messages->info(parent, whenEmpty);
        return;
    }
    if (office.isFailed()) {
        context.messages->info(parent, office.error());
        return;
    }
    showReport(context, layout(office.value()), parent);
}
