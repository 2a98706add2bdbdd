#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

// The yardsticks the lead benchmarks compare with: the same statement read by
// the database engine's own client, without Qt.
namespace raw_engine {

// The last SELECT that `run` made SQLite execute on `db`, with its bound values
// written into the text, as the engine expands it.
QString capturedSelect(const QSqlDatabase &db, const std::function<void()> &run);

// Runs `select` through SQLite's C interface on the database file and reads
// every column of every row as text; the number of rows.
int sqliteRead(const QString &file, const QString &select);

// The PostgreSQL server of the ODBC data source that VANTEO_TEST_PG names, as
// the ODBCINI file describes it; empty when there is none.
struct PostgresServer {
    QString host, port, database, user;
};
PostgresServer postgresServer();

// Runs `select` with psql in `schema` on that server with its output thrown
// away; the seconds psql took, or a negative number when it could not run.
double psqlSeconds(const QString &schema, const QString &select);

// How the same statement reads on PostgreSQL: the program's text comparisons
// there use ILIKE where SQLite's LIKE already ignores case.
QString forPostgres(QString select);

} // namespace raw_engine
