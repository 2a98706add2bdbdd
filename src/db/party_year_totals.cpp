/*
 * Keeps sums of the ledger per party, status, code and year up to date inside the database,
 * through SQL text put together here. The same two statements, one adding a ledger row and one
 * taking it off, make up the trigger bodies on both engines. startKeeping makes the triggers first
 * and then has refill sum the postings already there. Triggers and refill must agree on which rows
 * count and on how a year or a null amount is read, or the totals drift from the ledger.
 */
#include "db/party_year_totals.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"

namespace party_year_totals {

namespace {

const QString kKeys = "PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_YEAR";

// The condition on a ledger row (NEW or OLD in a trigger) that it is summed.
QString summed(const QString &row)
{
    return QString("%1.PARTY_CODE IS NOT NULL AND %1.DOC_STATUS IS NOT NULL AND %1.DOC_CODE IS NOT NULL AND "
                   "%1.DOC_DATE IS NOT NULL")
        .arg(row);
}

// Adds a ledger row's amounts to its year, making the year's row when missing.
QString addRow(const QString &row)
{
    // A row that fails the condition selects nothing, so nothing is inserted. EXCLUDED is the row
    // offered: a debit of 50 for a year that stands at 100 leaves 150. A null amount counts as 0,
    // since adding null would turn the total null.
    return QString("INSERT INTO %1 (%2, DB_AMT, CR_AMT) SELECT %3.PARTY_CODE, %3.DOC_STATUS, %3.DOC_CODE, "
                   "SUBSTR(%3.DOC_DATE, 1, 4), COALESCE(%3.DB_AMT, 0), COALESCE(%3.CR_AMT, 0) WHERE %4 "
                   "ON CONFLICT (%2) DO UPDATE SET DB_AMT = %1.DB_AMT + EXCLUDED.DB_AMT, "
                   "CR_AMT = %1.CR_AMT + EXCLUDED.CR_AMT")
        .arg(kTable, kKeys, row, summed(row));
}

// Takes a ledger row's amounts off its year.
QString takeRow(const QString &row)
{
    // This needs no test for nulls: a comparison with a null key is not true, so a row that addRow
    // left out takes nothing off. A year's row that comes down to zero stays.
    return QString("UPDATE %1 SET DB_AMT = DB_AMT - COALESCE(%2.DB_AMT, 0), CR_AMT = CR_AMT - COALESCE(%2.CR_AMT, 0) "
                   "WHERE PARTY_CODE = %2.PARTY_CODE AND DOC_STATUS = %2.DOC_STATUS AND DOC_CODE = %2.DOC_CODE AND "
                   "DOC_YEAR = SUBSTR(%2.DOC_DATE, 1, 4)")
        .arg(kTable, row);
}

// The columns whose change moves a row's amounts from one year's row to another.
const QString kSummedColumns = "PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_DATE, DB_AMT, CR_AMT";

QStringList sqliteTriggers()
{
    // A posting of 100 moved from 2023 to 2024 takes 100 off 2023, then adds it to 2024.
    const QString table = ledger::kTable;
    return {
        QString("CREATE TRIGGER IF NOT EXISTS TR_PARTY_YEAR_ADD AFTER INSERT ON %1 BEGIN %2; END").arg(table, addRow("NEW")),
        QString("CREATE TRIGGER IF NOT EXISTS TR_PARTY_YEAR_TAKE AFTER DELETE ON %1 BEGIN %2; END").arg(table, takeRow("OLD")),
        QString("CREATE TRIGGER IF NOT EXISTS TR_PARTY_YEAR_MOVE AFTER UPDATE OF %1 ON %2 BEGIN %3; %4; END")
            .arg(kSummedColumns, table, takeRow("OLD"), addRow("NEW")),
    };
}

QString postgresFunction()
{
    // An insert only adds, a delete only takes off, and an update does both, the old row first.
    // The result of a row trigger that runs AFTER is ignored, hence NULL.
    return QString("CREATE OR REPLACE FUNCTION FN_PARTY_YEAR() RETURNS TRIGGER LANGUAGE plpgsql AS $$\n"
                   "BEGIN\n"
                   "  IF TG_OP <> 'INSERT' THEN %1; END IF;\n"
                   "  IF TG_OP <> 'DELETE' THEN %2; END IF;\n"
                   "  RETURN NULL;\n"
                   "END $$")
        .arg(takeRow("OLD"), addRow("NEW"));
}

// The trigger is made only when missing: an upgrade step may run again over
// a database that has it, and PostgreSQL before 14 has no CREATE OR REPLACE
// TRIGGER.
Outcome makePostgresTriggers(QSqlDatabase db)
{
    if (Outcome made = runDdl(db, postgresFunction()); !made)
        return made;
    // PostgreSQL folds unquoted names to lower case, so the catalog holds the trigger's name that
    // way.
    const ReadResult<bool> held = sql::readExists(
        db, "SELECT 1 FROM pg_trigger WHERE tgname = 'tr_party_year' AND tgrelid = ?::regclass", {QString(ledger::kTable)});
    if (!held.isFound() || held.value())
        return held.outcome();
    return runDdl(db, QString("CREATE TRIGGER TR_PARTY_YEAR AFTER INSERT OR DELETE OR UPDATE OF %1 ON %2 "
                              "FOR EACH ROW EXECUTE FUNCTION FN_PARTY_YEAR()")
                          .arg(kSummedColumns, ledger::kTable));
}

Outcome makeSqliteTriggers(QSqlDatabase db)
{
    // A trigger that exists keeps its old body, so a changed text reaches such a database only
    // once that trigger is dropped.
    for (const QString &trigger : sqliteTriggers())
        if (Outcome made = runDdl(db, trigger); !made)
            return made;
    return Outcome::done();
}

} // namespace

void addTable(Schema &schema)
{
    // ON CONFLICT in addRow needs a unique key over the same four columns as kKeys.
    schema.addTable({kTable,
                     {col::bigint("PARTY_CODE"), col::text("DOC_STATUS", 10), col::text("DOC_CODE", 10),
                      col::text("DOC_YEAR", 4), col::amount("DB_AMT", "0"), col::amount("CR_AMT", "0")},
                     {"PARTY_CODE", "DOC_STATUS", "DOC_CODE", "DOC_YEAR"}});
}

bool kept(const QSqlDatabase &db) { return dialect::engineOf(db) != Engine::SqlServer; }

Outcome refill(QSqlDatabase db)
{
    // The old sums must go first: the insert below has no ON CONFLICT and would collide with them.
    if (Outcome emptied = sql::run(db, QString("DELETE FROM %1").arg(kTable)); !emptied)
        return emptied;
    return sql::run(db, QString("INSERT INTO %1 (%2, DB_AMT, CR_AMT) SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, "
                                "SUBSTR(DOC_DATE, 1, 4), SUM(COALESCE(DB_AMT, 0)), SUM(COALESCE(CR_AMT, 0)) "
                                "FROM %3 T WHERE %4 GROUP BY PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4)")
                            .arg(kTable, kKeys, ledger::kTable, summed("T")));
}

Outcome startKeeping(QSqlDatabase db)
{
    if (!kept(db))
        return Outcome::done();
    const Outcome made =
        dialect::engineOf(db) == Engine::PostgreSQL ? makePostgresTriggers(db) : makeSqliteTriggers(db);
    // Filling comes last, so that a posting made before the triggers is not missed; whatever they
    // added meanwhile is emptied and summed afresh.
    return made ? refill(db) : made;
}

// Padded with zeros to match the four characters cut from a date: 987 gives "0987".
QString yearOf(int year) { return QString("%1").arg(year, 4, 10, QChar('0')); }

} // namespace party_year_totals
