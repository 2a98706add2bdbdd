#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// A tax invoice as the cancellation shows it: its header with its party's
// name; every value trimmed, amounts with two decimals, dates as stored text.
struct InvoiceCancelView {
    qint64 number = 0;
    QString date, booking, bookingDate, partyName, partyCode, quotation, lead;
    QString total, discount, taxable, cgst, sgst, igst, grand, advance, balance;
    QString createdByOn, cancelledByOn, status;
};

// The tax invoice of the number typed, approved or cancelled; not found for
// a text that is no number or an invoice whose party row is missing.
ReadResult<InvoiceCancelView> Invoice_CancelView(QSqlDatabase db, const QString &numberText);

// The question asked before the cancellation, line by line.
QString invoiceCancelQuestion(const InvoiceCancelView &shown);

// Marks the header and every line of the invoice cancelled with the reason,
// the user and the server's time, in one transaction. Only an approved
// invoice is cancelled: a cancelled one keeps its stamp and reason.
Outcome Invoice_Cancel(QSqlDatabase db, qint64 number, const QString &reason, const QString &user);
