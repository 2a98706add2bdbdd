#include "db/kept_totals.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/schema_catalog.h"
#include "db/sql.h"
#include "db/sql_reads.h"

namespace kept_totals {

namespace {

QStringList keyNames(const Kept &kept)
{
    QStringList names;
    for (const Column &key : kept.keys)
        names << key.name;
    return names;
}

// Each key as taken from the ledger row `row` (NEW, OLD or an alias), as the
// engine's triggers take it.
QStringList keysFrom(const Kept &kept, const QString &row, bool postgres)
{
    QStringList values;
    for (const QString &of : postgres ? kept.keyOf : kept.plainKeyOf)
        values << of.arg(row);
    return values;
}

// The condition on a ledger row that it is kept.
QString isKept(const Kept &kept, const QString &row)
{
    QStringList held;
    for (const QString &column : kept.required)
        held << QString("%1.%2 IS NOT NULL").arg(row, column);
    return held.join(" AND ");
}

bool onPostgres(const QSqlDatabase &db) { return dialect::engineOf(db) == Engine::PostgreSQL; }

// A ledger amount in whole paise as the engine's triggers take it.
QString paiseIn(const QString &amount, bool postgres)
{
    return postgres ? paiseOf(amount) : plainPaiseOf(amount);
}

// What a ledger row adds to its key: the keys, the amounts in whole paise and
// one row.
QStringList changeOf(const Kept &kept, const QString &row, bool postgres)
{
    return keysFrom(kept, row, postgres) << paiseIn(row + ".DB_AMT", postgres) << paiseIn(row + ".CR_AMT", postgres);
}

// What an insert into the kept rows does to a key's row it finds: adds to it.
QString addOnConflict(const Kept &kept)
{
    return QString(" ON CONFLICT (%1) DO UPDATE SET DB_PAISE = %2.DB_PAISE + EXCLUDED.DB_PAISE, "
                   "CR_PAISE = %2.CR_PAISE + EXCLUDED.CR_PAISE, DOC_ROWS = %2.DOC_ROWS + EXCLUDED.DOC_ROWS")
        .arg(keyNames(kept).join(", "), kept.table);
}

// Adds the change of the ledger row `row` (NEW, or OLD taken off) to the
// table: appended to its changes on PostgreSQL; added into its key's kept row
// on SQLite, which lets one workstation write at a time, so that a kept row
// holds no other save back there.
enum class Change { Added, TakenOff };
QString addChange(const Kept &kept, const QString &row, Change change, bool postgres)
{
    const QString sign = change == Change::Added ? "" : "-";
    QStringList values = keysFrom(kept, row, postgres);
    values << sign + paiseIn(row + ".DB_AMT", postgres) << sign + paiseIn(row + ".CR_AMT", postgres) << sign + "1";
    const QString keys = keyNames(kept).join(", ");
    const QString append = QString("INSERT INTO %1 (%2, DB_PAISE, CR_PAISE, DOC_ROWS) SELECT %3 WHERE %4")
                               .arg(postgres ? kept.changes : kept.table, keys, values.join(", "), isKept(kept, row));
    return postgres ? append : append + addOnConflict(kept);
}

// Whether an update changed what the row adds to its key. A required column
// that became null or stopped being null changes a key too.
QString changedByUpdate(const Kept &kept, bool postgres)
{
    const QStringList before = changeOf(kept, "OLD", postgres), after = changeOf(kept, "NEW", postgres);
    const QString differs = postgres ? " IS DISTINCT FROM " : " IS NOT ";
    QStringList changed;
    for (int i = 0; i < before.size(); ++i)
        changed << before[i] + differs + after[i];
    return changed.join(" OR ");
}

// The names of a table's triggers: on SQLite one for each kind of write, on
// PostgreSQL one (over its function) for all three. Version 16 used the same
// names, so stopping the keeping drops its triggers too.
enum class Write { Add, Take, Move };
QString sqliteTrigger(const Kept &kept, Write write)
{
    const char *suffix = write == Write::Add ? "_ADD" : (write == Write::Take ? "_TAKE" : "_MOVE");
    return "TR_" + kept.name + suffix;
}
QString postgresTrigger(const Kept &kept) { return "TR_" + kept.name; }

Outcome makeSqliteTriggers(QSqlDatabase db, const Kept &kept)
{
    const QString table = ledger::kTable;
    const QStringList triggers = {
        QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3; END")
            .arg(sqliteTrigger(kept, Write::Add), table, addChange(kept, "NEW", Change::Added, false)),
        QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN %3; END")
            .arg(sqliteTrigger(kept, Write::Take), table, addChange(kept, "OLD", Change::TakenOff, false)),
        QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN %5; %6; END")
            .arg(sqliteTrigger(kept, Write::Move), kept.moving, table, changedByUpdate(kept, false),
                 addChange(kept, "OLD", Change::TakenOff, false), addChange(kept, "NEW", Change::Added, false)),
    };
    for (const QString &trigger : triggers)
        if (Outcome made = runDdl(db, trigger); !made)
            return made;
    return Outcome::done();
}

QString postgresFunction(const Kept &kept)
{
    return QString("CREATE OR REPLACE FUNCTION FN_%1() RETURNS TRIGGER LANGUAGE plpgsql AS $$\n"
                   "BEGIN\n"
                   "  IF TG_OP = 'UPDATE' THEN\n"
                   "    IF NOT (%2) THEN RETURN NULL; END IF;\n"
                   "  END IF;\n"
                   "  IF TG_OP <> 'INSERT' THEN %3; END IF;\n"
                   "  IF TG_OP <> 'DELETE' THEN %4; END IF;\n"
                   "  RETURN NULL;\n"
                   "END $$")
        .arg(kept.name, changedByUpdate(kept, true), addChange(kept, "OLD", Change::TakenOff, true),
             addChange(kept, "NEW", Change::Added, true));
}

// Looked up first: PostgreSQL answers a DROP ... IF EXISTS of a missing
// trigger with a notice, which its client library writes on the error output.
ReadResult<bool> postgresTriggerHeld(const QSqlDatabase &db, const Kept &kept)
{
    return sql::readExists(db, "SELECT 1 FROM pg_trigger WHERE tgname = ? AND tgrelid = ?::regclass",
                           {postgresTrigger(kept).toLower(), QString(ledger::kTable)});
}

// The trigger is made only when missing: PostgreSQL before 14 has no CREATE
// OR REPLACE TRIGGER.
Outcome makePostgresTriggers(QSqlDatabase db, const Kept &kept)
{
    if (Outcome made = runDdl(db, postgresFunction(kept)); !made)
        return made;
    const ReadResult<bool> held = postgresTriggerHeld(db, kept);
    if (!held.isFound() || held.value())
        return held.outcome();
    return runDdl(db, QString("CREATE TRIGGER %1 AFTER INSERT OR DELETE OR UPDATE OF %2 ON %3 "
                              "FOR EACH ROW EXECUTE FUNCTION FN_%4()")
                          .arg(postgresTrigger(kept), kept.moving, ledger::kTable, kept.name));
}

const QList<const Kept *> &everyKept()
{
    static const QList<const Kept *> all = {&partyYears(), &codeBanks()};
    return all;
}

QList<Column> withSums(QList<Column> keys)
{
    return keys << col::bigint("DB_PAISE", "0") << col::bigint("CR_PAISE", "0") << col::bigint("DOC_ROWS", "0");
}

// Adds the changes in `from` (the rows a statement moved), summed by key,
// to the kept rows.
QString addChanges(const Kept &kept, const QString &from)
{
    return QString("INSERT INTO %1 (%2, DB_PAISE, CR_PAISE, DOC_ROWS) "
                   "SELECT %2, SUM(DB_PAISE), SUM(CR_PAISE), SUM(DOC_ROWS) FROM %3 WHERE 1 = 1 GROUP BY %2")
               .arg(kept.table, keyNames(kept).join(", "), from) +
           addOnConflict(kept);
}

// The fold of every table in one statement, so that a read pays one round
// trip for it. Each table's changes that its snapshot sees are removed and
// added into the kept rows; those committed while it runs stay for the next
// fold. One folder at a time, keyed by the first kept table (so that other
// databases never hold it back): one that finds another at it moves nothing
// rather than wait. The PostgreSQL ODBC driver reads a statement that begins
// with SELECT or WITH through a cursor when its data source fetches by cursor
// (the README's), and a cursor may not hold a statement that changes rows:
// this one begins with a comment, which the driver takes for another kind.
QString foldStatement()
{
    QStringList steps = {"FOLDER AS (SELECT pg_try_advisory_xact_lock(CAST(CAST(CAST(? AS REGCLASS) AS OID) AS "
                         "BIGINT)) AS HELD)"};
    for (int i = 0; i < everyKept().size(); ++i) {
        const Kept &kept = *everyKept()[i];
        const QString moved = QString("MOVED_%1").arg(i);
        steps << QString("%1 AS (DELETE FROM %2 WHERE (SELECT HELD FROM FOLDER) RETURNING %3, DB_PAISE, CR_PAISE, "
                         "DOC_ROWS)")
                     .arg(moved, kept.changes, keyNames(kept).join(", "))
              << QString("ADDED_%1 AS (%2)").arg(i).arg(addChanges(kept, moved));
    }
    return "/* fold */ WITH " + steps.join(", ") + " SELECT HELD FROM FOLDER";
}

// Empties the table and its changes and sums the ledger into it again, under
// the keys the triggers take.
Outcome refill(QSqlDatabase db, const Kept &kept)
{
    for (const QString &table : {kept.changes, kept.table})
        if (Outcome emptied = sql::run(db, "DELETE FROM " + table); !emptied)
            return emptied;
    const QString keys = keysFrom(kept, "T", onPostgres(db)).join(", ");
    return sql::run(db, QString("INSERT INTO %1 (%2, DB_PAISE, CR_PAISE, DOC_ROWS) SELECT %3, SUM(%4), SUM(%5), "
                                "COUNT(*) FROM %6 T WHERE %7 GROUP BY %3")
                            .arg(kept.table, keyNames(kept).join(", "), keys, paiseOf("T.DB_AMT"),
                                 paiseOf("T.CR_AMT"), ledger::kTable, isKept(kept, "T")));
}

// A date's first four characters, the year of a date in the stored form, in
// SQL that calls no function: the leading number of the date, when the date
// begins with exactly its four digits (it sorts from the number's text up to
// the next number's); any other text is kept under itself, which sorts
// against a year as its first four characters do, so a read of the years
// before one finds the same rows.
QString plainYearOf(const QString &date)
{
    const QString year = QString("CAST(%1 AS INTEGER)").arg(date);
    return QString("CASE WHEN %1 BETWEEN 1000 AND 9998 AND %2 >= CAST(%1 AS TEXT) AND %2 < CAST(%1 + 1 AS TEXT) "
                   "THEN CAST(%1 AS TEXT) ELSE %2 END")
        .arg(year, date);
}

} // namespace

const Kept &partyYears()
{
    static const Kept kept{"M_TBL_PARTY_YEAR_SUMS",
                           "M_TBL_PARTY_YEAR_CHANGES",
                           "PARTY_YEAR",
                           {col::bigint("PARTY_CODE"), col::text("DOC_STATUS", 10), col::text("DOC_CODE", 10),
                            col::text("DOC_YEAR", 4)},
                           {"%1.PARTY_CODE", "%1.DOC_STATUS", "%1.DOC_CODE", "SUBSTR(%1.DOC_DATE, 1, 4)"},
                           {"PARTY_CODE", "DOC_STATUS", "DOC_CODE", "DOC_DATE"},
                           "PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_DATE, DB_AMT, CR_AMT",
                           {"%1.PARTY_CODE", "%1.DOC_STATUS", "%1.DOC_CODE", plainYearOf("%1.DOC_DATE")}};
    return kept;
}

const Kept &codeBanks()
{
    static const Kept kept{"M_TBL_CODE_BANK_SUMS",
                           "M_TBL_CODE_BANK_CHANGES",
                           "CODE_BANK",
                           {col::text("DOC_CODE", 10), col::text("DOC_STATUS", 10), col::bigint("TO_BANKID")},
                           {"%1.DOC_CODE", "%1.DOC_STATUS", "COALESCE(%1.TO_BANKID, " + QString::number(kNoBank) + ")"},
                           {"DOC_CODE", "DOC_STATUS"},
                           "DOC_CODE, DOC_STATUS, TO_BANKID, DB_AMT, CR_AMT",
                           {"%1.DOC_CODE", "%1.DOC_STATUS", "COALESCE(%1.TO_BANKID, " + QString::number(kNoBank) + ")"}};
    return kept;
}

void addTables(Schema &schema)
{
    // The changes have no key: a save appends to them and locks nothing
    // another save needs.
    for (const Kept *kept : everyKept()) {
        schema.addTable({kept->table, withSums(kept->keys), keyNames(*kept)});
        schema.addTable({kept->changes, withSums(kept->keys), {}});
    }
}

bool kept(const QSqlDatabase &db) { return dialect::engineOf(db) != Engine::SqlServer; }

KeptRows keptRows(const Kept &kept, const QString &where, const QVariantList &values)
{
    const QString keys = keyNames(kept).join(", ");
    const QString part = "SELECT %1, DB_PAISE, CR_PAISE, DOC_ROWS FROM %2 T WHERE %3";
    const QString table =
        QString("(SELECT %1, SUM(DB_PAISE) AS DB_PAISE, SUM(CR_PAISE) AS CR_PAISE, SUM(DOC_ROWS) AS DOC_ROWS "
                "FROM (%2 UNION ALL %3) U GROUP BY %1 HAVING SUM(DOC_ROWS) <> 0)")
            .arg(keys, part.arg(keys, kept.table, where), part.arg(keys, kept.changes, where));
    return {table, values + values};
}

QString paiseOf(const QString &amount) { return QString("CAST(ROUND(COALESCE(%1, 0) * 100) AS BIGINT)").arg(amount); }

QString plainPaiseOf(const QString &amount)
{
    // ROUND's own rule: half away from zero within 2^52, where a double still
    // holds halves; beyond it the value as a double, which has no fraction.
    const QString paise = QString("(COALESCE(%1, 0) * 100)").arg(amount);
    return QString("CASE WHEN %1 BETWEEN -4503599627370496 AND 4503599627370496 "
                   "THEN CAST(%1 + CASE WHEN %1 < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) "
                   "ELSE CAST(CAST(%1 AS REAL) AS INTEGER) END")
        .arg(paise);
}

Outcome fold(QSqlDatabase db)
{
    if (!onPostgres(db))
        return Outcome::done();
    return sql::run(db, foldStatement(), {everyKept().first()->table});
}

void foldWhenWaiting(QSqlDatabase db, bool waiting)
{
    if (waiting)
        fold(db);
}

QString waitingSql(const QSqlDatabase &db)
{
    if (!onPostgres(db))
        return "0";
    QStringList waiting;
    for (const Kept *kept : everyKept())
        waiting << "EXISTS (SELECT 1 FROM " + kept->changes + ")";
    return "(CASE WHEN " + waiting.join(" OR ") + " THEN 1 ELSE 0 END)";
}

Outcome startKeeping(QSqlDatabase db)
{
    if (!kept(db))
        return Outcome::done();
    const bool postgres = onPostgres(db);
    for (const Kept *table : everyKept()) {
        Outcome done = postgres ? makePostgresTriggers(db, *table) : makeSqliteTriggers(db, *table);
        if (done)
            done = refill(db, *table);
        if (!done)
            return done;
    }
    return Outcome::done();
}

Outcome stopKeeping(QSqlDatabase db)
{
    if (!kept(db))
        return Outcome::done();
    const bool postgres = onPostgres(db);
    for (const Kept *table : everyKept()) {
        QStringList triggers;
        if (postgres) {
            const ReadResult<bool> held = postgresTriggerHeld(db, *table);
            if (held.isFailed())
                return held.outcome();
            if (held.value())
                triggers << postgresTrigger(*table) + " ON " + ledger::kTable;
        } else {
            triggers << sqliteTrigger(*table, Write::Add) << sqliteTrigger(*table, Write::Take)
                     << sqliteTrigger(*table, Write::Move);
        }
        for (const QString &trigger : triggers)
            if (Outcome dropped = runDdl(db, "DROP TRIGGER IF EXISTS " + trigger); !dropped)
                return dropped;
    }
    return Outcome::done();
}

Outcome remakeTriggers(QSqlDatabase db)
{
    if (!kept(db))
        return Outcome::done();
    const bool postgres = onPostgres(db);
    for (const Kept *table : everyKept()) {
        if (!postgres)
            for (Write write : {Write::Add, Write::Take, Write::Move})
                if (Outcome dropped = runDdl(db, "DROP TRIGGER IF EXISTS " + sqliteTrigger(*table, write)); !dropped)
                    return dropped;
        if (Outcome made = postgres ? makePostgresTriggers(db, *table) : makeSqliteTriggers(db, *table); !made)
            return made;
    }
    return Outcome::done();
}

Outcome upgradeFromAddedRows(QSqlDatabase db)
{
    if (Outcome stopped = stopKeeping(db); !stopped)
        return stopped;
    SchemaCatalog catalog;
    if (Outcome read = readCatalog(db, catalog); !read)
        return read;
    for (const char *table : {"M_TBL_PARTY_YEAR", "M_TBL_CODE_BANK"})
        if (catalog.hasTable(table))
            if (Outcome dropped = runDdl(db, QString("DROP TABLE ") + table); !dropped)
                return dropped;
    return startKeeping(db);
}

QString yearOf(int year) { return QString("%1").arg(year, 4, 10, QChar('0')); }

} // namespace kept_totals
