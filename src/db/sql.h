#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

// Runs one statement with every value bound as a parameter.
namespace sql {

// Prepares and executes; on failure the outcome carries the database's message.
Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});
Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {},
                Outcome *outcome = nullptr);

// The database's message for a failed query, never empty.
QString errorText(const QSqlQuery &query);

} // namespace sql
