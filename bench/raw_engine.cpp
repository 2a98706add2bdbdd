#include "raw_engine.h"
#include "db/sqlite_rows.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace raw_engine {

namespace {

int keepSelect(unsigned type, void *context, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (expanded) {
        const QString text = QString::fromUtf8(expanded).trimmed();
        if (text.startsWith("SELECT", Qt::CaseInsensitive))
            *static_cast<QString *>(context) = text;
        sqlite3_free(expanded);
    }
    return 0;
}

} // namespace

QString capturedSelect(const QSqlDatabase &db, const std::function<void()> &run)
{
    QString select;
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return select;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, keepSelect, &select);
    run();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return select;
}

int sqliteRead(const QString &file, const QString &select)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt *statement = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(db, select.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        rows = 0;
        const int columns = sqlite3_column_count(statement);
        size_t bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                if (sqlite3_column_text(statement, c))
                    bytes += size_t(sqlite3_column_bytes(statement, c));
            ++rows;
        }
        // The texts are read, not only stepped over.
        static volatile size_t read;
        read = bytes;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

PostgresServer postgresServer()
{
    const QString ini = qEnvironmentVariable("ODBCINI");
    if (ini.isEmpty())
        return {};
    QSettings source(ini, QSettings::IniFormat);
    source.beginGroup(qEnvironmentVariable("VANTEO_TEST_PG", "VANTEO"));
    return {source.value("Servername").toString(), source.value("Port").toString(),
            source.value("Database").toString(), source.value("Username").toString()};
}

double psqlSeconds(const QString &schema, const QString &select)
{
    const PostgresServer server = postgresServer();
    if (server.host.isEmpty())
        return -1;
    const QStringList arguments = {"-X", "-q", "-A", "-t", "-o", "/dev/null",
                                   "-h", server.host, "-p", server.port, "-U", server.user, "-d", server.database,
                                   "-c", "SET search_path TO " + schema, "-c", select};
    QProcess psql;
    QElapsedTimer timer;
    timer.start();
    psql.start("psql", arguments);
    if (!psql.waitForFinished(600000) || psql.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

QString forPostgres(QString select)
{
    return select.replace(" LIKE ", " ILIKE ");
}

} // namespace raw_engine
