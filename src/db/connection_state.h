#pragma once
#include "db/server_limits.h"
#include <QSqlError>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QSqlDriver;

// What the database layer keeps of each connection beside Qt's own: its
// limits, the transactions and the save under way on it, its loss and its
// last failed reopen. The window's thread and the database layer's thread
// read and write it alike (a save handed over whole marks its transaction
// there), so it is kept here under a lock of its own, never on the driver:
// the driver is an object of the window's thread, and a change of a
// property of it is an event sent at once, on the changing thread, through
// the application's event filters, which are the window's thread's alone.
// Each connection's state goes with its driver. Only the database layer's
// own functions (db/reconnect.h, db/server_limits.h, db/server_watch.h)
// read or write it.
namespace connection_state {

struct State {
    std::optional<ServerLimits> limits;  // given as the connection was set up
    int openTransactions = 0;            // nested
    qint64 transactionBegunMs = 0;       // of the outermost, on the clock of server_watch::nowMs()
    bool lost = false;
    // What the driver said as the connection was first marked lost; none
    // when it said nothing.
    std::optional<QSqlError> lostWords;
    int saves = 0;             // under way, nested
    qint64 saveBegunMs = 0;    // of the outermost, on the clock of server_watch::nowMs()
    bool saveStepped = false;  // a step of it has run on the connection
    // When the last open again that waited failed (on QDeadlineTimer's
    // clock), and why the last one failed.
    std::optional<qint64> failedReopenAtMs;
    QSqlError failedReopenError;
    bool watchForgottenWhenGone = false;  // db/server_watch.cpp
};

// Runs `change` on the state of the connection of `driver` under the
// registry's lock, the state made empty on its first use; nothing for a
// null driver. `change` does nothing but read and write the state.
void change(const QSqlDriver *driver, const std::function<void(State &)> &change);
// Runs `look` on the state under the lock; on an empty one when the
// connection has none yet, or for a null driver.
void look(const QSqlDriver *driver, const std::function<void(const State &)> &look);

// What `read` answers of the state of the connection of `driver`.
template <typename Read>
auto read(const QSqlDriver *driver, const Read &read) -> std::invoke_result_t<const Read &, const State &>
{
    std::invoke_result_t<const Read &, const State &> answer{};
    look(driver, [&answer, &read](const State &state) { answer = read(state); });
    return answer;
}

// What `update` answers, as it changes the state of the connection of
// `driver`; the answer's empty value for a null driver.
template <typename Update>
auto update(const QSqlDriver *driver, const Update &update) -> std::invoke_result_t<const Update &, State &>
{
    std::invoke_result_t<const Update &, State &> answer{};
    change(driver, [&answer, &update](State &state) { answer = update(state); });
    return answer;
}

// How many connections have a state kept: each goes with its driver.
std::size_t kept();

} // namespace connection_state
