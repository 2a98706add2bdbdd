#include "support/stopped_process.h"
#include "db/sql_reads.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What the child of StoppedWorkstation does, with calls safe after fork() alone.
void childSleep(int ms)
{
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0) {
    }
}

// Whether the process whose /proc stat file is `statPath` is stopped.
bool childSeesStopped(const char *statPath)
{
    char line[512];
    const int file = ::open(statPath, O_RDONLY);
    const ssize_t length = file < 0 ? -1 : ::read(file, line, sizeof line);
    if (file >= 0)
        ::close(file);
    for (ssize_t at = length - 1; at >= 0; --at)
        if (line[at] == ')')
            return at + 2 < length && line[at + 2] == 'T';
    return false;
}

// The stop is measured from the moment the kernel stopped the process,
// however late the signal landed; the child goes on after 5 s regardless.
void childWaitsForStop(const char *statPath)
{
    for (int tries = 0; tries < 5000 && !childSeesStopped(statPath); ++tries)
        childSleep(1);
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

ResumedLater::ResumedLater(int pid, int ms)
{
    const QByteArray statPath = QString("/proc/%1/stat").arg(::getpid()).toLocal8Bit();
    const pid_t child = ::fork();
    if (child == 0) {
        childSleep(ms);
        ::kill(pid, SIGCONT);
        // Not while this process is stopped: a child that ends then may leave
        // its process group orphaned with a stopped member, which the kernel
        // hangs up (SIGHUP).
        for (int tries = 0; tries < 10000 && childSeesStopped(statPath.constData()); ++tries)
            childSleep(1);
        ::_exit(0);
    }
    m_child = child > 0 ? child : 0;
}

ResumedLater::~ResumedLater()
{
    if (m_child > 0)
        ::waitpid(m_child, nullptr, 0);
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

StoppedWorkstation::StoppedWorkstation(int ms, int afterMs)
{
    const pid_t parent = ::getpid();
    const QByteArray statPath = QString("/proc/%1/stat").arg(parent).toLocal8Bit();
    const pid_t child = ::fork();
    if (child == 0) {
        if (afterMs > 0) {
            childSleep(afterMs);
            ::kill(parent, SIGSTOP);
        }
        childWaitsForStop(statPath.constData());
        childSleep(ms);
        ::kill(parent, SIGCONT);
        ::_exit(0);
    }
    m_child = child > 0 ? child : 0;
    if (m_child > 0 && afterMs == 0)
        ::kill(parent, SIGSTOP);
}

StoppedWorkstation::~StoppedWorkstation()
{
    if (m_child > 0)
        ::waitpid(m_child, nullptr, 0);
}
