#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include <QSqlDatabase>
#include <QVariantList>

// Sums of the ledger that the database keeps beside it, so that a balance
// over a long history adds up a few kept rows instead of every posting.
// Amounts are kept in whole paise, integers on every engine, so the sums are
// exact. A row missing a required column is not kept: no read of the table
// wants it.
//
// On PostgreSQL a save never writes a row that another save needs: triggers
// on the ledger only append each row's change (its key, its amounts and a
// count of one row; taken off again on removal, moved on a change of the key
// or the amounts) to a table of changes, and a fold moves the changes into
// the kept rows later, in a short transaction of its own. A read adds the
// kept rows and the changes not folded yet. On SQLite, where one workstation
// writes at a time and a save holds the whole file until it commits, the
// triggers add each change into its key's kept row at once (a kept row holds
// no other save back there) and the changes stay empty.
//
// Kept on SQLite and PostgreSQL; on SQL Server the tables stay empty and
// their readers sum the ledger's rows as before.
namespace kept_totals {

struct Kept {
    QString table;           // the folded sums: one row per key
    QString changes;         // the changes not folded yet, appended by the triggers (PostgreSQL)
    QString name;            // names the table's triggers and function
    QList<Column> keys;
    QStringList keyOf;       // each key from a ledger row, the row as %1
    QStringList required;    // ledger columns a kept row must hold
    QString moving;          // ledger columns whose change moves a row's sums
    // The same keys as the triggers on SQLite take them, in SQL that calls no
    // function (see plainPaiseOf); the same values for every date in the
    // stored form.
    QStringList plainKeyOf;
};

// Each party's postings by status, code and year (the first four characters
// of the date).
const Kept &partyYears();
// Every row by code, status and bank (TO_BANKID, kNoBank for none).
const Kept &codeBanks();
inline constexpr qint64 kNoBank = -1;

void addTables(Schema &schema);

// Whether the database keeps the tables filled (by its engine).
bool kept(const QSqlDatabase &db);

// Where a read finds a table's sums: its kept rows with the changes not
// folded yet added, one row per key (the key columns, DB_PAISE, CR_PAISE and
// DOC_ROWS). A key whose rows were all taken away is left out. `where` is a
// condition on the key columns of the rows named T (T.DOC_CODE ...), applied
// to both before they are added; `values` are its bound values.
struct KeptRows {
    QString table;         // a derived table for a FROM clause
    QVariantList values;   // its bound values, in order
};
KeptRows keptRows(const Kept &kept, const QString &where, const QVariantList &values);

// SQL of a ledger amount in whole paise, as the kept sums count it.
// `amount` is a column written by the program.
QString paiseOf(const QString &amount);

// The same whole paise, to the last one, in SQL that calls no function (only
// casts, CASE and arithmetic), for the triggers on SQLite: a statement there
// that calls a function may fail halfway, so SQLite keeps a journal of every
// page the statement changes, and the ledger's inserts and updates (whose
// triggers the statement takes in) would each copy a page of every index.
QString plainPaiseOf(const QString &amount);

// Moves the changes into the kept rows, in one statement of its own: saves
// never wait on it, and it takes only changes already committed. One
// connection folds at a time; another that finds it folding leaves it be.
// With nothing to fold it writes nothing (always so on SQLite). A read that
// finds changes waiting (waitingSql) runs it, so that the changes later
// reads add stay few; its failure costs the read nothing, which adds the
// changes itself.
Outcome fold(QSqlDatabase db);

// SQL of a value that is 1 when changes wait to be folded into any kept
// table, else 0 (always 0 on SQLite), for a read to ask beside its own
// sums; it then folds only when they wait, after it has read them.
QString waitingSql(const QSqlDatabase &db);
// After a read that asked waitingSql: folds when it found changes waiting.
// Its failure is no failure of the read, which added the changes itself.
void foldWhenWaiting(QSqlDatabase db, bool waiting);

// Makes the triggers and sums every table from the ledger afresh.
Outcome startKeeping(QSqlDatabase db);

// Drops the triggers, for a load of many rows in one transaction.
// startKeeping afterwards makes them again and sums what was loaded.
Outcome stopKeeping(QSqlDatabase db);

// Makes the triggers again as this version writes them, the sums left as they
// are: the upgrade to version 20 (SQLite's triggers then calling no function).
// Safe to run again.
Outcome remakeTriggers(QSqlDatabase db);

// The upgrade from the sums kept by version 16 (amounts added into one row
// per key by the triggers, in M_TBL_PARTY_YEAR and M_TBL_CODE_BANK): their
// triggers and tables go, and the keeping starts afresh. Safe to run again.
Outcome upgradeFromAddedRows(QSqlDatabase db);

// A year as the party's yearly totals hold it.
QString yearOf(int year);

} // namespace kept_totals
