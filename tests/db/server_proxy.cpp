/*
 * Relays bytes between a test's connections and the PostgreSQL server from a single thread built
 * around poll(). An accepted client becomes a Passage, gets its own socket to the server once the
 * proxy is not holding, and from then on has whatever arrives at either end sent to the other. The
 * test's thread steers by setting atomics and then writing to a pipe, which makes poll() return so
 * that the change is seen. To freeze a session at the right moment, the server's replies are
 * parsed until its login is over.
 */
#include "server_proxy.h"
#include "support/test_database.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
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

// send() may take only part of the data, so the rest is sent in turn. MSG_NOSIGNAL turns a closed
// peer into an error return, where SIGPIPE would end the test program.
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

// Passes what came on `from` to `to`, and hands it to `seen` when given;
// false once either end is done.
bool passOn(int from, int to, const std::function<void(const char *, std::size_t)> &seen = {})
{
    std::array<char, 65536> data{};
    const ssize_t got = ::recv(from, data.data(), data.size(), 0);
    if (got > 0 && seen)
        seen(data.data(), std::size_t(got));
    return got > 0 && sendAll(to, data.data(), got);
}

// The bytes are read as unsigned, since a char of 0x80 or more could be negative and spoil the
// higher bits. 00 00 00 08 gives 8.
quint32 bigEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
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

// Port 0 lets the kernel pick a free port, which getsockname() then tells. If a step fails,
// m_listener goes back to -1, which listening() reports and the destructor takes as nothing to
// undo. The thread starts last, when all it uses is set.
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
    // Set before letGo() wakes the thread, so that the loop finds it on waking; the sockets are
    // closed only after the join, when the thread no longer uses them.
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
    wake();
}

// The byte stays in the pipe until read, so a wake that comes while the thread is not in poll()
// makes its next poll() return at once.
void ServerProxy::wake()
{
    const char wake = 1;
    [[maybe_unused]] const ssize_t woken = ::write(m_wake[1], &wake, 1);
}

void ServerProxy::freezeAfterLogin(int nth, int thawAfterMs)
{
    m_froze = false;
    m_thawAfterMs = thawAfterMs;
    // Set last: the thread starts counting connections as soon as this is positive, and by then
    // the delay must be in place and the old result cleared.
    m_freezeIn = nth;
    wake();
}

void ServerProxy::thaw()
{
    m_thawing = true;
    wake();
}

// The server's messages after its one-byte answers to a request for an
// encrypted connection (refused here: the tests' server has none): the login
// is over with the first ReadyForQuery.
bool ServerProxy::loginOver(Passage &passage, const char *data, std::size_t size)
{
    // A message may arrive in pieces, so everything received is kept and parsed again from the
    // start on each call.
    std::string &got = passage.fromServer;
    got.append(data, size);
    bool asked = false;  // an authentication message came: no one-byte answer follows
    std::size_t at = 0;
    while (at < got.size()) {
        const char type = got[at];
        // Before any 'R' an 'N' is a whole one-byte answer; after it, 'N' starts an ordinary
        // notice with a length, which must be stepped over as one.
        if (!asked && type == 'N') {
            ++at;
            continue;
        }
        if (got.size() - at < 5)
            return false;
        const quint32 length = bigEndian32(got.data() + at + 1);
        if (got.size() - at - 1 < length)
            return false;
        if (type == 'Z')
            return true;
        asked = asked || type == 'R';
        // The length counts its own four bytes but not the type byte. After one 'N', an 'R'
        // message of length 8 moves the position from 1 to 10.
        at += 1 + length;
    }
    return false;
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
    using Clock = std::chrono::steady_clock;
    std::vector<Passage> &passages = m_passages;
    std::optional<Clock::time_point> thawAt;
    while (!m_stopping) {
        std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        std::vector<std::pair<std::size_t, bool>> sides;  // which passage, from its client
        for (std::size_t i = 0; i < passages.size(); ++i) {
            // Held and frozen passages are not polled: what their ends send waits in the kernel's
            // buffers and is passed on later. Polling them would make poll() return again and
            // again.
            if (!passages[i].open || passages[i].server < 0 || passages[i].frozen)
                continue;
            watched.push_back({passages[i].client, POLLIN, 0});
            sides.emplace_back(i, true);
            watched.push_back({passages[i].server, POLLIN, 0});
            sides.emplace_back(i, false);
        }
        int timeoutMs = -1;
        // The cast drops the fraction, so 1 is added: with 2.7 ms left the wait is 3 ms, not 2,
        // and the loop does not spin just before the time.
        if (thawAt)
            timeoutMs = int(std::max<qint64>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(*thawAt - Clock::now()).count() + 1));
        if (::poll(watched.data(), nfds_t(watched.size()), timeoutMs) < 0)
            continue;
        if (watched[0].revents) {
            char woken[16];
            [[maybe_unused]] const ssize_t read = ::read(m_wake[0], woken, sizeof woken);
        }
        if (m_thawing.exchange(false) || (thawAt && Clock::now() >= *thawAt)) {
            for (Passage &passage : passages)
                passage.frozen = false;
            // Only a freeze sets thawAt, so a thaw() without one leaves a plain hold() in force.
            if (thawAt)
                m_holding = false;
            thawAt.reset();
        }
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                Passage passage{client, -1, true};
                // With 2 to go, the first connection lowers the count to 1 and passes unwatched;
                // the next lowers it to 0 and is the one watched.
                if (const int left = m_freezeIn.load(); left > 0) {
                    m_freezeIn = left - 1;
                    passage.watched = left == 1;
                }
                passages.push_back(passage);
            }
        }
        for (std::size_t i = 0; i < sides.size(); ++i) {
            // The first two entries of watched are the pipe and the listener, so sides[i] belongs
            // to watched[i + 2]. Any event counts, not just POLLIN, as a hang-up must reach recv()
            // to end the passage.
            if (!watched[i + 2].revents)
                continue;
            Passage &passage = passages[sides[i].first];
            const bool fromClient = sides[i].second;
            if (!passage.open || passage.frozen)
                continue;
            bool loggedIn = false;
            const auto seen = [&](const char *data, std::size_t size) {
                loggedIn = passage.watched && loginOver(passage, data, size);
            };
            if (!passOn(fromClient ? passage.client : passage.server, fromClient ? passage.server : passage.client,
                        fromClient ? std::function<void(const char *, std::size_t)>() : seen)) {
                end(passage);
            } else if (loggedIn) {
                // The whole server froze: this session, and every login after it.
                passage.watched = false;
                // By now passOn() has sent the login's answer on, so the client believes itself
                // connected and its next request goes unanswered.
                passage.frozen = true;
                m_holding = true;
                m_froze = true;
                thawAt = Clock::now() + std::chrono::milliseconds(m_thawAfterMs.load());
            }
        }
        if (m_holding)
            continue;
        for (Passage &passage : passages) {
            // Reached in the same round that lifts a hold, so the waiting clients get their server
            // sockets without a further event.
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
    // Qt wants no QSqlDatabase object left on a connection when it is removed, so the member gives
    // up its own first; copies taken from db() must be gone by then too.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(kThroughProxy);
}
