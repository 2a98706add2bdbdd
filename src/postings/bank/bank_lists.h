#pragma once
#include "db/outcome.h"
#include "app/list_rows.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the lists of bank postings (BDAP01, BCAP01) and of bank transfers
// (BTCR01, BTDB01) read: the names their filters offer, their rows and their
// totals. Reads only; every filter value is bound.

// The "every bank" entry of the bank filter.
inline const QString kEveryBank = QStringLiteral("%");

struct BankListFilter {
    QString docCode;            // BDAP01, BCAP01, BTCR01 or BTDB01
    QDate from, to;             // the to day counts whole
    // The posting lists' bank: kEveryBank for all, else one bank's name, matched
    // whole (without regard to case and surrounding blanks). The transfer
    // list has none.
    std::optional<QString> bank;
    QString status;             // matched whole after trimming its blanks
};

// One listed row: the grid's cells from column 1 on, and its status to colour it.
struct BankListRow {
    QStringList cells;
    QString status;
};
using BankRowSink = std::function<void(BankListRow &&row)>;

namespace bank_lists {
inline constexpr int kPostingColumns = 11;       // the fixed column included
inline constexpr int kPostingRemarksColumn = 5;
inline constexpr int kPostingAmountColumn = 6;
inline constexpr int kPostingStatusColumn = 7;
inline constexpr int kTransferColumns = 12;
inline constexpr int kTransferNumberColumn = 2;
inline constexpr int kTransferDescriptionColumn = 4;
inline constexpr int kTransferAmountColumn = 5;
inline constexpr int kTransferStatusColumn = 8;
} // namespace bank_lists

// The bank postings of the filter, newest first: DOCUMNT DATE, DOCUMNT NO,
// BANK NAME, ACCOUNT DESC, REMARKS, AMOUNT, STATUS, UPDATE ON - BY, CNCLD ON -
// BY, REASON FOR CANCEL. A posting whose bank or account head is missing from
// its master is not listed.
Outcome bankPostingRows(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink);

// The transfers of the filter's code, oldest first, each with its own bank
// and its partner's: SLNO, DOCUMNT NO, DOCUMNT DT, DESCRIPTION, AMOUNT, FRM
// BANK, TO BANK, STATUS, UPDATE ON - BY, CNCLD ON - BY, REASON FOR CANCEL. A
// transfer whose partner row or either bank is missing is not listed.
Outcome bankTransferRows(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink);

// One row of a totals grid: the status, the bank (empty in the totals by
// status) and the sum of the grand totals in the amount form.
struct BankTotal {
    QString status, bankName, amount;
};
struct BankTotalsRead {
    Outcome outcome;
    QList<BankTotal> rows;
};

// The totals of the filter's rows with a known bank (each row's own bank; the
// account head and the partner are not needed), by status and bank name, or
// by status alone; in name order, summed by the database.
BankTotalsRead bankTotalsByBank(QSqlDatabase db, const BankListFilter &filter);
BankTotalsRead bankTotalsByStatus(QSqlDatabase db, const BankListFilter &filter);

// A list and both its totals from one read of the window: the listed rows
// handed to the sink as they are read, the totals summed from the same rows
// (those with a known bank), in the order the database would give them.
struct BankListRead {
    Outcome outcome;
    QList<BankTotal> byBank, byStatus;
};
BankListRead bankPostings(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink);
BankListRead bankTransfers(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink);
// The same with the listed rows as a grid takes them, each in one string.
BankListRead readBankPostings(QSqlDatabase db, const BankListFilter &filter, const ListRowSink &sink);
BankListRead readBankTransfers(QSqlDatabase db, const BankListFilter &filter, const ListRowSink &sink);

// The detail grids' columns from column 1 on, as the two reads fill them.
const QList<ListColumn> &bankPostingColumns();
const QList<ListColumn> &bankTransferColumns();

struct BankNamesRead {
    Outcome outcome;
    QStringList names;
};
// The bank filter: kEveryBank, then every bank's name in BANK_ID order;
// nothing at all when there is no bank.
BankNamesRead bankFilterNames(QSqlDatabase db);
// The distinct statuses of the rows of these codes, trimmed, in order.
BankNamesRead bankListStatuses(QSqlDatabase db, const QStringList &docCodes);
