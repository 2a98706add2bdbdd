#include "db/server_limits.h"
#include "db/connection_state.h"
#include "db/dialect.h"
#include "db/failure.h"
#include "db/reconnect.h"
#include "db/server_socket.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace {

int atLeastOne(int seconds) { return std::max(1, seconds); }

// libpq counts its connect limit in whole seconds of the clock, so that it may
// give up as much as a second before it: given one second more, it leaves the
// program's own bound of the open (ServerLimits::openMs) to end the wait, and a
// server that answers within the connect limit is never cut.
int libraryConnectSeconds(const ServerLimits &limits) { return limits.openSeconds() + 1; }

// libpq's own options, as Qt's driver passes them on (';' between them).
QString pqConnectOptions(const ServerLimits &limits)
{
    return QString("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;keepalives_count=%4;"
                   "tcp_user_timeout=%5")
        .arg(libraryConnectSeconds(limits))
        .arg(limits.keepaliveIdleSeconds())
        .arg(limits.keepaliveIntervalSeconds())
        .arg(ServerLimits::kKeepaliveCount)
        .arg(limits.userTimeoutMs());
}

// The PostgreSQL ODBC driver takes its keepalives in the connection string,
// and hands what it has no name for to libpq through pqopt. Qt puts "DSN="
// before the data source's name, so these follow it there. Its login
// timeout, an ODBC attribute, becomes libpq's connect_timeout.
QString odbcConnectionString(const QString &dataSource, const ServerLimits &limits)
{
    return QString("%1;KeepaliveTime=%2;KeepaliveInterval=%3;pqopt={keepalives_count=%4 tcp_user_timeout=%5}")
        .arg(dataSource)
        .arg(limits.keepaliveIdleSeconds())
        .arg(limits.keepaliveIntervalSeconds())
        .arg(ServerLimits::kKeepaliveCount)
        .arg(limits.userTimeoutMs());
}

bool isOdbc(const QSqlDatabase &db) { return db.driverName().startsWith(QLatin1String("QODBC")); }

// What the server tells of a session as its limits are set.
struct Session {
    int backendPid = 0;  // the server's process serving it; 0 when it failed
    SessionEnds ends;
};

// Session settings, for this session only: bound as texts of milliseconds.
Session setSession(const QSqlDatabase &db, int statementMs, int lockMs, int idleMs, Outcome &set)
{
    QSqlQuery query(db);
    set = sql::run(query,
                   "SELECT set_config('statement_timeout', ?, false), set_config('lock_timeout', ?, false), "
                   "set_config('idle_in_transaction_session_timeout', ?, false), pg_backend_pid(), "
                   "host(inet_client_addr()), inet_client_port(), host(inet_server_addr()), inet_server_port()",
                   {QString::number(statementMs), QString::number(lockMs), QString::number(idleMs)});
    Session session;
    if (set && query.next()) {
        session.backendPid = query.value(3).toInt();
        session.ends = {query.value(4).toString(), query.value(5).toInt(), query.value(6).toString(),
                        query.value(7).toInt()};
    } else if (set) {
        set = sql::fetchEnd(query);
    }
    return session;
}

// The server probes the session's connection as the workstation does, and
// gives it up as soon: a session whose workstation the network lost (packets
// dropped, a cable pulled) ends on the server too, instead of holding its
// place for the server's own two hours. A server older than the send limit
// (tcp_user_timeout) keeps its own.
Outcome keepSessionAlive(const QSqlDatabase &db, const ServerLimits &limits)
{
    QSqlQuery query(db);
    return sql::run(query,
                    "SELECT set_config('tcp_keepalives_idle', ?, false), "
                    "set_config('tcp_keepalives_interval', ?, false), set_config('tcp_keepalives_count', ?, false), "
                    "CASE WHEN current_setting('tcp_user_timeout', true) IS NULL THEN NULL "
                    "ELSE set_config('tcp_user_timeout', ?, false) END",
                    {QString::number(limits.keepaliveIdleSeconds()), QString::number(limits.keepaliveIntervalSeconds()),
                     QString::number(ServerLimits::kKeepaliveCount), QString::number(limits.userTimeoutMs())});
}

// No statement limit: a read on a working server is never ended for its
// length (the watch tells a server that stopped, db/server_watch.h).
Session limitSession(const QSqlDatabase &db, const ServerLimits &limits, Outcome &set)
{
    const Session session = setSession(db, 0, limits.lockMs(), atLeastOne(limits.idleTransactionSeconds) * 1000, set);
    if (set)
        set = keepSessionAlive(db, limits);
    if (set)
        set = planSessionReads(db);
    return session;
}

} // namespace

int ServerLimits::lockMs() const
{
    const int answerMs = atLeastOne(answerSeconds) * 1000;
    return std::min(atLeastOne(lockWaitSeconds) * 1000, answerMs - std::min(2000, answerMs / 4) - 500);
}

int ServerLimits::keepaliveIdleSeconds() const { return atLeastOne(answerSeconds / 4); }

int ServerLimits::keepaliveIntervalSeconds() const { return atLeastOne(answerSeconds / 10); }

