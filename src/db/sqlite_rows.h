#pragma once
#include "db/row_source.h"
#include <QSqlDatabase>
#include <QVariantList>
#include <memory>

struct sqlite3;

// The embedded engine's own connection behind a Qt connection; null for any
// other driver.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// The rows of a read stepped through on the embedded engine's own statement,
// each cell written straight from the engine's bytes. Null when `db` is no
// embedded database, or a bound value is of a kind Qt's driver would bind
// otherwise; `ran` then stays done.
// Null with `ran` failed when the statement failed.
std::unique_ptr<RowSource> sqliteRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                      Outcome &ran);
