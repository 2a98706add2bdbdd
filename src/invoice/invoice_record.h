#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "invoice/invoice_kinds.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One invoice as its form holds it and its rows store it: the header's
// values and its described lines, figures in the two-decimal form the form
// shows. Tax and proforma invoices share it; the proforma leaves the GST
// kind and the alias empty and its rates 0.
struct InvoiceLine {
    qint64 serial = 0;  // the grid row the line stood on
    QString description, rate, quantity, amount;
    bool operator==(const InvoiceLine &) const = default;
};

struct InvoiceRecord {
    InvoiceKind kind = InvoiceKind::Tax;
    qint64 number = 0;  // 0 until the first save draws one
    QDate date;
    QString gstInvoiceNo;
    qint64 booking = 0;
    QDate bookingDate;
    qint64 partyCode = 0;
    QString aliasName;
    qint64 leadNo = 0;
    qint64 quotationNo = 0;
    QString sacCode, bookedBy, gstFor, gstDescription;
    QString total, discount, taxable;
    QString cgstPercent, cgst, sgstPercent, sgst, igstPercent, igst;
    QString grand, advance, balance, words;
    QList<InvoiceLine> lines;
};

// What a stored invoice shows besides its record.
struct StoredInvoice {
    InvoiceRecord record;
    QString status;
    QString createdByOn;  // "BY - ON"
    QString cancelledByOn;
};

// The refusal of an invoice above what its booking may still be invoiced.
QString invoiceLimitText(const QString &balance);

// Saves the invoice in one transaction: the header (added, or edited under a
// number a failed save drew), the removal of its stored lines and its lines.
// A new invoice draws its number from its kind's counter first; a failure
// after that keeps the number in `record.number`, and the next save writes
// under it. Inside the transaction the booking must still be approved, and a
// tax invoice's grand total must still fit within what the booking may be
// invoiced, read afresh: two workstations saving invoices of one booking
// never pass the quotation's worth together.
// The invoice bills the booking's bill-to party as it stands inside the
// transaction; `record.partyCode` is set to it. When it is no longer the
// party the record names (moved on another workstation), a proforma is
// stored for it and `partyNote` says so; a tax invoice, whose printed name
// and GST follow its party, is refused and nothing is stored.
Outcome Invoice_Save(QSqlDatabase db, InvoiceRecord &record, const QString &user, QString *partyNote = nullptr);

// The stored invoice, its lines in serial order.
ReadResult<StoredInvoice> Invoice_Read(QSqlDatabase db, InvoiceKind kind, qint64 number);

// The tests a save runs before it asks, in order; the first that fails is
// told and its field takes the focus. An empty message lets the save go on.
struct InvoiceCheck {
    QString message;
    QString focus;  // object name of the field
    bool ok() const { return message.isEmpty(); }
};
// A proforma whose balance is zero is refused first; a tax invoice whose
// grand total is zero (no lines, or lines that cancel out) before its limit.
// `loadedBooking` is the booking whose details the form shows (0: none),
// `typedBooking` the text of the booking-number box now, `limit` what the
// booking may still be invoiced as shown (tax invoices only).
InvoiceCheck Invoice_Check(const InvoiceRecord &record, qint64 loadedBooking, const QString &typedBooking,
                           const QString &limit);

// The question a save asks before it writes, and what it tells once done.
QString invoiceConfirmation(InvoiceKind kind, qint64 booking);
QString invoiceSavedText(InvoiceKind kind);
