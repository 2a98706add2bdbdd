#pragma once
#include "platform/report_document.h"
#include "reports/invoice_report_command.h"
#include "reports/printed_office.h"

// The printed invoices REPT_INV001 ("TAX INVOICE", with the office's GSTIN
// under the letterhead, its totals table and the tax description) and
// REPT_INV006 ("PROFORMA INVOICE", the grand total alone and the note that it
// includes every tax): one invoice per page under the office's letterhead,
// the party and the invoice's particulars, the lines, the totals, the
// office's bank details, the amount in words and the notes, the one on the
// courts of the office's city among them.
ReportDocument invoiceReport(InvoicePrint which, const QList<PrintedInvoice> &invoices, const PrintedOffice &office);

// One invoice's body (below the letterhead), with the office of `profile`,
// every value escaped.
QString invoiceHtml(InvoicePrint which, const PrintedInvoice &invoice, const company_profile::Profile &profile);

// The caption of the invoice's preview window.
QString invoiceReportTitle(InvoicePrint which);
