#pragma once
#include "db/outcome.h"
#include <QSqlError>

class QSqlDatabase;
class QSqlDriver;
class QSqlQuery;

// The one place where a failure of the database becomes what the user reads.
// The failures the program knows are told in its own words, naming the cause,
// with the engine's message kept on a line of its own below; any other failure
// shows the database's message as it stands.
namespace sql {

// Another workstation kept the database locked longer than the wait: never
// the engine's own words for a lock.
extern const char *const kBusyText;
// The disk of the database (the embedded file's, or the server's) is full.
extern const char *const kDiskFullText;
// The database may not be written: a file or folder that is read-only for this
// user, or a server or transaction that takes no writes.
extern const char *const kReadOnlyText;
// The connection to the database server was lost, or the server refused it;
// the plain cause follows on a line of its own, and the driver's own words go
// to the workstation's log (db/event_log.h).
extern const char *const kServerLostText;
// The user cancelled the wait for the server: the action read or saved nothing further.
extern const char *const kCancelledText;
// The server cancelled a statement itself (its own statement limit, or an
// administrator); the server works.
extern const char *const kServerCancelledText;

// The outcome of a failed statement: a lock, a full disk, a read-only
// database and a lost server in the program's words, a unique key marked so
// that the caller can name what is already in use, anything else with the
// database's message.
Outcome failure(const QSqlError &error);

// The same for a query or a connection; a statement that a server connection
// refused without a word because it is no longer open is a lost server, and
// so is any failure on a connection its driver found broken, whatever the
// driver's words. A lost server marks the connection for opening again
// (db/reconnect.h). Inside a save, a session that the server ended for idling
// in the transaction is told as this workstation's stop: the server says so,
// or the transaction was open longer than the idle limit (the server's words
// may be lost) and the server gave no other reason, or the watch saw the
// workstation stop (db/server_watch.h).
Outcome failure(const QSqlQuery &query);
Outcome failure(const QSqlDatabase &db);
// The same for an error the database layer read from the driver's client
// library itself, on the connection of `driver`. A wait that the
// connection's watch cut (db/server_watch.h) is a lost server that did not
// answer in time, whatever the driver made of it.
Outcome failure(const QSqlError &error, const QSqlDriver *driver);

// The error of a wait that the connection's watch cut: the server did not
// answer within the connection's answer time. A lost server.
QSqlError unanswered(const QSqlDriver *driver);

// A lost server, whatever the error says: a connection that could not be
// opened again.
Outcome serverLost(const QSqlError &error);

// The error of an open of the connection of `driver` that the program cut
// at its limit (OpeningBound, db/server_watch.h): the server could not be
// reached in time. A lost server.
QSqlError notOpenedInTime(const QSqlDriver *driver);

// The failed open of the server connection `db`, logged: the user's Cancel
// of it told as cancelled(), one that the program cut at its limit as
// notOpenedInTime() (the driver's words going to the log), any other as a
// lost server. A statement of the open that failed is told so by failure().
Outcome openFailure(const QSqlDatabase &db);

// A lost server found by the program itself, the driver having said nothing
// of it now: told and marked as any lost server (a workstation stopped inside
// a save included), in the words of the failure that marked it lost, if any.
Outcome brokenConnection(const QSqlDriver *driver);

// A step of an action that the user cancelled.
Outcome cancelled();

// While it lives, this thread's statements are tried again on a lock
// (db/transaction.h): a lock that one try meets is not logged, and the BUSY
// the tries end with is logged once, with the last lock's words.
class LockRetries {
public:
    LockRetries();
    ~LockRetries();
    LockRetries(const LockRetries &) = delete;
    LockRetries &operator=(const LockRetries &) = delete;

    // The tries ended in `told` (another workstation's lock) after `triedMs`.
    void loggedBusy(const Outcome &told, qint64 triedMs) const;
};

} // namespace sql
