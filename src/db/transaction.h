#pragma once
#include "db/outcome.h"
#include "db/reconnect.h"
#include <QSqlDatabase>
#include <functional>
#include <optional>

// A write transaction that rolls back unless told to commit: a document is
// stored whole or not at all. It begins a step: a lost server connection is
// opened again before it starts (db/reconnect.h), never while it is open.
//
// On SQLite it starts IMMEDIATE: it takes the write lock at once, waiting for
// another workstation's save up to the connection's busy timeout. A deferred
// start would read first and then fail at its first write, without waiting,
// whenever another save had committed in between.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool started() const { return m_started; }
    // Why the start failed; a lock is told in the program's words.
    QString error() const { return m_failure.error; }
    Outcome failure() const { return m_failure; }
    Outcome commit();

private:
    void rollback();

    QSqlDatabase m_db;
    bool m_sqlite = false;
    bool m_started = false;
    bool m_finished = false;
    Outcome m_failure;
    std::optional<OpenTransactionMark> m_mark;  // while started and not finished
};

// How long a write waits for another workstation's lock, in all.
inline constexpr int kLockWaitMs = 15000;

// Runs `work` inside one write transaction and commits it. When the database
// answers with a lock (another workstation, or a deadlock the server broke),
// the whole unit is rolled back and run again until `waitMs` have passed; the
// user never reads the engine's words for a lock. `work` must be safe to run
// again: it sees nothing of a try that was rolled back. Like inTransaction's
// below, it runs on the database layer's thread.
Outcome inWriteTransaction(QSqlDatabase db, const std::function<Outcome()> &work, int waitMs = kLockWaitMs);

// Runs `work` inside one write transaction and commits it, without running it
// again on a lock: a save that waits on the server as one call, as
// inWriteTransaction's does (the whole unit handed to the database layer's
// thread at once, db/server_call.h). `work` runs on that thread: it reads and
// writes through the database layer only, touching no window, widget or
// other object of the window's thread, and no connection but `db`.
//
// Nor does it touch its caller's values: the window's thread goes on while
// it waits, and a form may read, change or let go of its own members then.
// What `work` reads and writes are locals of the function that hands it
// over: a value passed to that function by reference (a form's record, the
// key or number it keeps) is copied before the hand-over, and what the save
// wrote into the copy is written back into the caller's value once the
// hand-over is back, on the caller's thread.
Outcome inTransaction(QSqlDatabase db, const std::function<Outcome()> &work);

// Runs the whole of a save as one call that waits on the server, as the two
// above do: what it reads before its transaction (its checks), a running
// number drawn and committed on its own (db/counters.h), its write
// transaction, one after another on the database layer's thread, handed over
// once. A transaction or a statement it begins runs in line there. `save`
// runs on that thread under the terms of inTransaction's `work`.
// Each of the three is a save under way (db/reconnect.h): a connection lost
// after its first step ends it, never opened again under it.
Outcome inOneHandOver(QSqlDatabase db, const std::function<Outcome()> &save);

// inOneHandOver on a value of the save's own: `save` is given a copy of
// `value` (a form's record, the key or number it keeps) and what it wrote
// there is written back into `value` once the hand-over is back, on the
// caller's thread. What else `save` needs it captures by value.
template <typename Value, typename Save>
Outcome inOneHandOverOn(QSqlDatabase db, Value &value, const Save &save)
{
    Value own = value;
    const Outcome saved = inOneHandOver(db, [&] { return save(own); });
    value = own;
    return saved;
}