int ServerLimits::openSeconds() const { return std::max(2, connectSeconds); }

int ServerLimits::openMs() const { return openSeconds() * 1000 + 500; }

void limitServerConnection(QSqlDatabase &db, const ServerLimits &limits)
{
    if (!db.driver() || (db.driverName() != QLatin1String("QPSQL") && !isOdbc(db)))
        return;
    if (isOdbc(db)) {
        db.setDatabaseName(odbcConnectionString(db.databaseName(), limits));
        db.setConnectOptions(QString("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(libraryConnectSeconds(limits)));
    } else {
        db.setConnectOptions(pqConnectOptions(limits));
    }
    connection_state::change(db.driver(), [&limits](connection_state::State &state) { state.limits = limits; });
}

QString sessionReadPlan()
{
    // A server without JIT support (before version 11) has no setting to turn
    // off, and one before version 13 no multiplier of the work memory for
    // hashes. The old values are read before any is set: OFFSET 0 keeps the
    // server from folding their reading into the columns that set them.
    const QString least = QString::number(kSessionWorkMemBytes);
    return "SELECT CASE WHEN current_setting('jit', true) IS NULL THEN NULL ELSE set_config('jit', 'off', false) END, "
           "CASE WHEN old.work_mem >= " + least + " THEN NULL ELSE set_config('work_mem', '" +
           QString::number(kSessionWorkMemBytes / (1024 * 1024)) + "MB', false) END, "
           "CASE WHEN old.work_mem >= " + least + " OR old.multiplier IS NULL THEN NULL "
           "ELSE set_config('hash_mem_multiplier', GREATEST(1, old.work_mem * old.multiplier / " + least +
           ")::text, false) END "
           "FROM (SELECT pg_size_bytes(current_setting('work_mem')) AS work_mem, "
           "CAST(current_setting('hash_mem_multiplier', true) AS float8) AS multiplier OFFSET 0) old";
}

Outcome planSessionReads(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return sql::run(query, sessionReadPlan());
}

bool serverLimitsOf(const QSqlDatabase &db, ServerLimits *limits) { return serverLimitsOf(db.driver(), limits); }

bool serverLimitsOf(const QSqlDriver *driver, ServerLimits *limits)
{
    const std::optional<ServerLimits> kept =
        connection_state::read(driver, [](const connection_state::State &state) { return state.limits; });
    if (!kept)
        return false;
    if (limits)
        *limits = *kept;
    return true;
}

Outcome openLimited(QSqlDatabase &db, QSqlError *why)
{
    ServerLimits limits;
    const bool limited = serverLimitsOf(db, &limits);
    // Opening closes the connection first, and its new socket may take the
    // old one's number: the watch lets go of the old one before.
    server_watch::forget(db.driver());
    std::optional<OpeningBound> opening;
    if (limited)
        opening.emplace(db.driver(), limits.openMs());
    const auto cutError = [&](const QSqlError &otherwise) {
        return opening && opening->end() == server_watch::OpeningEnd::Overdue ? sql::notOpenedInTime(db.driver())
                                                                             : otherwise;
    };
    if (!openWithin(db, opening)) {
        if (why)
            *why = cutError(db.lastError());
        return limited ? sql::openFailure(db) : Outcome::failed(db.lastError().text(), Outcome::Fault::ServerLost);
    }
    if (!limited || dialect::engineOf(db) != Engine::PostgreSQL)
        return Outcome::done();
    const int answerMs = atLeastOne(limits.answerSeconds) * 1000, connectMs = atLeastOne(limits.connectSeconds) * 1000;
    // libpq names its socket, so the session's limits are set under the
    // watch; an ODBC connection's socket is known once the server told the
    // session's ends, and the statements before are bounded as the open.
    if (!isOdbc(db)) {
        opening.reset();
        server_watch::watch(db, pgSocket(db), answerMs, connectMs);
    }
    Outcome set;
    const Session session = limitSession(db, limits, set);
    if (!set && why)
        *why = cutError(db.lastError());
    opening.reset();
    if (isOdbc(db) && set)
        server_watch::watch(db, socketWithEnds(session.ends), answerMs, connectMs);
    if (!set)
        markConnectionLost(db.driver());
    server_watch::setBackend(db, session.backendPid);
    return set;
}

LiftedLimits::LiftedLimits(QSqlDatabase db, int lockWaitMs) : m_db(std::move(db))
{
    if (!serverLimitsOf(m_db, nullptr) || dialect::engineOf(m_db) != Engine::PostgreSQL)
        return;
    // A failure leaves the limits as they were, and the upgrade meets them.
    Outcome set;
    setSession(m_db, 0, lockWaitMs, 0, set);
    m_lifted = set.ok;
    if (m_lifted)
        server_watch::setUnwatched(m_db, true);
}

LiftedLimits::~LiftedLimits()
{
    if (!m_lifted)
        return;
    server_watch::setUnwatched(m_db, false);
    ServerLimits limits;
    if (!serverLimitsOf(m_db, &limits) || !m_db.isOpen())
        return;
    Outcome set;
    limitSession(m_db, limits, set);
    if (!set)
        markConnectionLost(m_db.driver());
}
