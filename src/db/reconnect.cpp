#include "db/reconnect.h"
#include "db/failure.h"
#include "db/odbc_library.h"
#include "db/server_call.h"
#include "db/server_limits.h"
#include "db/server_watch.h"
#include "db/side_question.h"
#include "db/statement_cache.h"
#include <QDeadlineTimer>
#include <algorithm>
#include <memory>
#include <sql.h>
#include <sqlext.h>

namespace {

// Held on the driver, which lives as long as the connection.
const char *const kOpenTransactions = "vanteo_open_transactions";
const char *const kTransactionBegunAt = "vanteo_transaction_begun_at";
const char *const kLost = "vanteo_connection_lost";
const char *const kLostWords = "vanteo_connection_lost_words";
// A save under way (nested), when it began, and whether a step of it has
// run on the connection.
const char *const kSaves = "vanteo_saves_under_way";
const char *const kSaveBegunAt = "vanteo_save_begun_at";
const char *const kSaveStepped = "vanteo_save_stepped";
// When the last open again failed, in the clock's milliseconds, and why.
const char *const kFailedReopenAt = "vanteo_failed_reopen_at";
const char *const kFailedReopenError = "vanteo_failed_reopen_error";

int openTransactions(const QSqlDriver *driver) { return driver->property(kOpenTransactions).toInt(); }

void addOpenTransactions(QSqlDriver *driver, int change, qint64 begunMs = 0)
{
    if (openTransactions(driver) == 0 && change > 0)
        driver->setProperty(kTransactionBegunAt, begunMs);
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

// Qt names the native connection's type by the struct behind its typedef:
// libpq's connection, or the ODBC connection handle.
bool handleIs(const QSqlDriver *driver, const char *type)
{
    const QVariant handle = driver->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), type) == 0;
}

// An open again that failed after this long waited on the server rather than
// being refused.
constexpr qint64 kSlowReopenMs = 1000;

// Whether an open again failed so recently that the server is not asked again yet.
bool pausedAfterFailure(const QSqlDatabase &db)
{
    const QVariant failedAt = db.driver()->property(kFailedReopenAt);
    ServerLimits limits;
    if (!failedAt.isValid() || !serverLimitsOf(db, &limits))
        return false;
    const qint64 since = QDeadlineTimer::current().deadline() - failedAt.toLongLong();
    return since >= 0 && since < limits.reopenPauseMs;
}

// Whether the watch cut a wait on the connection that no step told (a
// statement let go of, which tells nothing), so recently that the steps
// right after tell it, without asking the server again: those of the same
// action would each add an open's wait to the answer time.
bool pausedAfterUntoldCut(const QSqlDatabase &db)
{
    ServerLimits limits;
    return serverLimitsOf(db, &limits) && server_watch::cutUntoldWithin(db.driver(), limits.reopenPauseMs);
}

// A step of the save under way on the connection, if any, runs on it as it stands.
void stepOfSave(QSqlDriver *driver)
{
    if (driver->property(kSaves).toInt() > 0)
        driver->setProperty(kSaveStepped, true);
}

bool saveStepped(const QSqlDriver *driver)
{
    return driver->property(kSaves).toInt() > 0 && driver->property(kSaveStepped).toBool();
}

// How often a wait for the server to let the connection in looks whether
// the user cancelled it.
constexpr int kCancelLookMs = 50;

// Whether the server lets the connection of `db` in again, asked on a
// connection of its own before the connection itself is opened again: an open
// waits for a server that does not answer with nothing that could end it
// before its connect limit, while the question is left to itself when the
// user cancels. The window's events turn meanwhile. Done as well when no
// connection of its own could be made to ask (the open then tells); `why`
// is the driver's error when the server did not let it in.
Outcome serverLetsIn(const QSqlDatabase &db, QSqlError &why)
{
    const std::shared_ptr<SideAnswer> answer = openAside(SideLogin(db));
    ServerWait(db).run([&answer] {
        while (!answer->awaitFor(kCancelLookMs) && !server_call::actionCancelled()) {
        }
    });
    const int state = answer->state.load(std::memory_order_acquire);
    if (state == SideAnswer::Pending)
        return sql::cancelled();
    if (state == SideAnswer::Answered || answer->error.type() == QSqlError::NoError)
        return Outcome::done();
    why = answer->error;
    return sql::serverLost(why);
}

// An open again that failed after `tookMs`, as `error` says: only one that
// waited calls for the pause; a server that refused at once (restarting, or
// not listening) is asked again by the next step.
void failedReopen(QSqlDriver *driver, qint64 tookMs, const QSqlError &error)
{
    const bool waited = tookMs >= kSlowReopenMs;
    driver->setProperty(kFailedReopenAt, waited ? QVariant(QDeadlineTimer::current().deadline()) : QVariant());
    driver->setProperty(kFailedReopenError, QVariant::fromValue(error));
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
    // A statement met the loss, or its watch cut a wait or dropped the
    // connection; a connection closed on purpose since has no handle.
    const bool ended = server_watch::wasCut(driver) || server_watch::wasDropped(driver);
    if ((driver->property(kLost).toBool() || ended) && nativeHandle(driver))
        return true;
    return connectionBroken(driver);
}

