#include "db/transaction.h"
#include "db/dialect.h"
#include "db/failure.h"
#include "db/server_call.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

namespace {

Outcome runPlain(const QSqlDatabase &db, const char *statement)
{
    QSqlQuery query(db);
    return ServerWait(db).run([&] { return query.exec(statement); }) ? Outcome::done() : sql::failure(query);
}

Outcome driverFailure(const QSqlDatabase &db, const char *fallback)
{
    Outcome failed = sql::failure(db);
    if (failed.error.isEmpty())
        failed.error = fallback;
    return failed;
}

} // namespace

Transaction::Transaction(QSqlDatabase db) : m_db(db), m_sqlite(dialect::engineOf(db) == Engine::SQLite)
{
    if (m_failure = reopenIfLost(m_db); !m_failure)
        return;
    const ServerWait wait(m_db);
    // Before the beginning goes: its answer may be read long after the
    // server began the transaction (db/reconnect.h).
    const qint64 beginning = server_watch::nowMs();
    if (m_sqlite) {
        m_failure = runPlain(m_db, "BEGIN IMMEDIATE");
        m_started = m_failure.ok;
    } else {
        m_started = wait.run([this] { return m_db.transaction(); });
        if (!m_started)
            m_failure = driverFailure(m_db, "The transaction could not be started.");
    }
    if (m_started)
        m_mark.emplace(m_db, beginning);
}

Transaction::~Transaction()
{
    if (m_started && !m_finished)
        rollback();
}

void Transaction::rollback()
{
    const ServerWait wait(m_db);
    if (m_sqlite)
        runPlain(m_db, "ROLLBACK");
    else
        wait.run([this] { return m_db.rollback(); }, false);
    m_mark.reset();
}

Outcome Transaction::commit()
{
    if (!m_started)
        return m_failure.ok ? Outcome::failed("The transaction could not be started.") : m_failure;
    m_finished = true;
    // A connection found broken before the commit lost its transaction with
    // it: the ODBC driver would answer the commit with success.
    if (!m_sqlite && connectionLost(m_db)) {
        const Outcome lost = sql::brokenConnection(m_db.driver());
        rollback();
        return lost;
    }
    const ServerWait wait(m_db);
    const server_call::Committing committing;
    Outcome committed = m_sqlite ? runPlain(m_db, "COMMIT") : Outcome::done();
    // A commit is let finish: the server may have it already.
    if (!m_sqlite && !wait.run([this] { return m_db.commit(); }, false))
        committed = driverFailure(m_db, "The transaction could not be committed.");
    if (!committed)
        rollback();
    m_mark.reset();
    return committed;
}

namespace {

Outcome writeOnce(QSqlDatabase db, const std::function<Outcome()> &work)
{
    Transaction transaction(db);
    Outcome result = transaction.started() ? work() : transaction.failure();
    if (result)
        result = transaction.commit();
    return result;
}

Outcome writeRetrying(QSqlDatabase db, const std::function<Outcome()> &work, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    const sql::LockRetries retries;
    for (int attempt = 1;; ++attempt) {
        const Outcome result = writeOnce(db, work);
        if (result || !result.locked())
            return result;
        if (deadline.hasExpired()) {
            retries.loggedBusy(result, waitMs - deadline.remainingTime());
            return result;
        }
        // A short, growing pause lets the other workstation finish its save.
        QThread::msleep(std::min(10 * attempt, 200));
    }
}

} // namespace

Outcome inWriteTransaction(QSqlDatabase db, const std::function<Outcome()> &work, int waitMs)
{
    // The whole save is one call that waits on the server: its statements
    // run one after another on the database layer's thread, handed over once
    // rather than one by one, each wait bounded as ever (db/server_watch.h).
    Outcome result;
    server_call::run(db.driver(), [&] {
        const SaveUnderWay save(db);
        result = writeRetrying(db, work, waitMs);
    }, true);
    return result;
}

Outcome inTransaction(QSqlDatabase db, const std::function<Outcome()> &work)
{
    Outcome result;
    server_call::run(db.driver(), [&] {
        const SaveUnderWay save(db);
        result = writeOnce(db, work);
    }, true);
    return result;
}

Outcome inOneHandOver(QSqlDatabase db, const std::function<Outcome()> &save)
{
    Outcome result;
    server_call::run(db.driver(), [&] {
        const SaveUnderWay under(db);
        result = save();
    }, true);
    return result;
}
