/*
 * Runs a second database connection on a thread of its own and asks the server's lock table,
 * pg_locks, whether it is blocked. A Station learns its server process before its constructor
 * returns; a test then passes that number, or the Station itself, to a waiting function together
 * with another connection that does the asking.
 */
#include "support/lock_wait.h"
#include "db/dialect.h"
#include "support/test_database.h"
#include <latch>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

qint64 serverProcessOf(const QSqlDatabase &db)
{
    if (dialect::engineOf(db) != Engine::PostgreSQL)
        return 0;
    QSqlQuery query(db);
    if (!query.exec("SELECT pg_backend_pid()") || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

namespace {

bool waitsForLock(QSqlQuery &query, qint64 pid)
{
    query.bindValue(0, pid);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

} // namespace

bool waitUntilWaitingForLock(const QSqlDatabase &watcher, qint64 pid, int ms)
{
    if (pid == 0)
        return true;
    const QDeadlineTimer deadline(ms);
    QSqlQuery query(watcher);
    query.prepare("SELECT COUNT(*) FROM pg_locks WHERE pid = ? AND NOT granted");
    while (!deadline.hasExpired()) {
        // A failed query counts as not waiting, so a broken watcher gives false only after the
        // deadline.
        if (waitsForLock(query, pid))
            return true;
        QThread::yieldCurrentThread();
    }
    return false;
}

bool endsWithoutWaiting(const QSqlDatabase &watcher, const Station &station)
{
    QSqlQuery query(watcher);
    query.prepare("SELECT COUNT(*) FROM pg_locks WHERE pid = ? AND NOT granted");
    while (!station.done()) {
        if (station.process() != 0 && waitsForLock(query, station.process()))
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

Station::Station(const TestDatabase &t, const QString &name, std::function<Outcome(QSqlDatabase)> work)
{
    m_thread = std::thread([location = t.location(), postgres = t.onPostgres(), name, work, this] {
        {
            // Opened here because a Qt connection belongs to the thread that made it; the block
            // ends its life before removeDatabase.
            QSqlDatabase db = openTestConnection(name, location, postgres);
            // Written before the latch opens, so the constructor's caller can read this plain
            // field afterwards.
            m_process = serverProcessOf(db);
            m_ready.arrive_and_wait();
            m_outcome = work(db);
            m_done = true;
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    m_ready.arrive_and_wait();
}

Outcome Station::finish()
{
    // False on a second call, so the destructor may follow a test's own finish().
    if (m_thread.joinable())
        m_thread.join();
    return m_outcome;
}

bool rowsFree(const TestDatabase &t, const QString &table, const QString &code, qint64 number)
{
    if (!t.onPostgres())
        return true;
    bool free = false;
    {
        QSqlDatabase probe = openTestConnection("row_probe", t.location(), true);
        probe.transaction();
        QSqlQuery hold(probe);
        // NOWAIT makes a held row fail the statement at once; no matching rows also count as free.
        hold.prepare("SELECT ROW_ID FROM " + table + " WHERE DOC_CODE = ? AND DOC_NO = ? FOR UPDATE NOWAIT");
        hold.addBindValue(code);
        hold.addBindValue(number);
        free = hold.exec();
        hold.finish();
        probe.rollback();
        probe.close();
    }
    QSqlDatabase::removeDatabase("row_probe");
    return free;
}
