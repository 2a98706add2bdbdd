#pragma once
#include "queries/money_list_rows.h"

// The list of payments to parties (FTCR01), with its totals per party and per status.

struct PaymentListFilter {
    ListFilter dates;
    bool oneParty = false;  // the party option
    QString typed;          // its party code
};

const QList<ListColumn> &paymentListColumns();
const QList<ListColumn> &paymentPartyColumns();
const QList<ListColumn> &paymentStatusColumns();

// The list and its two totals from one read of the window: the payments,
// latest first, with party, bank paid from and payment mode, handed to `sink`
// as they are read (it may be empty); the totals per party (of a known party)
// and per status (every payment) summed from the same rows.
MoneyListRead readPayments(QSqlDatabase db, const PaymentListFilter &filter, const ListRowSink &sink);

// The payments alone, and each of the totals alone.
ListRows readPaymentList(QSqlDatabase db, const PaymentListFilter &filter);
ListRows readPaymentPartyTotals(QSqlDatabase db, const PaymentListFilter &filter);
ListRows readPaymentStatusTotals(QSqlDatabase db, const PaymentListFilter &filter);
