#pragma once
#include "db/server_limits.h"
#include <QSqlDatabase>
#include <QString>
#include <cstddef>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

// A proxy on 127.0.0.1 in front of the tests' PostgreSQL server, for the
// connections of one test. While it holds, each new connection is taken (the
// kernel completes it) and left unanswered, as by a server whose main process
// is stopped: a login, or a cancel request, waits. Once let go, those and
// every later one are passed on to the server. The connections passed on
// already stay so throughout, and the server's other connections (the other
// tests') never meet it. It may also freeze one connection just after its
// login, as a server that froze then: the proxy passes on the server's answer
// to the login, then nothing more either way, and holds every new connection.
class ServerProxy {
public:
    ServerProxy();
    ~ServerProxy();
    ServerProxy(const ServerProxy &) = delete;
    ServerProxy &operator=(const ServerProxy &) = delete;

    bool listening() const { return m_listener >= 0; }
    void hold();
    void letGo();

    // The `nth` connection from now (1 for the next) is passed on until the
    // server has let it in (its first ReadyForQuery, the session's login
    // over), then frozen, and from then on every new connection held, until
    // thawed: by thaw(), or `thawAfterMs` after the freeze, whatever the
    // tests' thread is doing (so that a wait that does not end of itself
    // still ends). The connections frozen and held go on from where they were.
    void freezeAfterLogin(int nth, int thawAfterMs);
    void thaw();
    // Whether a connection was frozen since freezeAfterLogin().
    bool froze() const { return m_froze; }

    // Points the connection `db` (of addTestPostgres, not open yet) at the proxy.
    void route(QSqlDatabase &db) const;

    // One connection through the proxy: its client's end, and its own to the
    // server once passed on (-1 while held).
    struct Passage {
        int client = -1;
        int server = -1;
        bool open = true;
        bool watched = false;    // frozen once the server let it in
        bool frozen = false;
        std::string fromServer;  // what the server sent it, until the login is over
    };

private:
    void run();

    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    void wake();
    // The proxy's thread's: whether the login of `passage` is over with what came from the server.
    static bool loginOver(Passage &passage, const char *data, std::size_t size);

    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_freezeIn{0};      // connections to come until the one to freeze; 0 for none
    std::atomic<int> m_thawAfterMs{0};
    std::atomic<bool> m_thawing{false};
    std::atomic<bool> m_froze{false};
    std::vector<Passage> m_passages;  // the proxy's thread's, until it ends
    std::thread m_thread;
};

// The program's connection to the tests' server through `proxy`, as `user`
// (a ProgramSession's), with `limits`, opened as the program opens it; closed
// and removed when this goes, before the proxy.
class ConnectionThroughProxy {
public:
    ConnectionThroughProxy(const ServerProxy &proxy, const QString &user, const ServerLimits &limits);
    ~ConnectionThroughProxy();
    ConnectionThroughProxy(const ConnectionThroughProxy &) = delete;
    ConnectionThroughProxy &operator=(const ConnectionThroughProxy &) = delete;

    QSqlDatabase db() const { return m_db; }
    const Outcome &opened() const { return m_opened; }

private:
    QSqlDatabase m_db;
    Outcome m_opened;
};
