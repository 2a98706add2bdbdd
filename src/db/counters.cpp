#include "db/counters.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/statement_cache.h"

namespace {

// Table names are fixed here, never taken from input.
const QString kCounter = "MST_COUNTER";
const QString kCounter2 = "MST_COUNTER2";

// Adds the row of a code with COUNTER 0 unless it is there; two workstations
// adding the same code at once both succeed and one row stands.
Outcome ensureRow(QSqlDatabase db, const QString &table, const QString &code)
{
    if (dialect::engineOf(db) == Engine::SqlServer) {
        CachedStatement insert(db, "INSERT INTO " + table + " (CODE, COUNTER) SELECT ?, 0 WHERE NOT EXISTS "
                                   "(SELECT 1 FROM " + table + " WITH (UPDLOCK, HOLDLOCK) WHERE CODE = ?)");
        return insert.exec({code, code});
    }
    CachedStatement insert(db, "INSERT INTO " + table + " (CODE, COUNTER) VALUES (?, 0) ON CONFLICT (CODE) DO NOTHING");
    return insert.exec({code});
}

// Raises the counter by one and reads the new value in one statement; `found`
// is false when the code has no row yet.
Outcome raise(QSqlDatabase db, const QString &table, const QString &code, qint64 *number, bool *found)
{
    const QString statement = dialect::engineOf(db) == Engine::SqlServer
        ? "UPDATE " + table + " SET COUNTER = COALESCE(COUNTER, 0) + 1 OUTPUT inserted.COUNTER WHERE CODE = ?"
        : "UPDATE " + table + " SET COUNTER = COALESCE(COUNTER, 0) + 1 WHERE CODE = ? RETURNING COUNTER";
    CachedStatement update(db, statement);
    Outcome ran = update.exec({code});
    *found = ran && update.next();
    if (*found)
        *number = update.query().value(0).toLongLong();
    // A number is handed out only once its raise is committed: on the embedded
    // engine the statement commits at its end, and a commit that fails there
    // (a full disk) leaves the counter where it was.
    if (ran)
        ran = update.complete();
    if (!ran) {
        *found = false;
        *number = 0;
    }
    return ran;
}

// The row is created only when the raise found none, so a draw is one
// statement once its code exists.
CounterDraw draw(QSqlDatabase db, const QString &table, const QString &rawCode)
{
    const QString code = rawCode.trimmed();
    CounterDraw result;
    bool found = false;
    result.outcome = raise(db, table, code, &result.number, &found);
    if (!result.outcome || found)
        return result;
    result.outcome = ensureRow(db, table, code);
    if (result.outcome)
        result.outcome = raise(db, table, code, &result.number, &found);
    if (result.outcome && !found)
        result.outcome = Outcome::failed("The counter " + code + " could not be raised.");
    return result;
}

Outcome readStored(QSqlDatabase db, const QString &table, const QString &code, qint64 *stored, bool *found)
{
    CachedStatement select(db, "SELECT COUNTER FROM " + table + " WHERE CODE = ?");
    const Outcome ran = select.exec({code});
    *found = ran && select.next();
    if (*found)
        *stored = select.query().value(0).toLongLong();
    return ran && !*found ? sql::fetchEnd(select.query()) : ran;
}

CounterDraw peek(QSqlDatabase db, const QString &table, const QString &rawCode)
{
    const QString code = rawCode.trimmed();
    CounterDraw result;
    qint64 stored = 0;
    bool found = false;
    result.outcome = readStored(db, table, code, &stored, &found);
    if (result.outcome && !found) {
        result.outcome = ensureRow(db, table, code);
        if (result.outcome)
            result.outcome = readStored(db, table, code, &stored, &found);
    }
    if (result.outcome)
        result.number = stored + 1;
    return result;
}

Outcome store(QSqlDatabase db, const QString &table, const QString &code, qint64 number)
{
    CachedStatement update(db, "UPDATE " + table + " SET COUNTER = ? WHERE CODE = ?");
    Outcome result = update.exec({number, code.trimmed()});
    if (result && update.query().numRowsAffected() == 0)
        return Outcome::failed("There is no counter " + code.trimmed() + ".");
    return result;
}

} // namespace

CounterDraw Draw_Counter(QSqlDatabase db, const QString &code) { return draw(db, kCounter, code); }
CounterDraw Draw_Counter2(QSqlDatabase db, const QString &code) { return draw(db, kCounter2, code); }
CounterDraw Next_Counter(QSqlDatabase db, const QString &code) { return peek(db, kCounter, code); }
CounterDraw Next_Counter2(QSqlDatabase db, const QString &code) { return peek(db, kCounter2, code); }
Outcome Save_Counter(QSqlDatabase db, const QString &code, qint64 number) { return store(db, kCounter, code, number); }
Outcome Save_Counter2(QSqlDatabase db, const QString &code, qint64 number) { return store(db, kCounter2, code, number); }
