#include "db/kept_totals.h"
#include "db/dialect.h"
#include "db/ledger.h"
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

// Each key as taken from the ledger row `row` (NEW, OLD or an alias).
QStringList keysFrom(const Kept &kept, const QString &row)
{
    QStringList values;
    for (const QString &of : kept.keyOf)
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

// Adds a ledger row's amounts to its key's row, making that row when missing.
QString addRow(const Kept &kept, const QString &row)
{
    return QString("INSERT INTO %1 (%2, DB_AMT, CR_AMT, DOC_ROWS) SELECT %3, COALESCE(%4.DB_AMT, 0), "
                   "COALESCE(%4.CR_AMT, 0), 1 WHERE %5 ON CONFLICT (%2) DO UPDATE SET "
                   "DB_AMT = %1.DB_AMT + EXCLUDED.DB_AMT, CR_AMT = %1.CR_AMT + EXCLUDED.CR_AMT, "
                   "DOC_ROWS = %1.DOC_ROWS + 1")
        .arg(kept.table, keyNames(kept).join(", "), keysFrom(kept, row).join(", "), row, isKept(kept, row));
}

// Takes a ledger row's amounts off its key's row.
QString takeRow(const Kept &kept, const QString &row)
{
    QStringList match;
    const QStringList names = keyNames(kept), values = keysFrom(kept, row);
    for (int i = 0; i < names.size(); ++i)
        match << names[i] + " = " + values[i];
    return QString("UPDATE %1 SET DB_AMT = DB_AMT - COALESCE(%2.DB_AMT, 0), CR_AMT = CR_AMT - COALESCE(%2.CR_AMT, 0), "
                   "DOC_ROWS = DOC_ROWS - 1 WHERE %3")
        .arg(kept.table, row, match.join(" AND "));
}

// The names of a table's triggers: on SQLite one for each kind of write, on
// PostgreSQL one (over its function) for all three.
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
            .arg(sqliteTrigger(kept, Write::Add), table, addRow(kept, "NEW")),
        QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN %3; END")
            .arg(sqliteTrigger(kept, Write::Take), table, takeRow(kept, "OLD")),
        QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2 ON %3 BEGIN %4; %5; END")
            .arg(sqliteTrigger(kept, Write::Move), kept.moving, table, takeRow(kept, "OLD"), addRow(kept, "NEW")),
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
                   "  IF TG_OP <> 'INSERT' THEN %2; END IF;\n"
                   "  IF TG_OP <> 'DELETE' THEN %3; END IF;\n"
                   "  RETURN NULL;\n"
                   "END $$")
        .arg(kept.name, takeRow(kept, "OLD"), addRow(kept, "NEW"));
}

// The trigger is made only when missing: an upgrade step may run again over
// a database that has it, and PostgreSQL before 14 has no CREATE OR REPLACE
// TRIGGER.
Outcome makePostgresTriggers(QSqlDatabase db, const Kept &kept)
{
    if (Outcome made = runDdl(db, postgresFunction(kept)); !made)
        return made;
    const QString trigger = postgresTrigger(kept);
    const ReadResult<bool> held =
        sql::readExists(db, "SELECT 1 FROM pg_trigger WHERE tgname = ? AND tgrelid = ?::regclass",
                        {trigger.toLower(), QString(ledger::kTable)});
    if (!held.isFound() || held.value())
        return held.outcome();
    return runDdl(db, QString("CREATE TRIGGER %1 AFTER INSERT OR DELETE OR UPDATE OF %2 ON %3 "
                              "FOR EACH ROW EXECUTE FUNCTION FN_%4()")
                          .arg(trigger, kept.moving, ledger::kTable, kept.name));
}

const QList<const Kept *> &everyKept()
{
    static const QList<const Kept *> all = {&partyYears(), &codeBanks()};
    return all;
}

QList<Column> withSums(QList<Column> keys)
{
    return keys << col::amount("DB_AMT", "0") << col::amount("CR_AMT", "0") << col::bigint("DOC_ROWS", "0");
}

} // namespace

const Kept &partyYears()
{
    static const Kept kept{"M_TBL_PARTY_YEAR",
                           "PARTY_YEAR",
                           {col::bigint("PARTY_CODE"), col::text("DOC_STATUS", 10), col::text("DOC_CODE", 10),
                            col::text("DOC_YEAR", 4)},
                           {"%1.PARTY_CODE", "%1.DOC_STATUS", "%1.DOC_CODE", "SUBSTR(%1.DOC_DATE, 1, 4)"},
                           {"PARTY_CODE", "DOC_STATUS", "DOC_CODE", "DOC_DATE"},
                           "PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_DATE, DB_AMT, CR_AMT"};
    return kept;
}

const Kept &codeBanks()
{
    static const Kept kept{"M_TBL_CODE_BANK",
                           "CODE_BANK",
                           {col::text("DOC_CODE", 10), col::text("DOC_STATUS", 10), col::bigint("TO_BANKID")},
                           {"%1.DOC_CODE", "%1.DOC_STATUS", "COALESCE(%1.TO_BANKID, " + QString::number(kNoBank) + ")"},
                           {"DOC_CODE", "DOC_STATUS"},
                           "DOC_CODE, DOC_STATUS, TO_BANKID, DB_AMT, CR_AMT"};
    return kept;
}

void addTables(Schema &schema)
{
    for (const Kept *kept : everyKept())
        schema.addTable({kept->table, withSums(kept->keys), keyNames(*kept)});
}

bool kept(const QSqlDatabase &db) { return dialect::engineOf(db) != Engine::SqlServer; }

Outcome refill(QSqlDatabase db, const Kept &kept)
{
    if (Outcome emptied = sql::run(db, "DELETE FROM " + kept.table); !emptied)
        return emptied;
    const QString keys = keysFrom(kept, "T").join(", ");
    return sql::run(db, QString("INSERT INTO %1 (%2, DB_AMT, CR_AMT, DOC_ROWS) SELECT %3, SUM(COALESCE(DB_AMT, 0)), "
                                "SUM(COALESCE(CR_AMT, 0)), COUNT(*) FROM %4 T WHERE %5 GROUP BY %3")
                            .arg(kept.table, keyNames(kept).join(", "), keys, ledger::kTable, isKept(kept, "T")));
}

Outcome startKeeping(QSqlDatabase db)
{
    if (!kept(db))
        return Outcome::done();
    const bool postgres = dialect::engineOf(db) == Engine::PostgreSQL;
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
    const bool postgres = dialect::engineOf(db) == Engine::PostgreSQL;
    for (const Kept *table : everyKept()) {
        const QStringList triggers =
            postgres ? QStringList{postgresTrigger(*table) + " ON " + ledger::kTable}
                     : QStringList{sqliteTrigger(*table, Write::Add), sqliteTrigger(*table, Write::Take),
                                   sqliteTrigger(*table, Write::Move)};
        for (const QString &trigger : triggers)
            if (Outcome dropped = runDdl(db, "DROP TRIGGER IF EXISTS " + trigger); !dropped)
                return dropped;
    }
    return Outcome::done();
}

QString yearOf(int year) { return QString("%1").arg(year, 4, 10, QChar('0')); }

} // namespace kept_totals
