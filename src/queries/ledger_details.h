#pragma once
#include "queries/ledger_common.h"

// The ledger of one party (or miscellaneous account) between two dates: the
// totals as at the to day, the postings of the period newest first with the
// balance before and after each, and the totals of the period. Only approved
// rows of the form's code list count; a balance is debits less credits.

struct LedgerTotals {
    Money debit;
    Money credit;
    Money balance;
};

struct LedgerPosting {
    QString code;
    QVariant date;        // as stored
    qint64 number = 0;
    QVariant description; // as stored: null when the column holds no value
    Money debit;
    Money credit;
    Money opening;        // the balance before this posting
    Money closing;        // the balance after it
    QVariant createdOn;
    QString createdBy;
};

struct PartyLedger {
    bool asAtRead = false;   // Grid2 holds the totals as at the to day
    LedgerTotals asAt;
    LedgerRows<LedgerPosting> postings;
    bool periodRead = false;
    LedgerTotals period;
};

// Reads the three parts in turn; a read that fails ends the load there, with
// what was read so far kept and the error in postings.error.
PartyLedger LedgerDetails_Load(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QDate &from,
                               const QDate &to);
