#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Where a benchmark keeps the data it generates, so that later runs use it
// again: on the embedded database, a file under VANTEO_BENCH_DIR (the
// temporary folder when unset); on PostgreSQL when VANTEO_TEST_PG is set
// (scripts/with-postgres), a schema of that server, reached through the driver
// VANTEO_TEST_PG_DRIVER names (ODBC unless QPSQL).
class BenchStore {
public:
    // `name` tells the data apart, its version included (say "ledger_v1_100000").
    explicit BenchStore(const QString &name);

    QSqlDatabase db() const { return QSqlDatabase::database(m_connection, false); }
    bool onPostgres() const { return m_postgres; }
    QString schema() const { return m_schema; }
    QString file() const { return m_file; }
    // The folder of the embedded databases, made when missing.
    static QString folder();

    // Whether an earlier run left the data whole: markMade is its last step.
    bool alreadyMade() const;
    void markMade();
    // Throws away what an interrupted run left, so that the data is made whole
    // or not at all.
    void startAfresh();

private:
    void open();

    QString m_connection;
    QString m_schema;
    QString m_file;
    bool m_postgres = false;
};

// The store of `name`, made by `make` unless an earlier run left it whole;
// one for each name in a process.
const BenchStore &keptStore(const QString &name, void (*make)(const BenchStore &store));

// Inserts rows of the given columns many at a time, through one prepared
// statement: over ODBC each statement is a round trip. The caller holds the
// transaction.
class BatchInsert {
public:
    BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns);
    // One row, its values in the order of the columns.
    void add(const QVariantList &row);
    // Writes what is left; false when any row could not be written.
    bool finish();

private:
    QString statementFor(int rows) const;
    bool write(const QString &statement, const QVariantList &values);

    QSqlDatabase m_db;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement = 1;
    QString m_fullStatement;
    QVariantList m_pending;
    int m_pendingRows = 0;
    bool m_ok = true;
};
