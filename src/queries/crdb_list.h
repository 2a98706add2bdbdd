#pragma once
#include "queries/ledger_common.h"

// The credit-debit listing over the approved rows of the "CRDB" list: the
// period's totals per document code and account head, and per bank; each
// bank's balance and the grand balance over all dates.

struct CrdbHeadLine {
    QString docCode;
    QString description;
    Money debit;
    Money credit;
};

struct CrdbBankLine {
    QString bankName;
    QString status;
    Money debit;
    Money credit;
    // Whole rupees of the debit less whole rupees of the credit, each rounded
    // half to even: a figure in 64 bits, so no total is too large to show.
    Money wholeBalance;
};

struct CrdbBankBalance {
    QString bankName;
    Money balance;
};

LedgerRows<CrdbHeadLine> Crdb_HeadTotals(QSqlDatabase db, const CodeList &codes, const QDate &from, const QDate &to);
LedgerRows<CrdbBankLine> Crdb_BankTotals(QSqlDatabase db, const CodeList &codes, const QDate &from, const QDate &to);
LedgerRows<CrdbBankBalance> Crdb_BankBalances(QSqlDatabase db, const CodeList &codes);
// Found with the grand balance; not found when no row qualifies.
ReadResult<Money> Crdb_GrandBalance(QSqlDatabase db, const CodeList &codes);
