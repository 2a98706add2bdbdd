/*
 * Catches the SELECTs a piece of code runs and runs them again through the database clients' own
 * interfaces, as a yardstick for the program's reads. A trace on an SQLite connection collects the
 * texts; captureDatabase() offers an in-memory one where the statements are meant for PostgreSQL,
 * and forPostgres() adapts them. The SQLite, libpq and ODBC readers then run a list of statements
 * in order, get the cells as text and answer the row count of the last statement, or -1 on
 * failure. The two ODBC reads share one loop and its buffers and differ only in the fetch they
 * pass to it.
 */
#include "raw_engine.h"
#include "db/schema_steps.h"
#include "db/server_limits.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/sqlite_rows.h"
#include "vanteo/registry_schema.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSqlDriver>
#include <QVariant>
#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>
#include <vector>

namespace raw_engine {

namespace {

// SQLite calls this as a traced statement starts; `context` is the QStringList given to
// sqlite3_trace_v2(). Only texts that begin with SELECT are kept, so a statement that begins with
// WITH is passed over.
int keepSelect(unsigned type, void *context, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    // The expanded text has the bound values written in, so it runs again without binding: `id =
    // ?` with 7 bound becomes `id = 7`. SQLite allocates it, and it must go back through
    // sqlite3_free().
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (expanded) {
        const QString text = QString::fromUtf8(expanded).trimmed();
        if (text.startsWith("SELECT", Qt::CaseInsensitive))
            *static_cast<QStringList *>(context) << text;
        sqlite3_free(expanded);
    }
    return 0;
}

// The texts are read, not only stepped over.
void keepRead(size_t bytes)
{
    // A volatile store may not be optimised away, so the sums that lead to `bytes` have to be
    // worked out.
    static volatile size_t read;
    read = bytes;
}

} // namespace

// The statements come in the order in which they started. Without an SQLite handle `run` is not
// called and the list is empty.
QStringList capturedSelects(const QSqlDatabase &db, const std::function<void()> &run)
{
    QStringList selects;
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return selects;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, keepSelect, &selects);
    run();
    // The trace holds a pointer to the local `selects`, so it must be taken off before this
    // function returns.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return selects;
}

// Answers the last SELECT that `run` starts, or a null string when there was none.
QString capturedSelect(const QSqlDatabase &db, const std::function<void()> &run)
{
    const QStringList selects = capturedSelects(db, run);
    return selects.isEmpty() ? QString() : selects.last();
}

Sqlite::Sqlite(const QString &file)
{
    // Opened read-only, a missing file is an error and is not created. SQLite usually hands out a
    // handle even when opening fails, so it is closed here; the null left behind makes read()
    // answer -1.
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

Sqlite::~Sqlite() { sqlite3_close(m_db); }

int Sqlite::read(const QStringList &selects)
{
    if (!m_db)
        return -1;
    int rows = -1;
    size_t bytes = 0;
    for (const QString &select : selects) {
        sqlite3_stmt *statement = nullptr;
        // Reset for each statement, so the answer is the count of the last one and not a sum:
        // statements of 3 and 50 rows give 50. An empty list gives -1.
        rows = -1;
        if (sqlite3_prepare_v2(m_db, select.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
            rows = 0;
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c)
                    if (sqlite3_column_text(statement, c))
                        bytes += size_t(sqlite3_column_bytes(statement, c));
                ++rows;
            }
        }
        // Also reached when preparing failed: finalizing a null statement does nothing.
        sqlite3_finalize(statement);
        if (rows < 0)
            break;
    }
    keepRead(bytes);
    return rows;
}

int sqliteRead(const QString &file, const QStringList &selects) { return Sqlite(file).read(selects); }

// The schema is built on the first call only. An in-memory database lasts as long as its
// connection, which Qt keeps under this name, so later calls get the same tables.
QSqlDatabase captureDatabase()
{
    static const QString name = [] {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "list_capture");
        db.setDatabaseName(":memory:");
        if (!db.open() || !upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()).ok())
            qFatal("the database that catches the statements could not be made");
        return QString("list_capture");
    }();
    // `false` keeps Qt from opening the connection here; it has been open since it was made.
    return QSqlDatabase::database(name, false);
}

QString forPostgres(QString select)
{
    // SQLite's LIKE ignores the case of ASCII letters by default and PostgreSQL's does not: 'ab%'
    // finds "Abc" there only with ILIKE.
    return select.replace(" LIKE ", " ILIKE ");
}

