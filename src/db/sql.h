#pragma once
#include "db/failure.h"
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

// Runs one statement with every value bound as a parameter. The forms that
// take the connection begin a step, where a lost server connection is opened
// again first (db/reconnect.h); the form on a query runs within a step.
namespace sql {

// Prepares and executes; on failure the outcome carries the database's message.
Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});
Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {},
                Outcome *outcome = nullptr);

// What the user reads for a failed query (db/failure.h), never empty.
QString errorText(const QSqlQuery &query);

} // namespace sql
