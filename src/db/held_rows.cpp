#include "db/held_rows.h"
#include "db/pg_library.h"
#include "db/server_call.h"
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

namespace {

enum class Kind { Embedded, QtPostgres, OdbcPostgres, Other };

// Asked only while the connection is free: a reopen on the database
// layer's thread changes the handle.
Kind kindOf(const QSqlDriver *driver)
{
    if (!driver || driver->dbmsType() == QSqlDriver::SQLite)
        return Kind::Embedded;
    if (driver->dbmsType() != QSqlDriver::PostgreSQL)
        return Kind::Other;
    // Qt's PostgreSQL driver hands out libpq's connection, open or not.
    const bool qtDriver = qstrcmp(driver->handle().typeName(), "pg_conn*") == 0;
    return qtDriver ? Kind::QtPostgres : Kind::OdbcPostgres;
}

// What the server has sent is taken in without waiting; whether the next
// result is then complete. A broken connection is left to a call that waits.
bool nextResultArrived(const QSqlDriver *driver)
{
    PGconn *connection = pgConnection(driver);
    const PgLibrary *pq = pgLibrary();
    return connection && pq && pq->consumeInput(connection) == 1 && pq->isBusy(connection) == 0;
}

} // namespace

namespace held_rows {

bool nextRowHeld(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    if (driver && driver->dbmsType() != QSqlDriver::SQLite && !server_call::connectionFree(driver))
        return false;
    switch (kindOf(driver)) {
    case Kind::Embedded: return true;
    case Kind::OdbcPostgres: return !query.isActive() || !query.isSelect() || query.numRowsAffected() >= 0;
    case Kind::Other: return false;
    case Kind::QtPostgres: break;
    }
    // A scrollable result, and the first row of a forward-only one, came
    // with the statement; past the last row nothing is asked.
    if (!query.isActive() || !query.isForwardOnly() || query.at() == QSql::BeforeFirstRow ||
        query.at() == QSql::AfterLastRow)
        return true;
    return nextResultArrived(driver);
}

bool finishHeld(const QSqlQuery &query)
{
    // Qt's PostgreSQL driver only marks the query inactive; the ODBC driver
    // closes a result it holds whole, and a cursor on the server otherwise.
    const QSqlDriver *driver = query.driver();
    if (driver && driver->dbmsType() != QSqlDriver::SQLite && !server_call::connectionFree(driver))
        return false;
    switch (kindOf(driver)) {
    case Kind::Embedded:
    case Kind::QtPostgres: return true;
    case Kind::OdbcPostgres: return !query.isSelect() || query.numRowsAffected() >= 0;
    case Kind::Other: return false;
    }
    return false;
}

bool fetchedByCursor(const QSqlQuery &query)
{
    return query.isActive() && query.isSelect() && query.numRowsAffected() < 0 &&
           kindOf(query.driver()) == Kind::OdbcPostgres;
}

bool odbcFetchHeld(const QSqlDriver *driver, long long rows)
{
    return rows >= 0 && server_call::connectionFree(driver) && kindOf(driver) == Kind::OdbcPostgres;
}

} // namespace held_rows
