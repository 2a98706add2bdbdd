#include "reports/print_invoice.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "reports/company_letterhead.h"
#include "reports/invoice_report_layout.h"
#include "reports/report_window.h"

void printInvoice(AppContext &context, InvoicePrint which, qint64 number, QWidget *parent)
{
    PrintedInvoiceRead read;
    ReadResult<ReportLetterhead> letterhead = ReadResult<ReportLetterhead>::found({});
    {
        BusyCursor busy;
        read = readPrintedInvoice(context.db, which, number);
        if (read.outcome && !read.invoices.isEmpty())
            letterhead = companyLetterhead(context.db);
    }
    if (!read.outcome) {
        context.messages->info(parent, read.outcome.error);
        return;
    }
    if (letterhead.isFailed()) {
        context.messages->info(parent, letterhead.error());
        return;
    }
    showReport(context, invoiceReport(which, read.invoices, letterhead.value()), parent);
}
