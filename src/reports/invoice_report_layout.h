#pragma once
#include "platform/report_document.h"
#include "reports/invoice_report_command.h"

// The printed invoices REPT_INV001 ("TAX INVOICE", with its totals table and
// the tax description) and REPT_INV006 ("PROFORMA INVOICE", the grand total
// alone and the note that it includes every tax): one invoice per page under
// the letterhead, the party and the invoice's particulars, the lines, the
// totals, the bank details, the amount in words and the notes.
ReportDocument invoiceReport(InvoicePrint which, const QList<PrintedInvoice> &invoices,
                             const ReportLetterhead &letterhead);

// One invoice's body (below the letterhead), signed for `firm` (the company's
// name), every value escaped.
QString invoiceHtml(InvoicePrint which, const PrintedInvoice &invoice, const QString &firm);

// The caption of the invoice's preview window.
QString invoiceReportTitle(InvoicePrint which);
