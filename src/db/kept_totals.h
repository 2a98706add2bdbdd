#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include <QSqlDatabase>

// Sums of the ledger that the database keeps beside it, so that a balance
// over a long history adds up a few kept rows instead of every posting:
// triggers on the ledger add each row's amounts (and a count of one row) to its
// key's kept row on insert, take them off on removal, and move them on a
// change of the key or the amounts. A row missing a required column is not
// kept: no read of the table wants it.
//
// Kept on SQLite and PostgreSQL; on SQL Server the tables stay empty and
// their readers sum the ledger's rows as before.
namespace kept_totals {

struct Kept {
    QString table;
    QString name;            // names the table's triggers and function
    QList<Column> keys;
    QStringList keyOf;       // each key from a ledger row, the row as %1
    QStringList required;    // ledger columns a kept row must hold
    QString moving;          // ledger columns whose change moves a row's sums
};

// Each party's postings by status, code and year (the first four characters
// of the date): M_TBL_PARTY_YEAR.
const Kept &partyYears();
// Every row by code, status and bank (TO_BANKID, kNoBank for none):
// M_TBL_CODE_BANK.
const Kept &codeBanks();
inline constexpr qint64 kNoBank = -1;

void addTables(Schema &schema);

// Whether the database keeps the tables filled (by its engine).
bool kept(const QSqlDatabase &db);

// The upgrade step: makes the triggers and fills every table from the ledger.
Outcome startKeeping(QSqlDatabase db);

// Drops the triggers, for a load of many rows in one transaction: on
// PostgreSQL each kept row would gather a version per row loaded, every one
// walked by the next. startKeeping afterwards makes them again and sums
// what was loaded.
Outcome stopKeeping(QSqlDatabase db);

// Empties the table and sums the ledger into it again.
Outcome refill(QSqlDatabase db, const Kept &kept);

// A year as the party's yearly totals hold it.
QString yearOf(int year);

} // namespace kept_totals
