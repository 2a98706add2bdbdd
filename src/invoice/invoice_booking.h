#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// What an invoice form shows of the booking it bills: the approved booking
// (CBPT01) with its bill-to party and the party's state.
struct InvoiceBooking {
    qint64 number = 0;
    QDate date;
    QString dateText;      // the workstation's general date form
    qint64 partyCode = 0;
    QString partyName, aliasName, address, gstin;
    QString stateName, stateCode;  // STATE_CODE2
    qint64 quotationNo = 0;
    qint64 leadNo = 0;
    QString bookedBy;
};

// The approved booking typed as `numberText` (trimmed), joined to its party
// and the party's state. Not found for a text that is no number, a booking
// that does not exist or is not approved, a party or state row missing.
ReadResult<InvoiceBooking> Invoice_ReadBooking(QSqlDatabase db, const QString &numberText);

// The figures of a booking that bound and complete its invoices.
struct BookingInvoiceFigures {
    Money advance;   // money received: its approved FRDB01 rows
    Money worth;     // its quotation's taxable amount plus tax; 0 without a quotation header
    Money invoiced;  // the grand totals of its approved tax invoices
    // What may still be invoiced, in whole rupees.
    Money balance() const;
};

// Reads the booking's figures; `exceptInvoice` leaves one tax invoice out of
// the invoiced total (the one being saved).
ReadResult<BookingInvoiceFigures> Invoice_BookingFigures(QSqlDatabase db, qint64 booking, qint64 exceptInvoice = 0);

// The advance alone: the sum of the booking's approved money received.
ReadResult<Money> Invoice_BookingAdvance(QSqlDatabase db, qint64 booking);
