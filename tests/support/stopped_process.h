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

// Whether this process may stop the server's process `pid`.
bool mayStop(int pid);

// The server's main process (the postmaster), the parent of its process `pid`.
int parentOf(int pid);

// Returns once the server process `pid` has ended, as `watcher` (another
// connection) sees it; false when it had not within `ms`.
bool waitUntilGone(const QSqlDatabase &watcher, int pid, int ms = 10000);
