#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class QSqlDriver;

// How long the program waits on a PostgreSQL server, in seconds (vanteo.ini
// [Database], db/settings.h), through either driver. Together they keep one
// action from waiting on the server for more than about half a minute,
// whatever became of the server: stopped, gone from the network, or
// answering no more.
struct ServerLimits {
    int connectSeconds = 5;           // ConnectTimeout: opening a connection, or opening it again (libpq waits 2 at least)
    int answerSeconds = 20;           // AnswerTimeout: one statement of a save, or one fetch of its rows; a read while the server does not say it works on it
    int lockWaitSeconds = 5;          // LockTimeout: one statement's wait for another workstation's lock
    int idleTransactionSeconds = 10;  // IdleTransactionTimeout: a session idle inside a transaction is ended
    // A reopen that failed is not tried again this soon: the further steps
    // of the same action are told at once instead of each waiting again.
    int reopenPauseMs = 3000;

    // A lock is waited for a little less than a save's statement may run
    // before the program's own watch (db/server_watch.h) cuts it, so that a
    // long wait is told busy, not lost.
    int lockMs() const;
    // TCP keepalives and the time sent data may stay unacknowledged, so that
    // a server host gone from the network is noticed by the kernel too.
    int keepaliveIdleSeconds() const;
    int keepaliveIntervalSeconds() const;
    static constexpr int kKeepaliveCount = 3;
    int userTimeoutMs() const { return answerSeconds * 1000; }
    // The connect limit as the client library keeps it (2 seconds at the least).
    int openSeconds() const;
    // How long an open may take in all, the drivers' own first statements
    // included (openLimited): the connect limit and a moment. The client
    // library is given a second more than the connect limit, as it may end a
    // second early; so the program ends the open, at this time or after the
    // library's own limit, never before the connect limit.
    int openMs() const;
};

// Bounds the opening of `db` (before it opens: the driver's connect options,
// and for ODBC the connection string's) and keeps `limits` for every open of
// it. For QPSQL and QODBC; the embedded database has none.
void limitServerConnection(QSqlDatabase &db, const ServerLimits &limits);

// The limits kept for `db`; none when it was never limited.
bool serverLimitsOf(const QSqlDatabase &db, ServerLimits *limits);
bool serverLimitsOf(const QSqlDriver *driver, ServerLimits *limits);

// Opens `db` (or opens it again) and, on a limited PostgreSQL connection,
// gives its session on the server the statement, lock and idle limits and
// starts its watch. A limited connection's open is bounded as a whole
// (ServerLimits::openMs), through the drivers' own first statements and the
// session's limits, and the user's Cancel ends it (OpeningBound,
// db/server_watch.h). Failed on a limited connection in the program's words
// and logged (db/failure.h), `why` (when given) the error it is told by: a
// Cancel as cancelled, an open cut at its limit as a server not reached in
// time. Else failed with the driver's text. A connection that opened but
// could not be limited is left marked lost (db/reconnect.h), to be opened
// again by the next step.
Outcome openLimited(QSqlDatabase &db, QSqlError *why = nullptr);

// How the program's own sessions on a server plan their reads, set on each
// session that openLimited() opens: without JIT compilation, whose compiling
// took a long list's whole history more time than the compiled code saved it;
// and with work memory enough to sort the booking list's whole history of a
// hundred thousand bookings in memory (some 27 MB), which at the server's
// default of 4 MB sorted on disk. Hashes are given no more than the sorts, so
// that the server does not trade the grouping it shares among its processes
// for one hash of them all in a single process (a third slower). A server
// whose work memory is already larger keeps its own, and its hashes as much
// as they had. For a PostgreSQL connection.
inline constexpr qint64 kSessionWorkMemBytes = 32LL * 1024 * 1024;
// The statement that plans a session so; a client that opens its own session
// (a benchmark's) runs the same.
QString sessionReadPlan();
Outcome planSessionReads(const QSqlDatabase &db);

// No statement or idle limit and no watch on the connection while it lives,
// and a lock waited for up to `lockWaitMs`: the schema upgrade of a large
// database may rightly take minutes. Given before its transaction begins; the
// limits are given back after it ended.
class LiftedLimits {
public:
    LiftedLimits(QSqlDatabase db, int lockWaitMs);
    ~LiftedLimits();
    LiftedLimits(const LiftedLimits &) = delete;
    LiftedLimits &operator=(const LiftedLimits &) = delete;

private:
    QSqlDatabase m_db;
    bool m_lifted = false;
};
