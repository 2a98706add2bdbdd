#include "db/sql.h"
#include "db/reconnect.h"

namespace sql {

QString errorText(const QSqlQuery &query) { return failure(query).error; }

Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return failure(query);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return failure(query);
    return Outcome::done();
}

Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    if (const Outcome reopened = reopenIfLost(db); !reopened)
        return reopened;
    QSqlQuery query(db);
    return run(query, statement, values);
}

QVariant scalar(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                Outcome *outcome)
{
    Outcome result = reopenIfLost(db);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (result)
        result = run(query, statement, values);
    const bool row = result && query.next();
    // A fetch that failed is a failure, not an empty answer.
    if (result && !row && query.lastError().type() != QSqlError::NoError)
        result = failure(query);
    if (outcome)
        *outcome = result;
    return row ? query.value(0) : QVariant();
}

} // namespace sql
