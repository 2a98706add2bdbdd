#include "db/server_socket.h"
#include "db/pg_library.h"
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

OpenSockets OpenSockets::now()
{
    OpenSockets open;
    DIR *descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return open;
    while (const dirent *entry = ::readdir(descriptors)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        struct stat info {};
        if (end != entry->d_name && *end == '\0' && ::fstat(int(fd), &info) == 0 && S_ISSOCK(info.st_mode))
            open.m_sockets.insert({int(fd), info.st_ino});
    }
    ::closedir(descriptors);
    return open;
}

int OpenSockets::madeSince(const OpenSockets &before)
{
    int made = -1;
    for (const auto &socket : now().m_sockets) {
        if (before.m_sockets.count(socket))
            continue;
        if (made >= 0)
            return -1;
        made = socket.first;
    }
    return made;
}

int pgSocket(const QSqlDatabase &db)
{
    PGconn *connection = pgConnection(db);
    const PgLibrary *pq = pgLibrary();
    return connection && pq ? pq->socket(connection) : -1;
}
