#pragma once
#include <QString>
#include <atomic>
#include <functional>

class QSqlDriver;

// A call on a server connection that may wait for the server (a statement,
// a fetch of rows not received yet, a commit, an open). Made on the window's
// thread, it runs on a thread of the database layer's own while the window's
// thread waits through the waiter the application installed: the windows
// keep painting, and the waiter shows the wait with a Cancel once it has
// lasted a while. Anywhere else (the embedded database, no waiter, any other
// thread) it runs in line. What needs no server (rows the driver holds
// already) is read in line by its callers, while no call of the database
// layer's thread is under way on its connection (connectionFree()).
namespace server_call {

// What a wait under way is doing, for the waiter to show.
struct Wait {
    const QSqlDriver *driver = nullptr;
    bool saving = false;     // a save (its checks included), not a read
    bool cancellable = true; // a commit is let finish
    // Rows read so far by the read under way, where its reader counts them;
    // null when no counted read is under way.
    const std::atomic<long long> *rows = nullptr;
    // Whether the call has come back; the waiter returns once it has.
    std::function<bool()> done;
};

// Spins the window's events until `wait.done()`; the window's thread only.
// It may be called again, for another call, while it spins.
using Waiter = std::function<void(const Wait &wait)>;
void setWaiter(Waiter waiter);

// Runs `call` as described above; a failure it throws reaches this caller.
// `saving` and `cancellable` only tell the waiter.
void run(const QSqlDriver *driver, const std::function<void()> &call, bool saving = false,
         bool cancellable = true);

// Whether this thread may use the connection of `driver` itself now: no call
// handed to the database layer's thread is under way on it. Always true off
// the window's thread and on the embedded database.
bool connectionFree(const QSqlDriver *driver);

// Waits, the window's events turning, until no call of the database layer's
// thread is under way on the connection of `driver`: a step begun during
// another's wait (a timer's, a repaint's) touches the connection only then.
void awaitConnection(const QSqlDriver *driver);

// While it lives, a commit is under way on some thread: a save handed over
// whole (db/transaction.h) is not cancelled then, as a commit is let finish.
class Committing {
public:
    Committing();
    ~Committing();
    Committing(const Committing &) = delete;
    Committing &operator=(const Committing &) = delete;
};
bool committing();

// How many calls were handed to the database layer's thread since the start.
unsigned long long handOvers();

// The rows counted by the long lists' readers as they fetch them, shown by
// the waiter while the read that began counting lasts: start answers the
// read's number, and stop ends the count only if no later read began one.
unsigned startCountingRows();
void countRows(long long rows);
void stopCountingRows(unsigned read);
// The read whose rows are counted now; 0 when none.
unsigned countingRead();

// The user saves: every wait of the action under way, the checks of the save
// before its transaction included, is shown as a save, until the window's
// thread is back in its own event loop.
void markActionSaving();

// While it lives, the action under way asks the user something in an event
// loop of its own (a question, a message, a file's name): the action goes on
// through the answer, as through a wait, and its marks stay.
class UserAsked {
public:
    // Told as a question begins: the waiter lets go of the window it kept
    // over the action's waits, which would stand over the question.
    static void setWhenAsked(std::function<void()> told);

    UserAsked();
    ~UserAsked();
    UserAsked(const UserAsked &) = delete;
    UserAsked &operator=(const UserAsked &) = delete;
};

// Runs `then` once the action under way is over: the window's thread back
// in its own event loop, out of every wait and every question.
void whenActionOver(std::function<void()> then);

// Cancel was pressed for the action under way: every statement it begins
// after the one cancelled is refused at once, until the window's thread is
// back in its own event loop. Set by cancel(); read where a step begins.
void markActionCancelled();
bool actionCancelled();
// The action is over though no event loop turned (the program's start):
// its later steps run again.
void endAction();

} // namespace server_call
