/*
 * Keeps benchmark data between runs, each set in an SQLite file or a PostgreSQL schema of its own,
 * and fills tables with many-row INSERTs. A BenchStore opens its connection when constructed, and
 * its data is made only when no mark is found, in the order startAfresh, filling, markMade, which
 * keptStore follows. BatchInsert gathers rows as one flat list of values, sends it whenever a
 * statement is full and sends the remainder in finish.
 */
#include "bench_store.h"
#include "db/connection.h"
#include "db/server_limits.h"
#include "db/sql.h"
#include "db/statement_cache.h"
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <iostream>
#include <map>
#include <memory>

namespace {

// Rows per statement: a thousand bound values or so, well inside every
// engine's limit on parameters.
constexpr int kValuesPerStatement = 1000;

// Over ODBC, VANTEO_TEST_PG is itself the database name handed to the driver; over QPSQL it only
// selects PostgreSQL, and the VANTEO_TEST_PG_* variables say where to connect.
QSqlDatabase openPostgres(const QString &connection)
{
    const bool qpsql = qEnvironmentVariable("VANTEO_TEST_PG_DRIVER") == "QPSQL";
    QSqlDatabase db = QSqlDatabase::addDatabase(qpsql ? "QPSQL" : "QODBC", connection);
    if (qpsql) {
        db.setHostName(qEnvironmentVariable("VANTEO_TEST_PG_HOST", "127.0.0.1"));
        db.setPort(qEnvironmentVariable("VANTEO_TEST_PG_PORT", "5432").toInt());
        db.setDatabaseName(qEnvironmentVariable("VANTEO_TEST_PG_DB", "vanteo"));
        db.setUserName(qEnvironmentVariable("VANTEO_TEST_PG_USER", "postgres"));
    } else {
        db.setDatabaseName(qEnvironmentVariable("VANTEO_TEST_PG"));
    }
    if (!db.open())
        std::cerr << "PostgreSQL: " << db.lastError().text().toStdString() << "\n";
    // Planned as the program's own sessions are, or with
    // VANTEO_BENCH_SERVER_DEFAULTS=1 at the server's own settings.
    else if (const Outcome planned = qEnvironmentVariableIsSet("VANTEO_BENCH_SERVER_DEFAULTS") ? Outcome::done()
                                                                                               : planSessionReads(db);
             !planned)
        std::cerr << "PostgreSQL: " << planned.error.toStdString() << "\n";
    return db;
}

} // namespace

// The name ends up in the connection, the file and the unquoted schema name, so it must be unique
// and a plain identifier: "a_1" gives a_1.db or the schema bench_a_1.
BenchStore::BenchStore(const QString &name)
    : m_connection("bench_" + name), m_postgres(!qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
{
    if (m_postgres)
        m_schema = "bench_" + name;
    else
        m_file = folder() + "/" + name + ".db";
    open();
}

QString BenchStore::folder()
{
    const QString folder = qEnvironmentVariable("VANTEO_BENCH_DIR", QDir::tempPath() + "/vanteo-bench");
    QDir().mkpath(folder);
    return folder;
}

void BenchStore::open()
{
    if (!m_postgres) {
        ConnectionSettings settings;
        settings.sqliteFile = m_file;
        openConnection(settings, m_connection);
        return;
    }
    // With the search path set, statements that name tables without a schema reach this store's
    // own.
    QSqlDatabase db = openPostgres(m_connection);
    QSqlQuery(db).exec("CREATE SCHEMA IF NOT EXISTS " + m_schema);
    // Not prepared: PostgreSQL prepares no SET.
    QSqlQuery(db).exec("SET search_path TO " + m_schema);
}

// A missing table fails the query and so counts as not made, which also covers a run that stopped
// before its mark.
bool BenchStore::alreadyMade() const
{
    QSqlQuery query(db());
    return query.exec("SELECT DATA_MADE FROM BENCH_MADE") && query.next() && query.value(0).toInt() == 1;
}

void BenchStore::markMade()
{
    // Not prepared: PostgreSQL prepares no CREATE, and through Qt's driver the
    // mark was never made, so that every later run made the data again.
    QSqlQuery(db()).exec("CREATE TABLE BENCH_MADE (DATA_MADE INTEGER)");
    sql::run(db(), "INSERT INTO BENCH_MADE (DATA_MADE) VALUES (1)");
}

// On SQLite the connection is removed and opened again, so a handle taken from db() earlier must
// not be used afterwards.
void BenchStore::startAfresh()
{
    if (m_postgres) {
        QSqlQuery(db()).exec("DROP SCHEMA " + m_schema + " CASCADE");
        QSqlQuery(db()).exec("CREATE SCHEMA " + m_schema);
        QSqlQuery(db()).exec("SET search_path TO " + m_schema);
        return;
    }
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    // The -wal and -shm files belong to the old database and must go with it.
    for (const QString &suffix : {"", "-wal", "-shm"})
        QFile::remove(m_file + suffix);
    open();
}

// Eight columns give 1000 / 8 = 125 rows a statement; the columns must not be empty, as their
// count is the divisor.
BatchInsert::BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns),
      m_rowsPerStatement(qMax(1, kValuesPerStatement / int(columns.size()))),
      m_fullStatement(statementFor(m_rowsPerStatement))
{
}

QString BatchInsert::statementFor(int rows) const
{
    const QString one = "(" + QString("?, ").repeated(int(m_columns.size()) - 1) + "?)";
    QStringList all;
    for (int r = 0; r < rows; ++r)
        all << one;
    return "INSERT INTO " + m_table + " (" + m_columns.join(", ") + ") VALUES " + all.join(", ");
}

void BatchInsert::add(const QVariantList &row)
{
    Q_ASSERT(row.size() == m_columns.size());
    m_pending += row;
    if (++m_pendingRows < m_rowsPerStatement)
        return;
    write(m_fullStatement, m_pending);
    m_pending.clear();
    m_pendingRows = 0;
}

bool BatchInsert::finish()
{
    // With 125 rows a statement, 300 rows leave 50 here, which need a shorter statement of their
    // own.
    if (m_pendingRows > 0)
        write(statementFor(m_pendingRows), m_pending);
    m_pending.clear();
    m_pendingRows = 0;
    return m_ok;
}

bool BatchInsert::write(const QString &statement, const QVariantList &values)
{
    // After one failure later batches are dropped, so the error is printed once and finish returns
    // false.
    if (!m_ok)
        return false;
    CachedStatement insert(m_db, statement);
    const Outcome written = insert.exec(values);
    if (!written) {
        std::cerr << "insert into " << m_table.toStdString() << ": " << written.error.toStdString() << "\n";
        m_ok = false;
    }
    return m_ok;
}

// The mark follows whatever make did, as make returns nothing: it must itself stop the run when
// filling fails.
const BenchStore &keptStore(const QString &name, void (*make)(const BenchStore &store))
{
    // Node-based, so that a store handed out stays where it is.
    static std::map<QString, std::unique_ptr<BenchStore>> stores;
    std::unique_ptr<BenchStore> &store = stores[name];
    if (!store) {
        store = std::make_unique<BenchStore>(name);
        if (!store->alreadyMade()) {
            store->startAfresh();
            make(*store);
            store->markMade();
        }
    }
    return *store;
}
