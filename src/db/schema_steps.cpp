#include "db/schema_steps.h"
#include "db/dialect.h"
#include "db/kept_totals.h"
#include "db/schema_catalog.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

Outcome widenTextColumn(QSqlDatabase db, const QString &table, const Column &column)
{
    const QString type = columnType(db, column);
    switch (dialect::engineOf(db)) {
    case Engine::SQLite: return Outcome::done();
    case Engine::PostgreSQL:
        return runDdl(db, QString("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(table, column.name, type));
    case Engine::SqlServer:
        return runDdl(db, QString("ALTER TABLE %1 ALTER COLUMN %2 %3").arg(table, column.name, type));
    }
    return Outcome::done();
}

namespace {

// Rows that used to share a code and number (bulk pairs, invoice lines, or a
// document written twice) are told apart by their order, so that the unique
// index on code, number and row number keeps every one of them.
Outcome numberSharedLedgerRows(QSqlDatabase db)
{
    return sql::run(db,
                    "UPDATE M_TBL_TRANSACTION SET DOC_SLNO = (SELECT COUNT(*) FROM M_TBL_TRANSACTION t2 "
                    "WHERE t2.DOC_CODE = M_TBL_TRANSACTION.DOC_CODE AND t2.DOC_NO = M_TBL_TRANSACTION.DOC_NO "
                    "AND t2.ROW_ID < M_TBL_TRANSACTION.ROW_ID) "
                    "WHERE EXISTS (SELECT 1 FROM M_TBL_TRANSACTION t3 WHERE t3.DOC_CODE = M_TBL_TRANSACTION.DOC_CODE "
                    "AND t3.DOC_NO = M_TBL_TRANSACTION.DOC_NO AND t3.ROW_ID <> M_TBL_TRANSACTION.ROW_ID)");
}

// Quotation rows carry no nulls in the columns of their unique key; a per-day
// row written twice is dropped (it is rebuilt from its line), while a header or
// line held twice stops the upgrade with its numbers, for an administrator to
// put right: nothing a user wrote is thrown away on a guess.
Outcome settleQuotationRows(QSqlDatabase db)
{
    const QStringList fills = {
        "UPDATE M_TBL_QUOTATION SET ACC_CODE = 0 WHERE ACC_CODE IS NULL",
        "UPDATE M_TBL_QUOTATION SET ACCOUNT_DESC = '' WHERE ACCOUNT_DESC IS NULL",
        "UPDATE M_TBL_QUOTATION SET CONS_TOURDT = '' WHERE CONS_TOURDT IS NULL",
        "DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03' AND EXISTS (SELECT 1 FROM M_TBL_QUOTATION q2 "
        "WHERE q2.DOC_CODE = M_TBL_QUOTATION.DOC_CODE AND q2.DOC_NO = M_TBL_QUOTATION.DOC_NO "
        "AND q2.ACC_CODE = M_TBL_QUOTATION.ACC_CODE AND q2.ACCOUNT_DESC = M_TBL_QUOTATION.ACCOUNT_DESC "
        "AND q2.CONS_TOURDT = M_TBL_QUOTATION.CONS_TOURDT AND q2.ROW_ID < M_TBL_QUOTATION.ROW_ID)",
    };
    for (const QString &statement : fills)
        if (const Outcome done = sql::run(db, statement); !done)
            return done;
    QSqlQuery twice(db);
    const Outcome read = sql::run(twice,
                                  "SELECT DOC_CODE, DOC_NO, ACC_CODE FROM M_TBL_QUOTATION "
                                  "GROUP BY DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT HAVING COUNT(*) > 1 "
                                  "ORDER BY DOC_CODE, DOC_NO, ACC_CODE");
    if (!read)
        return read;
    QStringList held;
    while (twice.next())
        held << QString("%1 NO %2 LINE %3").arg(twice.value(0).toString().trimmed(), twice.value(1).toString(),
                                                 twice.value(2).toString());
    if (const Outcome ended = sql::fetchEnd(twice); !ended)
        return ended;
    if (held.isEmpty())
        return Outcome::done();
    return Outcome::failed("THESE QUOTATION ROWS ARE HELD TWICE UNDER ONE NUMBER: " + held.join(", ") +
                           ". AN ADMINISTRATOR MUST RENUMBER OR REMOVE THE COPIES BEFORE THIS VERSION CAN START ....");
}

// The unique indexes on code and number serve the look-ups of these two.
// Looked up first: PostgreSQL answers DROP INDEX IF EXISTS on a missing index
// with a notice, which its client library writes on the error output.
Outcome dropIndex(QSqlDatabase db, const QString &table, const QString &index)
{
    const ReadResult<bool> held = readIndexExists(db, index);
    if (!held.isFound() || !held.value())
        return held.outcome();
    if (dialect::engineOf(db) == Engine::SqlServer)
        return runDdl(db, QString("DROP INDEX %1 ON %2").arg(index, table));
    return runDdl(db, QString("DROP INDEX %1").arg(index));
}

// The customer code list as the program first set it up counted payments,
// which go to any party. That list, exactly as set up, is dropped here and
// set up again as now declared; a list the office changed is its own.
Outcome dropFirstCustomerList(QSqlDatabase db)
{
    return sql::run(db, "DELETE FROM M_TBL_CODES WHERE CODE = ? AND CODE_LIST = ?",
                    {QString("PTBAL"), QString("'CBPT01','FRCR01','FTDB01','FTREF02','FAAN01'")});
}

// Each is served by a wider index of the same first columns: a booking's
// standing by one that holds the amounts, a booking's quotations by one that
// holds their leads and itineraries, a window of documents by status by one
// that holds the number the lists order by.
Outcome dropNarrowListIndexes(QSqlDatabase db)
{
    const Outcome standing = dropIndex(db, "M_TBL_TRANSACTION", "IX_TRAN_INDOC_PARTY");
    if (!standing)
        return standing;
    const Outcome quotations = dropIndex(db, "M_TBL_QUOTATION", "IX_QUOT_CBPT");
    if (!quotations)
        return quotations;
    return dropIndex(db, "M_TBL_TRANSACTION", "IX_TRAN_CODE_STATUS_DATE");
}

} // namespace

QList<UpgradeStep> schemaSteps()
{
    return {
        // A hotel line's place is its state and place names joined, longer than the 200 first declared.
        {1, "M_TBL_QUOTATION.HOTEL_PLACE takes 250 characters",
         [](QSqlDatabase db) { return widenTextColumn(db, "M_TBL_QUOTATION", col::text("HOTEL_PLACE", 250)); }},
        {3, "ledger rows sharing a code and number get their own row numbers", numberSharedLedgerRows},
        {3, "quotation rows fill their key columns; per-day rows held twice are dropped", settleQuotationRows},
        {3, "the old code-and-number indexes give way to the unique ones",
         [](QSqlDatabase db) {
             const Outcome ledger = dropIndex(db, "M_TBL_TRANSACTION", "IX_TRAN_DOC");
             return ledger ? dropIndex(db, "M_TBL_QUOTATION", "IX_QUOT_DOC") : ledger;
         }},
        {15, "a party's ledger index gives way to the one that holds the amounts too",
         [](QSqlDatabase db) { return dropIndex(db, "M_TBL_TRANSACTION", "IX_TRAN_PARTY_STATUS"); }},
        // Version 16 kept the ledger summed by triggers that added into one row
        // per key; this step replaces it (and starts the keeping on an older database).
        {17, "the ledger's sums are kept in whole paise, and on a server saves append their changes to them",
         kept_totals::upgradeFromAddedRows},
        {18, "the customer code list set up with payments is set up again without them", dropFirstCustomerList},
        {20, "the ledger's sums are kept on SQLite by triggers that call no function", kept_totals::remakeTriggers},
        {21, "three list indexes give way to the wider ones that hold what the lists read", dropNarrowListIndexes},
    };
}
