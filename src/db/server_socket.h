#pragma once
#include <set>
#include <utility>
#include <sys/types.h>

class QSqlDatabase;

// The socket of a server connection, for its watch (db/server_watch.h).
// Qt's PostgreSQL driver hands over its client library's connection, which
// names it; an ODBC connection names none, so it is the socket that its
// opening made.
class OpenSockets {
public:
    // The sockets open in the process now.
    static OpenSockets now();
    // The one socket open now that was not open at `before`; -1 when there
    // is no such socket, or more than one.
    static int madeSince(const OpenSockets &before);

private:
    std::set<std::pair<int, ino_t>> m_sockets;  // descriptor and inode
};

// The socket of a connection of Qt's PostgreSQL driver; -1 for any other.
int pgSocket(const QSqlDatabase &db);
