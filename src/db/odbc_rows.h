#pragma once
#include "db/row_source.h"
#include <QSqlDatabase>
#include <QVariantList>
#include <memory>

// The rows of a read through an ODBC connection, fetched a block of rows at a
// time into bound buffers. Null when `db` is no ODBC connection, a bound value
// or a result column is of a kind this reader leaves to Qt's driver; `ran`
// then stays done. Null with `ran` failed when the statement failed.
std::unique_ptr<RowSource> odbcRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                    Outcome &ran);