bool connectionBroken(const QSqlDriver *driver)
{
    if (!driver || !nativeHandle(driver))
        return false;
    // Qt's PostgreSQL driver counts itself closed once its connection broke.
    if (handleIs(driver, "pg_conn*"))
        return !driver->isOpen();
    return handleIs(driver, "void*") && driver->isOpen() && odbcConnectionDead(driver);
}

Outcome reopenIfLost(QSqlDatabase db)
{
    // A step begun during another's wait on this connection waits for it first.
    server_call::awaitConnection(db.driver());
    // The user cancelled the action under way: none of its further steps runs.
    if (server_call::actionCancelled())
        return sql::cancelled();
    // A cancel request of an earlier action still on its way may have the
    // connection dropped: here it is opened again at once.
    server_watch::settleCancel(db.driver());
    if (!connectionLost(db) || openTransactions(db.driver()) > 0 || cachedStatementInUse(db)) {
        stepOfSave(db.driver());
        return Outcome::done();
    }
    // The save's earlier steps ran on the session that went: it stops here,
    // told as what ended that session (db/failure.h).
    if (saveStepped(db.driver()))
        return sql::brokenConnection(db.driver());
    if (pausedAfterFailure(db))
        return sql::serverLost(db.driver()->property(kFailedReopenError).value<QSqlError>());
    if (pausedAfterUntoldCut(db))
        return sql::serverLost(sql::unanswered(db.driver()));
    // The loss stays marked while the server is asked, the watch that may
    // have found it gone.
    markConnectionLost(db.driver());
    server_watch::forget(db.driver());
    const qint64 began = QDeadlineTimer::current().deadline();
    QSqlError refused;
    if (const Outcome letsIn = serverLetsIn(db, refused); !letsIn) {
        if (!letsIn.cancelled())
            failedReopen(db.driver(), QDeadlineTimer::current().deadline() - began, refused);
        return letsIn;
    }
    // The statements prepared on the old connection went with it.
    dropCachedStatements(db);
    db.close();
    db.driver()->setProperty(kLost, QVariant());
    db.driver()->setProperty(kLostWords, QVariant());
    if (openLimited(db)) {
        db.driver()->setProperty(kFailedReopenAt, QVariant());
        stepOfSave(db.driver());
        return Outcome::done();
    }
    failedReopen(db.driver(), QDeadlineTimer::current().deadline() - began, db.lastError());
    return sql::serverLost(db.lastError());
}

bool transactionOpen(const QSqlDriver *driver) { return openTransactions(driver) > 0; }

qint64 transactionBegunMs(const QSqlDriver *driver) { return driver->property(kTransactionBegunAt).toLongLong(); }

void markConnectionLost(const QSqlDriver *driver, const QSqlError &why)
{
    // Qt hands a query's driver as const; the mark is only a property of it.
    if (!driver || driver->dbmsType() == QSqlDriver::SQLite)
        return;
    auto *marked = const_cast<QSqlDriver *>(driver);
    const bool markedBefore = marked->property(kLost).toBool();
    marked->setProperty(kLost, true);
    // The words of the loss's first failure kept: what a later step met on
    // the broken connection says less.
    if (!markedBefore)
        marked->setProperty(kLostWords, QVariant());
    if (!why.text().trimmed().isEmpty() && !marked->property(kLostWords).isValid())
        marked->setProperty(kLostWords, QVariant::fromValue(why));
}

QSqlError lossWords(const QSqlDriver *driver)
{
    return driver ? driver->property(kLostWords).value<QSqlError>() : QSqlError();
}

SaveUnderWay::SaveUnderWay(const QSqlDatabase &db) : m_driver(db.driver())
{
    if (!m_driver)
        return;
    const int saves = m_driver->property(kSaves).toInt();
    if (saves == 0) {
        m_driver->setProperty(kSaveBegunAt, server_watch::nowMs());
        m_driver->setProperty(kSaveStepped, false);
    }
    m_driver->setProperty(kSaves, saves + 1);
}

SaveUnderWay::~SaveUnderWay()
{
    if (m_driver)
        m_driver->setProperty(kSaves, std::max(0, m_driver->property(kSaves).toInt() - 1));
}

bool saveUnderWay(const QSqlDriver *driver) { return driver && driver->property(kSaves).toInt() > 0; }

qint64 saveBegunMs(const QSqlDriver *driver) { return driver ? driver->property(kSaveBegunAt).toLongLong() : 0; }

OpenTransactionMark::OpenTransactionMark(const QSqlDatabase &db, qint64 begunMs) : m_driver(db.driver())
{
    if (m_driver)
        addOpenTransactions(m_driver, 1, begunMs);
}

OpenTransactionMark::OpenTransactionMark(const QSqlDatabase &db) : OpenTransactionMark(db, server_watch::nowMs()) {}

OpenTransactionMark::~OpenTransactionMark()
{
    if (m_driver)
        addOpenTransactions(m_driver, -1);
}
