#include "db/connection.h"
#include "db/owner_only_file.h"
#include "db/server_limits.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

// The embedded file holds the password scrambles and the parties' identity
// numbers: it is made owner-only before SQLite opens it, and SQLite gives its
// -wal and -shm files the mode of the database file. Files left readable by an
// earlier version are narrowed.
static void keepSqliteFilesPrivate(const QString &file)
{
    if (file.isEmpty())
        return;  // SQLite's own temporary database
    owner_only_file::create(file);
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        owner_only_file::restrict(file + suffix);
}

static void configureSqlite(QSqlDatabase &db, const ConnectionSettings &settings)
{
    if (settings.sqliteFile != ":memory:") {
        QDir().mkpath(QFileInfo(settings.sqliteFile).absolutePath());
        keepSqliteFilesPrivate(settings.sqliteFile);
    }
    db.setDatabaseName(settings.sqliteFile);
    // Several copies on one file wait for each other instead of failing at once.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=15000");
}

ConnectResult openConnection(const ConnectionSettings &settings, const QString &name)
{
    if (!QSqlDatabase::isDriverAvailable(settings.driver))
        return {false, "The database driver " + settings.driver + " is not installed."};
    QSqlDatabase db = QSqlDatabase::addDatabase(settings.driver, name);
    if (settings.driver == "QSQLITE") {
        configureSqlite(db, settings);
    } else if (settings.driver == "QPSQL") {
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setDatabaseName(settings.dataSource);
    } else {
        // unixODBC takes the data source name alone.
        db.setDatabaseName(settings.dataSource);
    }
    if (!settings.user.isEmpty())
        db.setUserName(settings.user);
    if (!settings.password.isEmpty())
        db.setPassword(settings.password);
    limitServerConnection(db, settings.limits);
    if (const Outcome opened = openLimited(db); !opened)
        return {false, opened.error, opened.cancelled()};
    if (settings.driver == "QSQLITE") {
        QSqlQuery pragma(db);
        pragma.exec("PRAGMA journal_mode=WAL");
        // A ledger row's insert also writes the kept sums (db/kept_totals.h),
        // so it keeps a journal of the pages it changed, one in each of the
        // ledger's many indexes: in memory, not in a file made for every save.
        pragma.exec("PRAGMA temp_store=MEMORY");
    }
    return {true, {}};
}

QSqlDatabase Db_Conn()
{
    return QSqlDatabase::database(kDbConnName, false);
}
