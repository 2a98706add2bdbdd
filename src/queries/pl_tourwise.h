#pragma once
#include "queries/ledger_common.h"

// Profit and loss by tour: for the bookings whose quotation's tour starts in
// the period, the approved money received (FRDB01, its debit) against the
// approved payments to parties (FTCR01, its credit), booking by booking. A
// booking without such rows, or whose quotation, party, lead, consultant or
// itinerary row is missing, is not listed.

struct TourProfitLine {
    QVariant tourDate; // as stored
    qint64 booking = 0;
    QString partyName;
    Money received;
    Money paid;
    Money balance;
    QString lead;
    QString quotation;
    QString consultantName;
    QString touristName;
    QString itineraryName;
};

// "P" above zero, else "L": zero counts as a loss.
QString PlTourwise_Mark(const Money &balance);

struct TourProfits {
    LedgerRows<TourProfitLine> lines; // latest tour date first, then lower booking number
    Money received;
    Money paid;
    Money balance;
};

TourProfits PlTourwise_Load(QSqlDatabase db, const QDate &from, const QDate &to);
