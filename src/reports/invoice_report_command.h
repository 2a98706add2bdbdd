#pragma once
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Which printed invoice: the tax invoice (REPT_INV001) or the proforma
// invoice (REPT_INV006).
enum class InvoicePrint { Tax, Proforma };

struct PrintedInvoiceLine {
    QString serial, description, rate, quantity, amount;
};

// The data of a printed invoice: its header joined to its party, the party's
// state, its booking and its booking's lead (an invoice for which any is
// missing gives nothing), and its lines in serial order. Values are the texts
// printed: amounts with two decimals, the rest as stored. The status is not
// read: a cancelled invoice prints as an approved one.
struct PrintedInvoice {
    QString docNo, docDate, bookingNo, partyName, gstin, address, stateName, stateCode;
    QString touristName, sacCode, gstInvoiceNo, bookedBy, fileNo, gstDescription, words;
    QString total, discount, taxable, cgst, sgst, igst, grand;
    QList<PrintedInvoiceLine> lines;
};

struct PrintedInvoiceRead {
    Outcome outcome;
    QList<PrintedInvoice> invoices;  // one, or none
};

// Runs the command afresh for the invoice's number. The tax invoice prints
// the name typed on it; the proforma the alias of the party master; either
// prints the party master's name when that is blank.
PrintedInvoiceRead readPrintedInvoice(QSqlDatabase db, InvoicePrint which, qint64 number);
