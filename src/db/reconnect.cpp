#include "db/reconnect.h"
#include "db/failure.h"
#include "db/odbc_library.h"
#include "db/statement_cache.h"
#include <sql.h>
#include <sqlext.h>

namespace {

// Held on the driver, which lives as long as the connection.
const char *const kOpenTransactions = "vanteo_open_transactions";
const char *const kLost = "vanteo_connection_lost";

int openTransactions(const QSqlDriver *driver) { return driver->property(kOpenTransactions).toInt(); }

void addOpenTransactions(QSqlDriver *driver, int change)
{
    driver->setProperty(kOpenTransactions, openTransactions(driver) + change);
}

// The driver's native connection: the ODBC connection handle, or libpq's
// connection, which Qt's PostgreSQL driver keeps after the server broke it.
void *nativeHandle(const QSqlDriver *driver)
{
    const QVariant handle = driver->handle();
    if (!handle.isValid() || !QByteArray(handle.typeName()).endsWith('*'))
        return nullptr;
    return *static_cast<void *const *>(handle.constData());
}

// The ODBC driver tells a connection it found broken without asking the server.
bool odbcConnectionDead(const QSqlDriver *driver)
{
    const OdbcLibrary *odbc = odbcLibrary();
    SQLHDBC connection = nativeHandle(driver);
    SQLUINTEGER dead = SQL_CD_FALSE;
    return odbc && connection &&
           SQL_SUCCEEDED(odbc->getConnectAttr(connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}

} // namespace

bool connectionLost(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver || db.driverName() == "QSQLITE")
        return false;
    // An open again that failed while the server was away.
    if (!driver->isOpen() && driver->isOpenError())
        return true;
    // A statement met the loss; a connection closed on purpose since has no handle.
    if (driver->property(kLost).toBool() && nativeHandle(driver))
        return true;
    // Qt's PostgreSQL driver counts itself closed once its connection broke.
    if (db.driverName() == "QPSQL")
        return !driver->isOpen() && nativeHandle(driver);
    return db.driverName().startsWith("QODBC") && driver->isOpen() && odbcConnectionDead(driver);
}

Outcome reopenIfLost(QSqlDatabase db)
{
    if (!connectionLost(db) || openTransactions(db.driver()) > 0 || cachedStatementInUse(db))
        return Outcome::done();
    // The statements prepared on the old connection went with it.
    dropCachedStatements(db);
    db.close();
    db.driver()->setProperty(kLost, QVariant());
    if (db.open())
        return Outcome::done();
    return sql::serverLost(db.lastError());
}

void markConnectionLost(const QSqlDriver *driver)
{
    // Qt hands a query's driver as const; the mark is only a property of it.
    if (driver && driver->dbmsType() != QSqlDriver::SQLite)
        const_cast<QSqlDriver *>(driver)->setProperty(kLost, true);
}

OpenTransactionMark::OpenTransactionMark(const QSqlDatabase &db) : m_driver(db.driver())
{
    if (m_driver)
        addOpenTransactions(m_driver, 1);
}

OpenTransactionMark::~OpenTransactionMark()
{
    if (m_driver)
        addOpenTransactions(m_driver, -1);
}
