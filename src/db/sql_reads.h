#pragma once
#include "db/query.h"
#include "db/read_result.h"
#include "db/sql.h"
#include <QList>
#include <type_traits>

// Reads that answer found, not found or failed (db/read_result.h). A read
// whose statement, or one of whose fetches, fails is a failure with the
// database's text, never an empty answer. Each read runs as a sql::Query.
namespace sql {

// Whether the rows of a query ran out (next() answered false) because of an
// error rather than because there were no more.
Outcome fetchEnd(const QSqlQuery &query);

// What a read answers when its first next() gave no row: not found, or the
// failure of the fetch that ended it. A dropped connection is never "no such record".
template <typename T>
ReadResult<T> missingRow(const QSqlQuery &query)
{
    if (const Outcome ended = fetchEnd(query); !ended)
        return ReadResult<T>::failed(ended);
    return ReadResult<T>::notFound();
}

// The first column of the first row; not found when there is no row. A NULL
// in that column is found, as a null QVariant.
ReadResult<QVariant> readValue(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// Whether any row matches; the answer is found either way unless the read failed.
ReadResult<bool> readExists(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// The first row, turned into a record by `rowOf(query)`; not found when there is no row.
template <typename RowOf>
auto readOne(const QSqlDatabase &db, const QString &statement, const QVariantList &values, RowOf rowOf)
{
    using Row = std::decay_t<std::invoke_result_t<RowOf, const QSqlQuery &>>;
    Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ReadResult<Row>::failed(ran);
    if (!query.next())
        return missingRow<Row>(query.row());
    return ReadResult<Row>::found(rowOf(query.row()));
}

// Every row, each turned into a record by `rowOf(query)`. Found (perhaps
// empty) unless the read failed: no rows read before a failure are kept.
template <typename RowOf>
auto readList(const QSqlDatabase &db, const QString &statement, const QVariantList &values, RowOf rowOf)
{
    using Row = std::decay_t<std::invoke_result_t<RowOf, const QSqlQuery &>>;
    Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ReadResult<QList<Row>>::failed(ran);
    QList<Row> rows;
    while (query.next())
        rows.append(rowOf(query.row()));
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<Row>>::failed(ended);
    return ReadResult<QList<Row>>::found(rows);
}

// The trimmed texts of the first column of every row.
ReadResult<QStringList> readTexts(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

} // namespace sql
