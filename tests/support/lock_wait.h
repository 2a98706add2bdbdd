#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <atomic>
#include <functional>
#include <latch>
#include <thread>

class TestDatabase;

// Two workstations met at one row, without sleeping: a test starts the second
// save on a thread of its own, then waits for the server to show that save
// waiting for the first one's lock before it lets the first commit.

// The server process of a PostgreSQL connection; 0 on the embedded engine,
// whose write lock holds the whole file and cannot be watched.
qint64 serverProcessOf(const QSqlDatabase &db);

// Returns once the server process `pid` waits for a lock, as `watcher` (another
// connection) sees it: true then, false when it did not within `ms`. True at
// once for pid 0 (the embedded engine).
bool waitUntilWaitingForLock(const QSqlDatabase &watcher, qint64 pid, int ms = 60000);

// Another workstation: runs `work` on a connection of its own to the test's
// database, on a thread of its own, from the moment it is made.
class Station {
public:
    Station(const TestDatabase &t, const QString &name, std::function<Outcome(QSqlDatabase)> work);
    ~Station() { finish(); }
    Station(const Station &) = delete;
    Station &operator=(const Station &) = delete;

    // Its server process (serverProcessOf), known once it is made.
    qint64 process() const { return m_process; }
    // Whether the work has ended.
    bool done() const { return m_done; }
    // Waits for the work to end and answers what it answered.
    Outcome finish();

private:
    // The work starts once both threads are here. A member, not a local of
    // the constructor: the station's thread may still be leaving its wait
    // when the constructor returns.
    std::latch m_ready{2};
    std::thread m_thread;
    std::atomic<bool> m_done = false;
    qint64 m_process = 0;
    Outcome m_outcome;
};

// Whether a workstation could hold the rows of one code and number of the
// table (the ledger or the quotations) at once, nobody holding any of them.
// Asked of PostgreSQL only (true on the embedded engine, whose write lock
// holds the whole file).
bool rowsFree(const TestDatabase &t, const QString &table, const QString &code, qint64 number);

// Returns once the station's work has ended (true) or it waits for a lock
// (false), as `watcher` sees it.
bool endsWithoutWaiting(const QSqlDatabase &watcher, const Station &station);
