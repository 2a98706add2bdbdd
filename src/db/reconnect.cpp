#include "db/reconnect.h"
#include "db/connection_state.h"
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
#include <optional>
#include <sql.h>
#include <sqlext.h>

namespace {

using connection_state::State;

int openTransactions(const QSqlDriver *driver)
{
    return connection_state::read(driver, [](const State &state) { return state.openTransactions; });
}

void addOpenTransactions(const QSqlDriver *driver, int change, qint64 begunMs = 0)
{
    connection_state::change(driver, [change, begunMs](State &state) {
        if (state.openTransactions == 0 && change > 0)
            state.transactionBegunMs = begunMs;
        state.openTransactions += change;
    });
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
    const std::optional<qint64> failedAt =
        connection_state::read(db.driver(), [](const State &state) { return state.failedReopenAtMs; });
    ServerLimits limits;
    if (!failedAt || !serverLimitsOf(db, &limits))
        return false;
    const qint64 since = QDeadlineTimer::current().deadline() - *failedAt;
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
void stepOfSave(const QSqlDriver *driver)
{
    connection_state::change(driver, [](State &state) {
        if (state.saves > 0)
            state.saveStepped = true;
    });
}

bool saveStepped(const QSqlDriver *driver)
{
    return connection_state::read(driver, [](const State &state) { return state.saves > 0 && state.saveStepped; });
}

// How often a wait for the server to let the connection in looks whether
// the user cancelled it.
constexpr int kCancelLookMs = 50;

// Whether the server lets the connection of `db` in again, asked on a
// connection of its own before the connection itself is opened again: the
// question is left to itself when the user cancels, or once it has waited as
// long as an open may (ServerLimits::openMs; its own connection is cut a
// moment later, db/side_question.h). The window's events turn meanwhile.
// Done as well when no connection of its own could be made to ask (the open
// then tells); `why` is the driver's error when the server did not let it in.
Outcome serverLetsIn(const QSqlDatabase &db, QSqlError &why)
{
    ServerLimits limits;
    serverLimitsOf(db, &limits);
    const std::shared_ptr<SideAnswer> answer = openAside(SideLogin(db));
    const QDeadlineTimer bound(limits.openMs());
    ServerWait(db).run([&answer, &bound] {
        while (!answer->awaitFor(kCancelLookMs) && !server_call::actionCancelled() && !bound.hasExpired()) {
        }
    });
    const int state = answer->state.load(std::memory_order_acquire);
    if (state == SideAnswer::Pending && server_call::actionCancelled())
        return sql::cancelled();
    if (state == SideAnswer::Pending) {
        why = sql::notOpenedInTime(db.driver());
        return sql::serverLost(why);
    }
    if (state == SideAnswer::Answered || answer->error.type() == QSqlError::NoError)
        return Outcome::done();
    why = answer->error;
    return sql::serverLost(why);
}

// An open again that failed after `tookMs`, as `error` says: only one that
// waited calls for the pause; a server that refused at once (restarting, or
// not listening) is asked again by the next step.
void failedReopen(const QSqlDriver *driver, qint64 tookMs, const QSqlError &error)
{
    const bool waited = tookMs >= kSlowReopenMs;
    const std::optional<qint64> at =
        waited ? std::optional<qint64>(QDeadlineTimer::current().deadline()) : std::nullopt;
    connection_state::change(driver, [&at, &error](State &state) {
        state.failedReopenAtMs = at;
        state.failedReopenError = error;
    });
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
    const bool marked = connection_state::read(driver, [](const State &state) { return state.lost; });
    if ((marked || ended) && nativeHandle(driver))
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
        return sql::serverLost(
            connection_state::read(db.driver(), [](const State &state) { return state.failedReopenError; }));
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
    connection_state::change(db.driver(), [](State &state) {
        state.lost = false;
        state.lostWords.reset();
    });
    QSqlError why;
    const Outcome opened = openLimited(db, &why);
    if (opened) {
        connection_state::change(db.driver(), [](State &state) { state.failedReopenAtMs.reset(); });
        stepOfSave(db.driver());
        return Outcome::done();
    }
    if (!opened.cancelled())
        failedReopen(db.driver(), QDeadlineTimer::current().deadline() - began, why);
    return opened;
}

bool transactionOpen(const QSqlDriver *driver) { return openTransactions(driver) > 0; }

qint64 transactionBegunMs(const QSqlDriver *driver)
{
    return connection_state::read(driver, [](const State &state) { return state.transactionBegunMs; });
}

void markConnectionLost(const QSqlDriver *driver, const QSqlError &why)
{
    if (!driver || driver->dbmsType() == QSqlDriver::SQLite)
        return;
    connection_state::change(driver, [&why](State &state) {
        // The words of the loss's first failure kept: what a later step met
        // on the broken connection says less.
        if (!state.lost)
            state.lostWords.reset();
        state.lost = true;
        if (!why.text().trimmed().isEmpty() && !state.lostWords)
            state.lostWords = why;
    });
}

QSqlError lossWords(const QSqlDriver *driver)
{
    return connection_state::read(driver, [](const State &state) { return state.lostWords.value_or(QSqlError()); });
}

SaveUnderWay::SaveUnderWay(const QSqlDatabase &db) : m_driver(db.driver())
{
    const qint64 now = server_watch::nowMs();
    connection_state::change(m_driver, [now](State &state) {
        if (state.saves++ == 0) {
            state.saveBegunMs = now;
            state.saveStepped = false;
        }
    });
}

SaveUnderWay::~SaveUnderWay()
{
    connection_state::change(m_driver, [](State &state) { state.saves = std::max(0, state.saves - 1); });
}

bool saveUnderWay(const QSqlDriver *driver)
{
    return connection_state::read(driver, [](const State &state) { return state.saves > 0; });
}

qint64 saveBegunMs(const QSqlDriver *driver)
{
    return connection_state::read(driver, [](const State &state) { return state.saveBegunMs; });
}

OpenTransactionMark::OpenTransactionMark(const QSqlDatabase &db, qint64 begunMs) : m_driver(db.driver())
{
    addOpenTransactions(m_driver, 1, begunMs);
}

OpenTransactionMark::OpenTransactionMark(const QSqlDatabase &db) : OpenTransactionMark(db, server_watch::nowMs()) {}

OpenTransactionMark::~OpenTransactionMark() { addOpenTransactions(m_driver, -1); }
