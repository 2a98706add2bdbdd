#include "db/counters.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace {

// Table names are fixed here, never taken from input.
const QString kCounter = "MST_COUNTER";
const QString kCounter2 = "MST_COUNTER2";

Outcome ensureRow(QSqlDatabase db, const QString &table, const QString &code)
{
    if (dialect::engineOf(db) == Engine::SqlServer)
        return sql::run(db,
                        "INSERT INTO " + table + " (CODE, COUNTER) SELECT ?, 0 WHERE NOT EXISTS "
                        "(SELECT 1 FROM " + table + " WITH (UPDLOCK, HOLDLOCK) WHERE CODE = ?)",
                        {code, code});
    return sql::run(db, "INSERT INTO " + table + " (CODE, COUNTER) VALUES (?, 0) ON CONFLICT (CODE) DO NOTHING",
                    {code});
}

CounterDraw draw(QSqlDatabase db, const QString &table, const QString &rawCode)
{
    const QString code = rawCode.trimmed();
    CounterDraw result;
    result.outcome = ensureRow(db, table, code);
    if (!result.outcome)
        return result;
    const QString statement = dialect::engineOf(db) == Engine::SqlServer
        ? "UPDATE " + table + " SET COUNTER = COALESCE(COUNTER, 0) + 1 OUTPUT inserted.COUNTER WHERE CODE = ?"
        : "UPDATE " + table + " SET COUNTER = COALESCE(COUNTER, 0) + 1 WHERE CODE = ? RETURNING COUNTER";
    QSqlQuery query(db);
    result.outcome = sql::run(query, statement, {code});
    if (!result.outcome)
        return result;
    if (!query.next()) {
        result.outcome = Outcome::failed("The counter " + code + " could not be raised.");
        return result;
    }
    result.number = query.value(0).toLongLong();
    return result;
}

CounterDraw peek(QSqlDatabase db, const QString &table, const QString &rawCode)
{
    const QString code = rawCode.trimmed();
    CounterDraw result;
    result.outcome = ensureRow(db, table, code);
    if (!result.outcome)
        return result;
    const QVariant stored = sql::scalar(db, "SELECT COUNTER FROM " + table + " WHERE CODE = ?", {code}, &result.outcome);
    if (result.outcome)
        result.number = stored.toLongLong() + 1;
    return result;
}

Outcome store(QSqlDatabase db, const QString &table, const QString &code, qint64 number)
{
    QSqlQuery query(db);
    Outcome result = sql::run(query, "UPDATE " + table + " SET COUNTER = ? WHERE CODE = ?", {number, code.trimmed()});
    if (result && query.numRowsAffected() == 0)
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
