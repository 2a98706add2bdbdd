#include "support/stopped_process.h"
#include "db/sql_reads.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <csignal>

namespace {

// The state letter of /proc/<pid>/stat: 'T' once the process is stopped.
char stateOf(int pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
}

} // namespace

StoppedProcess::StoppedProcess(int pid) : m_pid(pid)
{
    m_stopped = pid > 0 && ::kill(pid, SIGSTOP) == 0;
    // Stopped once the kernel says so, not when the signal was sent.
    const QDeadlineTimer deadline(5000);
    while (m_stopped && stateOf(pid) != 'T' && !deadline.hasExpired())
        QThread::yieldCurrentThread();
}

StoppedProcess::~StoppedProcess() { resume(); }

void StoppedProcess::resume()
{
    if (m_stopped)
        ::kill(m_pid, SIGCONT);
    m_stopped = false;
}

bool mayStop(int pid) { return pid > 0 && ::kill(pid, 0) == 0; }

int parentOf(int pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("PPid:"))
            return line.mid(5).trimmed().toInt();
    return 0;
}

bool waitUntilGone(const QSqlDatabase &watcher, int pid, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        const ReadResult<bool> running =
            sql::readExists(watcher, "SELECT 1 FROM pg_stat_activity WHERE pid = ?", {pid});
        if (running.isFound() && !running.value())
            return true;
        QThread::yieldCurrentThread();
    }
    return false;
}
