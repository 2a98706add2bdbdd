#pragma once
#include <functional>
#include <memory>

class QSqlDatabase;

// How the server is asked to stop the statement a connection waits on, made
// when the connection opens. Qt's PostgreSQL driver hands over its client
// library's connection, whose own cancel request needs no login and no server
// process of its own, so it reaches the server in a moment; an ODBC
// connection names no such request, so the server is asked on a connection of
// its own (db/side_question.h) to cancel the session's server process.
class StatementCancel {
public:
    virtual ~StatementCancel() = default;

    // For the connection `db`, just opened, whose session the server's
    // process `backendPid` serves; null when there is neither means.
    static std::shared_ptr<const StatementCancel> of(const QSqlDatabase &db, int backendPid);

    // Sends the request on this thread, once `maySend`, asked just before it
    // goes (any connection it needs being open), says it still may. Returns
    // when the server has acted on it, or it can no longer reach the server.
    virtual void send(const std::function<bool()> &maySend) const = 0;
};
