#pragma once
#include "queries/ledger_common.h"
#include "queries/ledger_details.h"

// One party's open balance booking by booking, over all dates: the party's
// approved rows of the "LDOP" list that belong to a booking (IN_DOCCODE
// "CBPT01"), summed per booking; the bookings on which they net to zero are
// left out. Each line names the booking's own bill-to party and date, read
// in the same statement; a cancelled or missing booking row leaves them blank.

struct PartyBookingLine {
    qint64 booking = 0;
    Money debit;
    Money credit;
    Money balance;
    bool billToFound = false; // the approved booking row and its party were found
    QString billToName;
    qint64 billToCode = 0;
    QVariant bookingDate;     // as stored
};

struct PartyBookingLedger {
    LedgerRows<PartyBookingLine> lines; // highest booking number first
    LedgerTotals total;                 // of the lines read
};

PartyBookingLedger PartyLedgerCbpt_Load(QSqlDatabase db, const CodeList &codes, const QString &typedParty);
