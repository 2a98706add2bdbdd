#include "server_proxy.h"
#include "support/test_database.h"
#include <array>
#include <cstddef>
#include <utility>
#include <vector>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    return address;
}

int connectToServer()
{
    const sockaddr_in server = loopback(qEnvironmentVariable("VANTEO_TEST_PG_PORT", "5432").toInt());
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr *>(&server), sizeof server) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool sendAll(int socket, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// Passes what came on `from` to `to`; false once either end is done.
bool passOn(int from, int to)
{
    std::array<char, 65536> data{};
    const ssize_t got = ::recv(from, data.data(), data.size(), 0);
    return got > 0 && sendAll(to, data.data(), got);
}

// Its sockets are closed once the proxy's thread has ended.
void end(ServerProxy::Passage &passage)
{
    ::shutdown(passage.client, SHUT_RDWR);
    if (passage.server >= 0)
        ::shutdown(passage.server, SHUT_RDWR);
    passage.open = false;
}

} // namespace

ServerProxy::ServerProxy()
{
    const sockaddr_in any = loopback(0);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr *>(&any), sizeof any) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&bound), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0) {
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_port = ntohs(bound.sin_port);
    m_thread = std::thread([this] { run(); });
}

ServerProxy::~ServerProxy()
{
    if (m_listener < 0)
        return;
    m_stopping = true;
    letGo();
    m_thread.join();
    // By the test's own thread: the watch of a connection through the proxy
    // found the proxy's socket to the server as the session's own.
    for (const Passage &passage : m_passages) {
        ::close(passage.client);
        if (passage.server >= 0)
            ::close(passage.server);
    }
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void ServerProxy::hold() { m_holding = true; }

void ServerProxy::letGo()
{
    m_holding = false;
    const char wake = 1;
    [[maybe_unused]] const ssize_t woken = ::write(m_wake[1], &wake, 1);
}

void ServerProxy::route(QSqlDatabase &db) const
{
    if (db.driverName() == QLatin1String("QPSQL")) {
        db.setHostName("127.0.0.1");
        db.setPort(m_port);
    } else {
        // The connection string's words win over the data source's.
        db.setDatabaseName(db.databaseName() + QString(";Servername=127.0.0.1;Port=%1").arg(m_port));
    }
}

void ServerProxy::run()
{
    std::vector<Passage> &passages = m_passages;
    while (!m_stopping) {
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        std::vector<std::pair<std::size_t, bool>> sides;  // which passage, from its client
        for (std::size_t i = 0; i < passages.size(); ++i) {
            if (!passages[i].open || passages[i].server < 0)
                continue;
            watched.push_back({passages[i].client, POLLIN, 0});
            sides.emplace_back(i, true);
            watched.push_back({passages[i].server, POLLIN, 0});
            sides.emplace_back(i, false);
        }
        if (::poll(watched.data(), nfds_t(watched.size()), -1) < 0)
            continue;
        if (watched[0].revents) {
            char woken[16];
            [[maybe_unused]] const ssize_t read = ::read(m_wake[0], woken, sizeof woken);
        }
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
                passages.push_back({client, -1, true});
        }
        for (std::size_t i = 0; i < sides.size(); ++i) {
            if (!watched[i + 2].revents)
                continue;
            Passage &passage = passages[sides[i].first];
            const bool fromClient = sides[i].second;
            if (passage.open && !passOn(fromClient ? passage.client : passage.server,
                                        fromClient ? passage.server : passage.client))
                end(passage);
        }
        if (m_holding)
            continue;
        for (Passage &passage : passages) {
            if (passage.open && passage.server < 0 && (passage.server = connectToServer()) < 0)
                end(passage);
        }
    }
}

namespace {

const char *const kThroughProxy = "program_through_proxy";

} // namespace

ConnectionThroughProxy::ConnectionThroughProxy(const ServerProxy &proxy, const QString &user,
                                               const ServerLimits &limits)
    : m_db(addTestPostgres(kThroughProxy, user, limits))
{
    proxy.route(m_db);
    m_opened = openLimited(m_db);
}

ConnectionThroughProxy::~ConnectionThroughProxy()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(kThroughProxy);
}
