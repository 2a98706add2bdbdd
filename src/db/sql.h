#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlError>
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

// What the user reads when another workstation kept the database locked
// longer than the wait: never the engine's own words for a lock.
extern const char *const kBusyText;

// The outcome of a failed statement: a lock in the program's words, a unique
// key marked so that the caller can name what is already in use, anything
// else with the database's message.
Outcome failure(const QSqlError &error);

} // namespace sql
