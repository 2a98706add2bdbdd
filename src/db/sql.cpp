#include "db/sql.h"
#include "db/held_result.h"
#include "db/held_rows.h"
#include "db/query.h"
#include "db/server_watch.h"

namespace sql {

QString errorText(const QSqlQuery &query) { return failure(query).error; }

bool prepareAndExec(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    held_result::runAnew(query);
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return false;
    if (!held_rows::fetchedByCursor(query))
        return true;
    // Read whole now, in this wait, and the cursor closed: no read keeps the
    // driver's transaction open. The statement goes with the query replaced.
    query = held_result::takeRows(query);
    return query.isActive();
}

Outcome run(QSqlQuery &query, const QString &text, const QVariantList &bound)
{
    // A prepare may ask the server too. On copies of its own of the caller's
    // statement and values.
    const QString statement = text;
    const QVariantList values = bound;
    const bool ran = ServerWait(query.driver()).run([&] { return prepareAndExec(query, statement, values); });
    return ran ? Outcome::done() : failure(query);
}

Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    Query query(db);
    return query.run(statement, values);
}

QVariant scalar(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                Outcome *outcome)
{
    Query query(db);
    Outcome result = query.run(statement, values);
    const bool row = result && query.next();
    // A fetch that failed is a failure, not an empty answer.
    if (result && !row)
        result = query.end();
    if (outcome)
        *outcome = result;
    return row ? query.value(0) : QVariant();
}

} // namespace sql
