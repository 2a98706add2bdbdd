#pragma once
#include <QString>

class QSqlDatabase;

// The socket of a server connection, for its watch (db/server_watch.h).

// A connection's socket as its watch holds it: a descriptor of its own onto
// the driver's socket, so that the number the watch acts on is never another
// file's, whatever the driver closes meanwhile; shutting it down ends every
// wait of the driver on the connection at once.
class HeldSocket {
public:
    HeldSocket() = default;
    // Takes hold of `socket`; holds nothing when it is no socket.
    explicit HeldSocket(int socket);
    ~HeldSocket();
    HeldSocket(HeldSocket &&other) noexcept;
    HeldSocket &operator=(HeldSocket &&other) noexcept;
    HeldSocket(const HeldSocket &) = delete;
    HeldSocket &operator=(const HeldSocket &) = delete;

    bool held() const { return m_socket >= 0; }
    void shutDown() const;
    // Whether `socket` is the very socket held (the number may since have
    // been closed and given to another file).
    bool holds(int socket) const;

private:
    int m_socket = -1;
};

// A session's TCP connection, both ends, as the server tells them.
struct SessionEnds {
    QString clientAddress;
    int clientPort = 0;
    QString serverAddress;
    int serverPort = 0;
};

// The socket of the process whose two ends are `ends`: a TCP connection is
// the only one with its two ends, so it is the session's own. -1 when there
// is none: a session through a Unix socket (the server tells no ends), or
// through a proxy or address translation between this machine and the server.
int socketWithEnds(const SessionEnds &ends);

// The socket of a connection of Qt's PostgreSQL driver; -1 for any other.
int pgSocket(const QSqlDatabase &db);

// The socket that the thread `thread` of this process (its kernel id) waits
// on in the kernel now, to read from it or polling it alone, held; none
// while it waits on anything else, or on nothing. What a driver waits on as
// it opens a connection, before it hands out any socket of its own: the
// kernel tells the thread's wait, which is asked twice, the socket held in
// between, so that the socket held is the one waited on whatever the thread
// did meanwhile. Where the kernel does not tell (no /proc), none.
HeldSocket socketAwaitedBy(int thread);

// The kernel's id of the calling thread.
int currentThreadId();
