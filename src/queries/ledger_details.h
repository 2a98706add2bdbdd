#pragma once
#include "db/text_row.h"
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

// One posting as the ledger lists it: the figures its balance walks by, and
// its cells as the list shows them, written straight from the row reader.
struct LedgerPosting {
    // The cells, from the serial number on.
    enum Cell { Serial, Code, Date, Number, Description, Opening, Debit, Credit, Closing, OnBy, kCells };
    qint64 number = 0;
    Money debit;
    Money credit;
    Money opening;        // the balance before this posting
    Money closing;        // the balance after it
    TextRow cells;        // kCells of them; a null value an empty cell
    QString code() const { return cells.text(Code); }
};

struct PartyLedger {
    bool asAtRead = false;   // Grid2 holds the totals as at the to day
    LedgerTotals asAt;
    LedgerRows<LedgerPosting> postings;
    bool periodRead = false;
    LedgerTotals period;
};

// Reads the totals as at the to day, then the postings, whose sums are the
// period's totals; a read that fails ends the load there, with what was read
// so far kept and the error in postings.error.
PartyLedger LedgerDetails_Load(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QDate &from,
                               const QDate &to);
