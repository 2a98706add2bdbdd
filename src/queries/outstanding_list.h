#pragma once
#include "queries/ledger_common.h"
#include "queries/consultant_balances.h"

// Every party's open balance over the form's code list ("LDOP" or "LDMA"),
// over all dates, one line per party with its type: "DB" the parties above
// zero, "CR" those below. The party ledger lists the highest balance first,
// the miscellaneous accounts the lowest first.

enum class OutstandingOrder { HighestFirst, LowestFirst };

struct OutstandingLine {
    qint64 partyCode = 0;
    QString partyName;
    QString partyType;
    Money balance;
};

struct OutstandingList {
    LedgerRows<OutstandingLine> lines;
    Money total;
};

OutstandingList Outstanding_Load(QSqlDatabase db, const CodeList &codes, BalanceSide side, OutstandingOrder order);
