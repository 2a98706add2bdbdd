#pragma once
#include "queries/list_columns.h"

// The list of payments to parties (FTCR01), with its totals per party and per status.

struct PaymentListFilter {
    ListFilter dates;
    bool oneParty = false;  // the party option
    QString typed;          // its party code
};

const QList<ListColumn> &paymentListColumns();
const QList<ListColumn> &paymentPartyColumns();
const QList<ListColumn> &paymentStatusColumns();

// The payments, latest first, with party, bank paid from and payment mode.
ListRows readPaymentList(QSqlDatabase db, const PaymentListFilter &filter);
// Per party (the party joined), and per status (no master joined).
ListRows readPaymentPartyTotals(QSqlDatabase db, const PaymentListFilter &filter);
ListRows readPaymentStatusTotals(QSqlDatabase db, const PaymentListFilter &filter);
