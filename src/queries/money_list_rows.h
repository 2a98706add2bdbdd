#pragma once
#include "queries/list_columns.h"
#include "queries/list_document_rows.h"

// What the lists of money received (FRDB01), payments (FTCR01), refunds
// (FTREF01) and the misc advice notes (ANCP08, ANDP08) share:
// one read of the window that hands the listed rows on as they come and sums
// the totals beside the list from the same rows.

// A money list as data: its statement up to WHERE and the grids its rows fill.
// The statement's rows carry, beside the columns the grids name, LISTED (1
// for a row the list shows: every master it joins found) and PARTY_FOUND (1
// for a row of a known party, the only ones the party totals count).
struct MoneyList {
    QString select;
    const QList<ListColumn> &listColumns;
    const QList<ListColumn> &partyColumns;
    const QList<ListColumn> &statusColumns;
    // The totals per bank paid into (by BANK_NAME); none where null.
    const QList<ListColumn> *bankColumns = nullptr;
};

// Each totals grid's rows as a grid takes them, without the empty texts of
// its first row (listedRowsOf() turns them into listed rows).
struct MoneyListRead {
    Outcome outcome;
    QList<ListedTextRow> byParty, byBank, byStatus;
};

// The list's rows of `where`, latest first, handed to `sink` (which may be
// empty); the totals in the order an ORDER BY on the party's (the bank's) name
// would give them, coloured by status.
MoneyListRead readMoneyList(QSqlDatabase db, const MoneyList &list, const QString &where, const QVariantList &values,
                            const ListRowSink &sink);

// The rows a read hands over, kept as listed rows; none when it failed.
ListRows keptListRows(const std::function<Outcome(const ListRowSink &sink)> &read);
// The same kept as a document list's rows, each with the status in its cell
// `statusCell` (from 0).
DocumentListRead keptDocumentRows(const std::function<Outcome(const ListRowSink &sink)> &read, int statusCell);

// The totals of a document list summed as a money list's: a party's total
// has its status, code, name and amount, a status's its status and amount.
const QList<ListColumn> &documentPartyTotalColumns();
const QList<ListColumn> &documentStatusTotalColumns();
// Those totals as a document list's totals grids take them.
QList<DocumentTotal> documentTotalsOf(const QList<ListedTextRow> &rows);

// Adds " AND <column> = ?" for the whole number typed; false when it is none,
// and then the list shows nothing.
bool addTypedNumber(const QString &typed, const QString &column, QString &where, QVariantList &values);
