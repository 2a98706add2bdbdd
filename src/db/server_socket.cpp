#include "db/server_socket.h"
#include "db/pg_library.h"
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// An address as IPv6 holds it, an IPv4 one mapped, so that both forms compare equal.
using Address = std::array<unsigned char, 16>;

Address mappedIpv4(const in_addr &ipv4)
{
    Address address{};
    address[10] = 0xff;
    address[11] = 0xff;
    std::memcpy(address.data() + 12, &ipv4, 4);
    return address;
}

std::optional<Address> addressOf(const QString &text)
{
    const QByteArray ascii = text.trimmed().toLatin1();
    in_addr ipv4 {};
    if (::inet_pton(AF_INET, ascii.constData(), &ipv4) == 1)
        return mappedIpv4(ipv4);
    in6_addr ipv6 {};
    if (::inet_pton(AF_INET6, ascii.constData(), &ipv6) != 1)
        return std::nullopt;
    Address address{};
    std::memcpy(address.data(), &ipv6, address.size());
    return address;
}

// One end of an IP socket: its address and port.
std::optional<std::pair<Address, int>> endOf(const sockaddr_storage &end)
{
    if (end.ss_family == AF_INET) {
        const auto &ipv4 = reinterpret_cast<const sockaddr_in &>(end);
        return std::pair{mappedIpv4(ipv4.sin_addr), int(ntohs(ipv4.sin_port))};
    }
    if (end.ss_family == AF_INET6) {
        const auto &ipv6 = reinterpret_cast<const sockaddr_in6 &>(end);
        Address address{};
        std::memcpy(address.data(), &ipv6.sin6_addr, address.size());
        return std::pair{address, int(ntohs(ipv6.sin6_port))};
    }
    return std::nullopt;
}

// Whether `socket` is a TCP connection with both ends. Asked of the socket
// itself: a number that is no socket, or another thread's file opened or
// closed meanwhile, has other ends or none.
bool hasEnds(int socket, const std::pair<Address, int> &local, const std::pair<Address, int> &peer)
{
    int type = 0;
    socklen_t typeLength = sizeof type;
    if (::getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage end {};
    socklen_t length = sizeof end;
    if (::getsockname(socket, reinterpret_cast<sockaddr *>(&end), &length) != 0 || endOf(end) != local)
        return false;
    length = sizeof end;
    return ::getpeername(socket, reinterpret_cast<sockaddr *>(&end), &length) == 0 && endOf(end) == peer;
}

// What /proc tells of the system call a thread waits in: its number and
// its arguments as the line gives them, the whole line kept to compare.
struct Waiting {
    std::string line;
    long call = -1;
    std::array<unsigned long, 6> arguments{};
};

std::optional<Waiting> waitingOf(int thread)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/syscall", thread);
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    char text[256];
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (length <= 0)
        return std::nullopt;
    text[length] = '\0';
    // "running", or "-1 <sp> <pc>" outside a call: nothing to read.
    Waiting waiting;
    waiting.line.assign(text, std::size_t(length));
    char *at = text;
    char *end = nullptr;
    waiting.call = std::strtol(at, &end, 10);
    if (end == at || waiting.call < 0)
        return std::nullopt;
    for (unsigned long &argument : waiting.arguments) {
        at = end;
        argument = std::strtoul(at, &end, 16);
        if (end == at)
            return std::nullopt;
    }
    return waiting;
}

// The descriptor in this process's memory at `address`, read through the
// kernel: a wrong address fails instead of faulting, and no sanitizer takes
// the read of another thread's stack for its own.
std::optional<pollfd> polledAt(unsigned long address)
{
    const int memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memory < 0)
        return std::nullopt;
    pollfd polled {};
    const ssize_t read = ::pread(memory, &polled, sizeof polled, off_t(address));
    ::close(memory);
    return read == ssize_t(sizeof polled) ? std::optional<pollfd>(polled) : std::nullopt;
}

bool isStreamSocket(int socket)
{
    int type = 0;
    socklen_t length = sizeof type;
    return ::getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
}

// The socket a thread that waits as `waiting` says waits on; -1 for none.
int awaitedSocket(const Waiting &waiting)
{
    int socket = -1;
    switch (waiting.call) {
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll:
        // One descriptor polled, as the client libraries poll their connection.
        if (waiting.arguments[1] == 1)
            if (const std::optional<pollfd> polled = polledAt(waiting.arguments[0]))
                socket = polled->fd;
        break;
#ifdef SYS_read
    case SYS_read:
#endif
    case SYS_recvfrom:
    case SYS_recvmsg:
        socket = int(waiting.arguments[0]);
        break;
    default:
        break;
    }
    return socket >= 0 && isStreamSocket(socket) ? socket : -1;
}

} // namespace

HeldSocket::HeldSocket(int socket)
{
    struct stat info {};
    if (socket >= 0 && ::fstat(socket, &info) == 0 && S_ISSOCK(info.st_mode))
        m_socket = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
}

HeldSocket::~HeldSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

HeldSocket::HeldSocket(HeldSocket &&other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}

HeldSocket &HeldSocket::operator=(HeldSocket &&other) noexcept
{
    if (this != &other) {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = std::exchange(other.m_socket, -1);
    }
    return *this;
}

void HeldSocket::shutDown() const
{
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

bool HeldSocket::holds(int socket) const
{
    struct stat held {}, other {};
    return m_socket >= 0 && ::fstat(m_socket, &held) == 0 && ::fstat(socket, &other) == 0 &&
           held.st_dev == other.st_dev && held.st_ino == other.st_ino;
}

int socketWithEnds(const SessionEnds &ends)
{
    const std::optional<Address> client = addressOf(ends.clientAddress);
    const std::optional<Address> server = addressOf(ends.serverAddress);
    if (!client || !server || ends.clientPort <= 0 || ends.serverPort <= 0)
        return -1;
    const std::pair local{*client, ends.clientPort}, peer{*server, ends.serverPort};
    DIR *descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return -1;
    int found = -1;
    while (const dirent *entry = ::readdir(descriptors)) {
        char *end = nullptr;
        const long socket = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && hasEnds(int(socket), local, peer)) {
            found = int(socket);
            break;
        }
    }
    ::closedir(descriptors);
    return found;
}

int pgSocket(const QSqlDatabase &db)
{
    PGconn *connection = pgConnection(db);
    const PgLibrary *pq = pgLibrary();
    return connection && pq ? pq->socket(connection) : -1;
}

HeldSocket socketAwaitedBy(int thread)
{
    const std::optional<Waiting> before = waitingOf(thread);
    const int socket = before ? awaitedSocket(*before) : -1;
    if (socket < 0)
        return {};
    HeldSocket held(socket);
    // Still in the same wait on the same socket: the one held is the one it waits on.
    const std::optional<Waiting> after = waitingOf(thread);
    if (!held.held() || !after || after->line != before->line || awaitedSocket(*after) != socket ||
        !held.holds(socket))
        return {};
    return held;
}

int currentThreadId() { return int(::gettid()); }
