#pragma once
#include "db/row_source.h"
#include <QSqlDatabase>
#include <QVariantList>
#include <memory>

// The rows of a read on a connection of Qt's PostgreSQL driver, run with its
// values as parameters and read whole in text form, each cell written
// straight from the client library's bytes. Null when `db` is no such
// connection, or a bound value or a result column is of a kind this reader
// leaves to Qt's driver; `ran` then stays done. Null with `ran` failed when
// the statement failed.
std::unique_ptr<RowSource> pgRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                  Outcome &ran);
