#pragma once
#include "db/server_call.h"
#include <QString>
#include <optional>
#include <type_traits>
#include <utility>

class QSqlDatabase;
class QSqlDriver;

// The client's own bound on a wait for the server. A server process that is
// stopped still has its kernel acknowledge every packet, so neither TCP's
// keepalives nor any timeout of the server ends such a wait. A thread of its
// own watches every server connection that has a wait under way:
// - a save's wait (inside a transaction) that has not come back within the
//   connection's answer time is cut: the connection's socket is shut down,
//   the driver's wait ends at once, and the connection counts as lost (told
//   so in the program's words, db/failure.h, and opened again by the next
//   step, db/reconnect.h);
// - a read's wait is cut so only when the server does not say, asked on a
//   connection of its own a while before the answer time, that it is still
//   working on the read: a long read on a working server is never cut;
// - a call the user cancelled is asked to stop on the server, and cut when
//   it has not come back within a second.
// A cancel acts on the call under way when it was pressed, or on nothing. The
// server applies a cancel request to whatever its process runs when the
// request arrives, so the request goes only while that call is still under
// way, and the next call on the connection begins only once the server has
// taken a request that went. One the server has not taken shortly after the
// call came back is made harmless: the connection is dropped (counted lost,
// opened again by the next step), so that the request can only meet a server
// process that is gone.
// A workstation that was stopped itself (a laptop asleep) cuts nothing for
// the time it slept: its waits are given their answer time again.
namespace server_watch {

// Watches the connection of `db` from now on, once it is open: `socket` is
// its own connection to the server (the watch holds a descriptor of its own
// onto it, db/server_socket.h), `answerMs` the longest one wait may last,
// `connectMs` how long opening a connection to its server may take. Renewed
// at every open; no socket, no watch.
void watch(const QSqlDatabase &db, int socket, int answerMs, int connectMs);
// The server's process that serves the connection, whom the server is asked
// about while a read waits; the means to cancel its statements are taken now
// (db/statement_cancel.h).
void setBackend(const QSqlDatabase &db, int pid);
// Stops watching the connection, before it closes or opens again.
void forget(const QSqlDriver *driver);

// The clock of stoppedSince(), in milliseconds; it goes on while the machine sleeps.
qint64 nowMs();
// Whether this workstation was stopped (a laptop asleep, the program
// stopped) and woke after `sinceMs`. Noticed only while a connection is watched.
bool stoppedSince(qint64 sinceMs);

// Whether the watch ended the connection's last wait (until it is watched anew).
bool wasCut(const QSqlDriver *driver);
// Whether it did so less than `ms` ago, the server not having answered within
// the answer time (a wait cut for a Cancel does not count), and no step has
// told the user so yet: the wait was a let-go of a statement, say, which tells
// nothing. A step that tells the cut marks it told.
bool cutUntoldWithin(const QSqlDriver *driver, qint64 ms);
void markCutTold(const QSqlDriver *driver);
// Whether the watch dropped the connection as a call began, the server not
// having taken a cancel request for an earlier call (until it is watched anew).
bool wasDropped(const QSqlDriver *driver);
// Whether the wait under way, or the last one, was cancelled by the user.
bool wasCancelled(const QSqlDriver *driver);
// The answer time of the connection in whole seconds; 0 when it is not watched.
int answerSeconds(const QSqlDriver *driver);

// Where a step begins, with no call under way on the connection: waits,
// briefly, until the server has taken a cancel request that went for a call
// that has come back, and drops the connection when it has not.
void settleCancel(const QSqlDriver *driver);

// Asks the server to cancel the call under way on the connection, and cuts
// the connection when the call has not come back within a second. Marks the
// action under way cancelled (db/server_call.h).
void cancel(const QSqlDriver *driver);

// Lifts the watch of the connection, or gives it back: the schema upgrade of
// a large database may rightly run for minutes. Lifts nest.
void setUnwatched(const QSqlDatabase &db, bool unwatched);

// How the opening under way on a connection (OpeningBound below) ended so
// far: not cut, cut past its time, or cut for the user's Cancel.
enum class OpeningEnd { NotCut, Overdue, Cancelled };
OpeningEnd openingEnd(const QSqlDriver *driver);

} // namespace server_watch

