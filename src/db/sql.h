#pragma once
#include "db/failure.h"
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

// Runs one statement with every value bound as a parameter, as a sql::Query
// (db/query.h) runs it: a lost server connection is opened again first.
namespace sql {

// Runs a statement that returns no rows the caller reads.
Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// Prepares and executes on a query already made, within the database layer
// only: it opens no lost connection again (sql::Query::run does, then calls it).
Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});
// The same on the calling thread, inside a call that waits on the server
// already; false when the prepare or the run failed. Rows the ODBC driver
// would fetch by cursor are read whole first (db/held_result.h): a failed
// fetch fails the run.
bool prepareAndExec(QSqlQuery &query, const QString &statement, const QVariantList &values);

// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {},
                Outcome *outcome = nullptr);

// What the user reads for a failed query (db/failure.h), never empty.
QString errorText(const QSqlQuery &query);

} // namespace sql
