#include "support/lock_wait.h"
#include "db/dialect.h"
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

bool waitUntilWaitingForLock(const QSqlDatabase &watcher, qint64 pid, int ms)
{
    if (pid == 0)
        return true;
    const QDeadlineTimer deadline(ms);
    QSqlQuery query(watcher);
    query.prepare("SELECT COUNT(*) FROM pg_locks WHERE pid = ? AND NOT granted");
    while (!deadline.hasExpired()) {
        query.bindValue(0, pid);
        if (query.exec() && query.next() && query.value(0).toInt() > 0)
            return true;
        QThread::yieldCurrentThread();
    }
    return false;
}