// Bounds the opening of a connection while it lives, as the watch bounds a
// wait: the driver's open, and whatever statement runs on the connection
// before its watch knows its socket. Both drivers run statements of their
// own as they open, once the server let the login in, which the client
// library's own connect limit does not bound. Once `ms` have passed since it
// began (given again after a stop of the workstation), or at once when the
// user cancels it (server_watch::cancel), the socket that its call waits on
// is shut down and the driver's wait ends. The driver names that socket to no
// one while it opens: the kernel tells which socket the calling thread waits
// on (db/server_socket.h). Its calls are made through ServerWait::run(),
// which tells the watch the thread that waits.
class OpeningBound {
public:
    OpeningBound(const QSqlDriver *driver, int ms);
    ~OpeningBound();
    OpeningBound(const OpeningBound &) = delete;
    OpeningBound &operator=(const OpeningBound &) = delete;

    server_watch::OpeningEnd end() const { return server_watch::openingEnd(m_driver); }

private:
    const QSqlDriver *m_driver;
};

// Opens `db` under `bound` (none: unbounded) as a server call, the windows
// painting meanwhile. Qt's PostgreSQL driver counts itself open though the
// bound cut one of its own first statements: that open failed all the same.
bool openWithin(QSqlDatabase &db, const std::optional<OpeningBound> &bound);

// A call on a server connection that may wait for the server, for as long as
// it lives. Waits may nest: each one begun or ended counts as the
// connection's progress, and the watch bounds it as above. Costs nothing on a
// connection without a watch (the embedded database).
//
// The call itself is made through run(): on the window's thread it then runs
// as a server call (db/server_call.h), so that the windows keep painting.
// Each run() is a call that a cancel may act on, on whichever thread it runs.
class ServerWait {
public:
    explicit ServerWait(const QSqlDriver *driver);
    explicit ServerWait(const QSqlDatabase &db);
    ~ServerWait();
    ServerWait(const ServerWait &) = delete;
    ServerWait &operator=(const ServerWait &) = delete;

    // Runs `call` and hands back what it answered. A commit is not cancellable.
    template <typename Call>
    auto run(Call &&call, bool cancellable = true) const -> std::invoke_result_t<Call &>
    {
        using Answer = std::invoke_result_t<Call &>;
        // Two references at most, which the hand-over's function holds without
        // taking memory.
        if constexpr (std::is_void_v<Answer>) {
            server_call::run(
                m_target, [&call, this] { const UnderWay underWay(*this); call(); }, m_saving, cancellable);
        } else {
            std::optional<Answer> answer;
            const auto answered = [&] { answer.emplace(call()); };
            server_call::run(
                m_target, [&answered, this] { const UnderWay underWay(*this); answered(); }, m_saving, cancellable);
            return std::move(*answer);
        }
    }

private:
    // The call under way on the connection, for as long as it lives.
    class UnderWay {
    public:
        explicit UnderWay(const ServerWait &wait) : m_wait(wait) { m_wait.callBegins(); }
        ~UnderWay() { m_wait.callEnds(); }
        UnderWay(const UnderWay &) = delete;
        UnderWay &operator=(const UnderWay &) = delete;

    private:
        const ServerWait &m_wait;
    };
    void callBegins() const;
    void callEnds() const;

    const QSqlDriver *m_target = nullptr;  // the call's connection
    const QSqlDriver *m_driver = nullptr;  // while it counts as a wait
    unsigned m_opening = 0;                // of the connection it counts on
    bool m_saving = false;                 // inside a transaction
};