Libpq::Libpq(const QString &schema)
{
    const QByteArray info = QString("host=%1 port=%2 dbname=%3 user=%4")
                                .arg(qEnvironmentVariable("VANTEO_TEST_PG_HOST", "127.0.0.1"),
                                     qEnvironmentVariable("VANTEO_TEST_PG_PORT", "5432"),
                                     qEnvironmentVariable("VANTEO_TEST_PG_DB", "vanteo"),
                                     qEnvironmentVariable("VANTEO_TEST_PG_USER", "postgres"))
                                .toUtf8();
    m_connection = PQconnectdb(info.constData());
    if (PQstatus(m_connection) != CONNECTION_OK)
        qFatal("libpq: %s", PQerrorMessage(m_connection));
    // The caught statements name their tables without a schema, so the session has to look them up
    // in this one.
    PQclear(PQexec(m_connection, ("SET search_path TO " + schema).toUtf8().constData()));
    // Planned as the program's own sessions are (planSessionReads()), unless
    // the benchmark runs at the server's own settings.
    if (!qEnvironmentVariableIsSet("VANTEO_BENCH_SERVER_DEFAULTS"))
        PQclear(PQexec(m_connection, sessionReadPlan().toUtf8().constData()));
}

Libpq::~Libpq() { PQfinish(m_connection); }

int Libpq::read(const QStringList &selects)
{
    int rows = -1;
    size_t bytes = 0;
    for (const QString &select : selects) {
        // PQexec() returns once the whole result is in the client's memory, so the loops below
        // walk memory and wait for no server.
        PGresult *result = PQexec(m_connection, select.toUtf8().constData());
        // A failed statement gives -1 rows and 0 columns, which skips both loops; its result still
        // has to be cleared.
        rows = PQresultStatus(result) == PGRES_TUPLES_OK ? PQntuples(result) : -1;
        const int columns = rows < 0 ? 0 : PQnfields(result);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (!PQgetisnull(result, r, c))
                    bytes += size_t(PQgetlength(result, r, c)) + (PQgetvalue(result, r, c)[0] != 0);
        PQclear(result);
        if (rows < 0)
            break;
    }
    keepRead(bytes);
    return rows;
}

namespace {

// Rows asked for in one fetch of the block-bound read.
constexpr SQLULEN kBlockRows = 256;
// The widest cell bound, in characters and without the terminator; longer texts arrive cut.
constexpr SQLULEN kLongestText = 512;

// The buffers of the bound columns, kept from one statement to the next so
// that a fetch does not also pay for fresh memory.
struct OdbcBuffers {
    // Column after column, each with kBlockRows cells of its own width.
    std::vector<SQLWCHAR> texts;
    // One length for each cell: row r of column c is at c * kBlockRows + r.
    std::vector<SQLLEN> lengths;
};

bool executed(SQLHSTMT statement, const QString &select)
{
    // utf16() ends in a zero, which SQL_NTS relies on. The cast needs an SQLWCHAR of 16 bits, as
    // QString's characters are.
    return SQL_SUCCEEDED(
        SQLExecDirectW(statement, const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(select.utf16())), SQL_NTS));
}

// Fetches every row of the statement under way, handing each fetch's rows to
// `fetched`; the rows, or -1 when a fetch failed.
template <typename Fetched>
int fetchAll(SQLHSTMT statement, Fetched fetched)
{
    int rows = 0;
    for (;;) {
        const SQLRETURN got = SQLFetch(statement);
        if (got == SQL_NO_DATA)
            return rows;
        // SQL_SUCCESS_WITH_INFO counts as success, so a text cut to its buffer does not end the
        // read.
        if (!SQL_SUCCEEDED(got))
            return -1;
        const int more = fetched();
        if (more < 0)
            return -1;
        rows += more;
    }
}

