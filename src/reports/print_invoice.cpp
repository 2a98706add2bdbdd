/*
 * Passes the read and the layout of one invoice number to the shared print path.
 */
#include "reports/print_invoice.h"
#include "app/app_context.h"
#include "reports/invoice_report_layout.h"
#include "reports/print_with_letterhead.h"

void printInvoice(AppContext &context, InvoicePrint which, qint64 number, QWidget *parent)
{
    PrintedInvoiceRead read;
    // The layout takes the whole office, because invoices print values of the profile besides the
    // letterhead.
    printWithLetterhead(
        context, parent,
        [&] {
            read = readPrintedInvoice(context.db, which, number);
            return PrintRowsRead{read.outcome, read.invoices.isEmpty()};
        },
        [&](const PrintedOffice &office) { return invoiceReport(which, read.invoices, office); });
}
