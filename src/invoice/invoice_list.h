#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include "app/list_rows.h"
#include "invoice/invoice_kinds.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The invoice headers between two dates of one status, for the invoice
// searches and lists: all of them, those of one booking or of one party.
enum class InvoiceFilter { All, Booking, Party };

struct InvoiceListQuery {
    InvoiceKind kind = InvoiceKind::Tax;
    QDate from, to;
    QString status;
    InvoiceFilter filter = InvoiceFilter::All;
    QString typed;  // the booking number or party code typed for the filter
};

// The column sums of the listed invoices.
struct InvoiceListTotals {
    Money total, discount, taxable, cgst, sgst, igst, tax, grand;
};

// Which grid a read fills: a list's (the GST invoice number before the
// document number; the alias on the tax list alone) or the search's (the
// document number alone).
enum class InvoiceGrid { List, Search };

// The grid's rows made as they are read, in one pass, newest date first,
// then the highest number: each invoice's cells from SLNO on in one string
// (texts trimmed, dates in the workstation's general date form, amounts with
// two decimals; the tax amount only in the totals), coloured by its status;
// the totals summed on the way. An invoice whose party row is missing is not
// listed. A booking or party filter whose box holds no whole number lists
// nothing.
struct InvoiceListRead {
    Outcome outcome;
    int count = 0;
    QString firstStatus;  // the status of the first invoice, which colours the totals
    InvoiceListTotals totals;
};
InvoiceListRead Invoice_ReadList(QSqlDatabase db, const InvoiceListQuery &query, const ListRowSink &sink,
                                 InvoiceGrid grid = InvoiceGrid::List);

// The name of the party typed as `code`; not found for a text that is no number.
ReadResult<QString> Invoice_PartyName(QSqlDatabase db, const QString &code);

// Brings the stored advance and balance of an approved tax invoice up to date
// from the money received on its booking, and answers them. A cancelled
// invoice keeps what it stored.
struct RefreshedBalance {
    Money advance, balance;
};
ReadResult<RefreshedBalance> Invoice_RefreshBalance(QSqlDatabase db, qint64 number);
