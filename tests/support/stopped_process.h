#pragma once
#include <QSqlDatabase>

// A process of the tests' PostgreSQL server stopped (SIGSTOP) for as long as
// this lives, or until resumed: it answers nothing, while its kernel still
// acknowledges what is sent to it. The tests run as root or as the server's
// own user, who may signal it.
class StoppedProcess {
public:
    explicit StoppedProcess(int pid);
    ~StoppedProcess();
    StoppedProcess(const StoppedProcess &) = delete;
    StoppedProcess &operator=(const StoppedProcess &) = delete;

    void resume();

private:
    int m_pid;
    bool m_stopped = false;
};

// The stopped process `pid` runs again `ms` from now, whatever this process
// is doing then (stopped itself, say): a child process of its own wakes it
// (SIGCONT). The destructor returns once the child is done.
class ResumedLater {
public:
    ResumedLater(int pid, int ms);
    ~ResumedLater();
    ResumedLater(const ResumedLater &) = delete;
    ResumedLater &operator=(const ResumedLater &) = delete;

private:
    int m_child = 0;
};

// Whether this process may stop the server's process `pid`.
bool mayStop(int pid);

// The server's main process (the postmaster), the parent of its process `pid`.
int parentOf(int pid);

// Returns once the server process `pid` has ended, as `watcher` (another
// connection) sees it; false when it had not within `ms`.
bool waitUntilGone(const QSqlDatabase &watcher, int pid, int ms = 10000);

// The children of this process are started with fork() itself, never with
// QProcess: Qt starts its children in memory shared with this process, and
// the thread sanitizer takes such a child's start for this process's own
// fork, after which it no longer follows this process's threads
// (scripts/thread-sanitizer-tests runs these tests under it).

// This process stopped (SIGSTOP) for `ms`, as a workstation put to sleep: all
// its threads stop, the watch of its connections too, and a child process of
// its own wakes it (SIGCONT). With `afterMs` 0 it stops itself before the
// constructor returns; else the child stops it that long from now, while it
// goes on (into a wait, say). The stop lasts `ms` from the moment the kernel
// stopped it. The destructor returns once the child has woken it.
class StoppedWorkstation {
public:
    explicit StoppedWorkstation(int ms, int afterMs = 0);
    ~StoppedWorkstation();
    StoppedWorkstation(const StoppedWorkstation &) = delete;
    StoppedWorkstation &operator=(const StoppedWorkstation &) = delete;

private:
    int m_child = 0;
};
