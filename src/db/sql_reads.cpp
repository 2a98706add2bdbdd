/*
 * Runs small reads through the header's templates and keeps a failed read apart from an empty one,
 * by the query's last error or by the state of the read beneath.
 */
#include "db/sql_reads.h"
#include <QSqlError>

namespace sql {

Outcome fetchEnd(const QSqlQuery &query)
{
    // A query that ran out of rows keeps the error of its last fetch, if any.
    if (query.lastError().type() != QSqlError::NoError)
        return failure(query);
    return Outcome::done();
}

ReadResult<QVariant> readValue(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    return readOne(db, statement, values, [](const QSqlQuery &query) { return query.value(0); });
}

ReadResult<bool> readExists(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    const ReadResult<QVariant> row = readValue(db, statement, values);
    // Passed on first, as isFound() alone would turn a failed read into "no such row".
    if (row.isFailed())
        return ReadResult<bool>::failed(row.outcome());
    // A row whose first column is NULL still gives true.
    return ReadResult<bool>::found(row.isFound());
}

ReadResult<QStringList> readTexts(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    return readList(db, statement, values, [](const QSqlQuery &query) { return query.value(0).toString().trimmed(); });
}

} // namespace sql
