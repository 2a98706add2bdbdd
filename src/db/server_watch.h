#pragma once

class QSqlDatabase;
class QSqlDriver;

// The client's own bound on a wait for the server. A server process that is
// stopped still has its kernel acknowledge every packet, so neither TCP's
// keepalives nor the server's statement timeout end such a wait. A thread of
// its own watches every server connection that has a wait under way: when no
// call on it has come back for the connection's answer time, it shuts the
// connection's socket down, so that the driver's wait ends at once and the
// connection counts as lost (told so in the program's words, db/failure.h,
// and opened again by the next step, db/reconnect.h).
namespace server_watch {

// Watches the connection of `db` from now on: `socket` is its connection to
// the server, `answerMs` the longest one wait may last. Renewed at every open.
void watch(const QSqlDatabase &db, int socket, int answerMs);
// Stops watching the connection, before it closes: its socket may then be
// any other file's.
void forget(const QSqlDriver *driver);

// Whether the watch ended the connection's last wait (until it is watched anew).
bool wasCut(const QSqlDriver *driver);
// The answer time of the connection in whole seconds; 0 when it is not watched.
int answerSeconds(const QSqlDriver *driver);

// Lifts the watch of the connection, or gives it back: the schema upgrade of
// a large database may rightly run for minutes. Lifts nest.
void setUnwatched(const QSqlDatabase &db, bool unwatched);

} // namespace server_watch

// A call on a server connection that may wait for the server, for as long as
// it lives. Waits may nest: each one begun or ended counts as the
// connection's progress, and the watch cuts the connection when there was
// none for its answer time while any wait was under way. Costs nothing on a
// connection without a watch (the embedded database).
class ServerWait {
public:
    explicit ServerWait(const QSqlDriver *driver);
    explicit ServerWait(const QSqlDatabase &db);
    ~ServerWait();
    ServerWait(const ServerWait &) = delete;
    ServerWait &operator=(const ServerWait &) = delete;

private:
    const QSqlDriver *m_driver = nullptr;  // while it counts as a wait
    unsigned m_opening = 0;                // of the connection it counts on
};
