#pragma once
#include <QString>
#include <atomic>
#include <functional>

class QSqlDriver;

// A call on a server connection that may wait for the server (a statement,
// a fetch, a commit, an open). Made on the window's thread, it runs on a
// thread of the database layer's own while the window's thread waits through
// the waiter the application installed: the windows keep painting, and the
// waiter shows the wait with a Cancel once it has lasted a while. Anywhere
// else (the embedded database, no waiter, any other thread) it runs in line.
namespace server_call {

// What a wait under way is doing, for the waiter to show.
struct Wait {
    const QSqlDriver *driver = nullptr;
    bool saving = false;     // inside a transaction: a save, not a read
    bool cancellable = true; // a commit is let finish
    // Rows read so far by the read under way, where its reader counts them.
    const std::atomic<long long> *rows = nullptr;
    // Whether the call has come back; the waiter returns once it has.
    std::function<bool()> done;
};

// Spins the window's events until `wait.done()`; the window's thread only.
using Waiter = std::function<void(const Wait &wait)>;
void setWaiter(Waiter waiter);

// Runs `call` as described above. `saving` and `cancellable` only tell the waiter.
void run(const QSqlDriver *driver, const std::function<void()> &call, bool saving = false,
         bool cancellable = true);

// Runs `call` on this thread, after the call under way on the database
// layer's thread, if any, has come back: for the toolkit's own models, whose
// reads tell their views as they go and so must stay on the window's thread,
// but which a window repainting during another wait may ask for rows.
void runInLine(const std::function<void()> &call);

// The rows counted by the long lists' readers as they fetch them, shown by the waiter.
void countRows(long long rows);
void startCountingRows();

// Cancel was pressed for the action under way: every statement it begins
// after the one cancelled is refused at once, until the window's thread is
// back in its own event loop. Set by cancel(); read where a step begins.
void markActionCancelled();
bool actionCancelled();

} // namespace server_call
