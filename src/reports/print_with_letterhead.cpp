#include "reports/print_with_letterhead.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/company_letterhead.h"
#include "reports/report_window.h"

void printWithLetterhead(AppContext &context, QWidget *parent, const std::function<PrintRowsRead()> &read,
                         const std::function<ReportDocument(const ReportLetterhead &)> &layout,
                         const QString &whenEmpty)
{
    PrintRowsRead rows;
    ReadResult<ReportLetterhead> letterhead = ReadResult<ReportLetterhead>::found({});
    {
        BusyCursor busy;
        rows = read();
        if (rows.outcome && !rows.empty)
            letterhead = companyLetterhead(context.db);
    }
    if (!rows.outcome) {
        context.messages->info(parent, rows.outcome.error);
        return;
    }
    if (rows.empty && !whenEmpty.isEmpty()) {
        context.messages->info(parent, whenEmpty);
        return;
    }
    if (letterhead.isFailed()) {
        context.messages->info(parent, letterhead.error());
        return;
    }
    showReport(context, layout(letterhead.value()), parent);
}
