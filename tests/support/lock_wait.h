#pragma once
#include <QSqlDatabase>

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
