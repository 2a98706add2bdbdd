#include "db/sql.h"
#include "db/query.h"
#include "db/server_watch.h"

namespace sql {

QString errorText(const QSqlQuery &query) { return failure(query).error; }

bool prepareAndExec(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    // A prepare may ask the server too.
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
