/*
 * Registers a second SQLite file system whose writes fail with SQLITE_FULL while a switch is on.
 * open() registers it at first use and names it in the connection's URI. From then on the engine
 * calls the functions here, which hand their work to the usual file system's file behind the
 * wrapper. The switch is shared by the whole process, so setFull() affects every connection opened
 * this way, at once.
 */
#include "support/full_disk.h"
#include <sqlite3.h>
#include <atomic>
#include <mutex>

// An engine file system over the usual one that passes every call through,
// except the writes while the disk is full. Qt's driver and this file share
// the one engine library, so the driver's connections can name it.
namespace {

constexpr const char *kVfsName = "vanteo_full_disk";

std::atomic<bool> g_full{false};
sqlite3_vfs *g_usual = nullptr;
sqlite3_vfs g_filling;
sqlite3_io_methods g_methods;

// The usual file lives right behind this header, in the room the engine gives.
struct File {
    // Must stay the first member: the engine passes sqlite3_file pointers, and usual() casts them
    // back to File.
    sqlite3_file base;
    sqlite3_file *usual;
};

sqlite3_file *usual(sqlite3_file *file) { return reinterpret_cast<File *>(file)->usual; }
const sqlite3_io_methods *usualMethods(sqlite3_file *file) { return usual(file)->pMethods; }

int closeFile(sqlite3_file *f) { return usualMethods(f)->xClose(usual(f)); }
int readFile(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    return usualMethods(f)->xRead(usual(f), buffer, amount, offset);
}
int writeFile(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    // Refused before the usual file is touched, so its content stays as it was. Reads, truncation,
    // syncs and locks still work, which lets the engine roll back.
    if (g_full)
        return SQLITE_FULL;
    return usualMethods(f)->xWrite(usual(f), buffer, amount, offset);
}
int truncateFile(sqlite3_file *f, sqlite3_int64 size) { return usualMethods(f)->xTruncate(usual(f), size); }
int syncFile(sqlite3_file *f, int flags) { return usualMethods(f)->xSync(usual(f), flags); }
int fileSize(sqlite3_file *f, sqlite3_int64 *size) { return usualMethods(f)->xFileSize(usual(f), size); }
int lockFile(sqlite3_file *f, int lock) { return usualMethods(f)->xLock(usual(f), lock); }
int unlockFile(sqlite3_file *f, int lock) { return usualMethods(f)->xUnlock(usual(f), lock); }
int checkReserved(sqlite3_file *f, int *out) { return usualMethods(f)->xCheckReservedLock(usual(f), out); }
int fileControl(sqlite3_file *f, int op, void *arg) { return usualMethods(f)->xFileControl(usual(f), op, arg); }
int sectorSize(sqlite3_file *f) { return usualMethods(f)->xSectorSize(usual(f)); }
int deviceTraits(sqlite3_file *f) { return usualMethods(f)->xDeviceCharacteristics(usual(f)); }
int shmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
{
    return usualMethods(f)->xShmMap(usual(f), region, size, extend, out);
}
int shmLock(sqlite3_file *f, int offset, int n, int flags) { return usualMethods(f)->xShmLock(usual(f), offset, n, flags); }
void shmBarrier(sqlite3_file *f) { usualMethods(f)->xShmBarrier(usual(f)); }
int shmUnmap(sqlite3_file *f, int deleteFlag) { return usualMethods(f)->xShmUnmap(usual(f), deleteFlag); }

int openFile(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *wrapped = reinterpret_cast<File *>(file);
    // One File past the header is where the usual file system's own structure begins.
    wrapped->usual = reinterpret_cast<sqlite3_file *>(wrapped + 1);
    wrapped->base.pMethods = nullptr;
    const int opened = g_usual->xOpen(g_usual, name, wrapped->usual, flags, outFlags);
    // The engine calls xClose whenever pMethods is set, even after a failed open. Following the
    // usual file's pMethods makes sure that its xClose runs exactly when it is due.
    if (wrapped->usual->pMethods)
        wrapped->base.pMethods = &g_methods;
    return opened;
}

int deleteFile(sqlite3_vfs *, const char *name, int syncDir) { return g_usual->xDelete(g_usual, name, syncDir); }
int access(sqlite3_vfs *, const char *name, int flags, int *out) { return g_usual->xAccess(g_usual, name, flags, out); }
int fullPath(sqlite3_vfs *, const char *name, int size, char *out) { return g_usual->xFullPathname(g_usual, name, size, out); }

void registerOnce()
{
    static std::once_flag done;
    std::call_once(done, [] {
        g_usual = sqlite3_vfs_find(nullptr);
        // The copy keeps the entries not replaced below, together with the pAppData they may rely
        // on.
        g_filling = *g_usual;
        // The engine allocates this many bytes per file, so it must cover both the header and the
        // usual structure; with 8-byte pointers the header takes 16.
        g_filling.szOsFile = int(sizeof(File)) + g_usual->szOsFile;
        g_filling.zName = kVfsName;
        g_filling.pNext = nullptr;
        g_filling.xOpen = openFile;
        g_filling.xDelete = deleteFile;
        g_filling.xAccess = access;
        g_filling.xFullPathname = fullPath;
        // Version 2: the shared memory of the write-ahead log, no memory map.
        g_methods = {2,        closeFile,    readFile,   writeFile,   truncateFile, syncFile,
                     fileSize, lockFile,     unlockFile, checkReserved, fileControl, sectorSize,
                     deviceTraits, shmMap,   shmLock,    shmBarrier,  shmUnmap,     nullptr,
                     nullptr};
        // The 0 keeps the usual file system as the default, so connections that do not name this
        // one are unaffected.
        sqlite3_vfs_register(&g_filling, 0);
    });
}

} // namespace

namespace full_disk {

QSqlDatabase open(const QString &name, const QString &file)
{
    // Must come before the open, which fails if the URI names an unknown file system.
    registerOnce();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName("file:" + file + "?vfs=" + kVfsName);
    // Without QSQLITE_OPEN_URI the "file:" name and its vfs parameter would not be read as a URI.
    db.setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=15000");
    // The result is not passed on; the caller can ask the returned connection with isOpen().
    db.open();
    return db;
}

void setFull(bool full) { g_full = full; }

} // namespace full_disk