// One statement's rows fetched in blocks, every column bound as wide text; -1 when it failed.
int blockFetch(SQLHSTMT statement, const QString &select, OdbcBuffers &buffers, size_t &bytes)
{
    if (!executed(statement, select))
        return -1;
    SQLSMALLINT count = 0;
    SQLNumResultCols(statement, &count);
    std::vector<SQLULEN> characters(static_cast<size_t>(count));
    size_t total = 0;
    for (SQLSMALLINT c = 0; c < count; ++c) {
        SQLSMALLINT type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeColW(statement, SQLUSMALLINT(c + 1), nullptr, 0, nullptr, &type, &size, &digits, &nullable);
        // Sizes of 10, 100 and 2000 become 40, 100 and 512, and an unknown size, told as 0,
        // becomes 512. The floor of 40 leaves numbers room for the sign and point that their
        // column size does not count.
        characters[size_t(c)] = (size == 0 || size > kLongestText) ? kLongestText : qMax<SQLULEN>(size, 40);
        // One more character a cell for the terminator: a column of 40 takes 41 * 256 = 10496
        // characters, and the next column starts there.
        total += size_t(characters[size_t(c)] + 1) * kBlockRows;
    }
    // The buffers grow before any column is bound, because a resize can move the memory the driver
    // writes to. They are never made smaller.
    if (buffers.texts.size() < total)
        buffers.texts.resize(total);
    if (buffers.lengths.size() < size_t(count) * kBlockRows)
        buffers.lengths.resize(size_t(count) * kBlockRows);
    SQLULEN fetched = 0;
    SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(kBlockRows), 0);
    // The driver writes here how many rows each fetch brought, as the last block is mostly short:
    // 600 rows come as 256, 256 and 88.
    SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    size_t at = 0;
    for (SQLSMALLINT c = 0; c < count; ++c) {
        const SQLLEN width = SQLLEN((characters[size_t(c)] + 1) * sizeof(SQLWCHAR));
        SQLBindCol(statement, SQLUSMALLINT(c + 1), SQL_C_WCHAR, buffers.texts.data() + at, width,
                   buffers.lengths.data() + size_t(c) * kBlockRows);
        at += size_t(characters[size_t(c)] + 1) * kBlockRows;
    }
    const int rows = fetchAll(statement, [&] {
        for (size_t c = 0; c < size_t(count); ++c)
            for (SQLULEN r = 0; r < fetched; ++r)
                if (const SQLLEN length = buffers.lengths[c * kBlockRows + r]; length > 0)
                    bytes += size_t(length);
        return int(fetched);
    });
    // Closing the cursor lets the same handle run the next statement; unbinding drops the pointers
    // into the buffers, which that statement may resize.
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeStmt(statement, SQL_UNBIND);
    return rows;
}

// One statement's rows fetched one a call, each cell got apart as wide text; -1 when it failed.
int rowFetch(SQLHSTMT statement, const QString &select, OdbcBuffers &buffers, size_t &bytes)
{
    if (!executed(statement, select))
        return -1;
    SQLSMALLINT count = 0;
    SQLNumResultCols(statement, &count);
    // Only a lower bound: the buffers are shared with the block fetch and may already be larger,
    // so SQLGetData() is told their actual size in bytes.
    if (buffers.texts.size() < kLongestText + 1)
        buffers.texts.resize(kLongestText + 1);
    const int rows = fetchAll(statement, [&] {
        for (SQLSMALLINT c = 0; c < count; ++c) {
            SQLLEN length = 0;
            if (!SQL_SUCCEEDED(SQLGetData(statement, SQLUSMALLINT(c + 1), SQL_C_WCHAR, buffers.texts.data(),
                                          SQLLEN(buffers.texts.size() * sizeof(SQLWCHAR)), &length)))
                return -1;
            if (length > 0)
                bytes += size_t(length);
        }
        return 1;
    });
    SQLFreeStmt(statement, SQL_CLOSE);
    return rows;
}

using OdbcFetch = int (*)(SQLHSTMT, const QString &, OdbcBuffers &, size_t &);

int odbcRead(const QSqlDatabase &db, const QStringList &selects, OdbcFetch fetch)
{
    // Qt hands out the ODBC connection as a `void*` inside the variant. Any other type is refused,
    // since the cast below would misread it.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "void*") != 0)
        return -1;
    SQLHDBC connection = *static_cast<SQLHDBC const *>(handle.constData());
    // A new handle for each call starts at one row a fetch, so a block size set by an earlier call
    // does not reach rowFetch().
    SQLHSTMT statement = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement)))
        return -1;
    // Static, so that later rounds reuse the memory; calls must therefore not overlap.
    static OdbcBuffers buffers;
    int rows = -1;
    size_t bytes = 0;
    for (const QString &select : selects)
        if ((rows = fetch(statement, select, buffers, bytes)) < 0)
            break;
    // Only the statement is freed: the connection belongs to Qt's driver.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    keepRead(bytes);
    return rows;
}

} // namespace

int odbcBlockRead(const QSqlDatabase &db, const QStringList &selects) { return odbcRead(db, selects, blockFetch); }

int odbcRowRead(const QSqlDatabase &db, const QStringList &selects) { return odbcRead(db, selects, rowFetch); }

// Reads the server from the section of the ODBCINI file that VANTEO_TEST_PG names, or VANTEO when
// that is unset. Without ODBCINI all fields are empty, which psqlSeconds() takes as no server.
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

// The wall-clock seconds include psql's start and its connection, not the statement alone. Answers
// -1 without a server, when psql fails, or when it runs beyond ten minutes.
double psqlSeconds(const QString &schema, const QString &select)
{
    const PostgresServer server = postgresServer();
    if (server.host.isEmpty())
        return -1;
    // Both -c commands run in one session, in order, so the search path holds for the select. The
    // rows are formatted but go to /dev/null, and -X keeps a user's psqlrc from changing the run.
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

} // namespace raw_engine
