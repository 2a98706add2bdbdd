#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

struct pg_conn;
struct sqlite3;

// The yardsticks the list benchmarks compare with: the same statements read by
// the database engine's own client, without Qt.
namespace raw_engine {

// The SELECTs that `run` made SQLite execute on `db`, in order, each with its
// bound values written into the text, as the engine expands it.
QStringList capturedSelects(const QSqlDatabase &db, const std::function<void()> &run);
// The last of them.
QString capturedSelect(const QSqlDatabase &db, const std::function<void()> &run);

// SQLite's C interface on a database file, opened once for reading, as the
// program keeps its connection open: a round then costs the reads alone.
class Sqlite {
public:
    explicit Sqlite(const QString &file);
    ~Sqlite();
    Sqlite(const Sqlite &) = delete;
    Sqlite &operator=(const Sqlite &) = delete;

    // Runs each statement and reads every column of every row as text; the
    // rows of the last, -1 when one failed.
    int read(const QStringList &selects);

private:
    sqlite3 *m_db = nullptr;
};

// The same on a connection opened for this read alone.
int sqliteRead(const QString &file, const QStringList &selects);

// The program's schema on an in-memory SQLite database of its own, where a
// list's statements are caught (capturedSelects) for a PostgreSQL run.
QSqlDatabase captureDatabase();

// How the same statement reads on PostgreSQL: the program's text comparisons
// there use ILIKE where SQLite's LIKE already ignores case.
QString forPostgres(QString select);

// libpq on the PostgreSQL server scripts/with-postgres started
// (VANTEO_TEST_PG_HOST, _PORT, _DB, _USER), in one schema.
class Libpq {
public:
    explicit Libpq(const QString &schema);
    ~Libpq();
    Libpq(const Libpq &) = delete;
    Libpq &operator=(const Libpq &) = delete;

    // Runs each statement and reads every cell of every row as text; the rows
    // of the last, -1 when one failed.
    int read(const QStringList &selects);

private:
    pg_conn *m_connection = nullptr;
};

// ODBC fetches on the program's own QODBC connection `db`, so through the
// same data source, each statement executed as it is and every cell read as
// wide text; the rows of the last, -1 when one failed. The block-bound fetch
// binds every column and fetches 256 rows a call; the row-by-row fetch, the
// easier yardstick, fetches one row a call and gets each cell apart.
int odbcBlockRead(const QSqlDatabase &db, const QStringList &selects);
int odbcRowRead(const QSqlDatabase &db, const QStringList &selects);

// The PostgreSQL server of the ODBC data source that VANTEO_TEST_PG names, as
// the ODBCINI file describes it; empty when there is none.
struct PostgresServer {
    QString host, port, database, user;
};
PostgresServer postgresServer();

// Runs `select` with psql in `schema` on that server with its output thrown
// away; the seconds psql took, or a negative number when it could not run.
double psqlSeconds(const QString &schema, const QString &select);

} // namespace raw_engine
