#pragma once
#include "db/schema.h"
#include "db/server_limits.h"
#include <QSqlDatabase>
#include <QString>

// A fresh database for one test: a temporary SQLite file by default; on
// PostgreSQL (when VANTEO_TEST_PG names it: an ODBC data source, or a database
// reached through QPSQL, test_database.cpp) a schema of its own that is
// dropped afterwards. The whole program's schema is created in it.
class TestDatabase {
public:
    explicit TestDatabase(bool createSchema = true);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QSqlDatabase db() const;
    QString connectionName() const { return m_name; }
    bool onPostgres() const { return m_postgres; }
    // A second connection to the same database (another workstation).
    QSqlDatabase openPeer(const QString &name) const;
    // For SQLite: the file; for PostgreSQL: the schema name.
    QString location() const { return m_location; }

    // Runs a statement and fails the test on error.
    void exec(const QString &statement, const QVariantList &values = {}) const;
    QVariant scalar(const QString &statement, const QVariantList &values = {}) const;

    // Renames a table out of the way, so that every statement on it fails as
    // on a damaged or unreachable table; restoreTable brings it back whole.
    void hideTable(const QString &table) const;
    void restoreTable(const QString &table) const;

private:
    QString m_name;
    QString m_location;
    bool m_postgres = false;
    QString m_tempDir;
};

// Opens a connection for a child process, from what TestDatabase::location gave;
// on PostgreSQL as `user` when one is given.
QSqlDatabase openTestConnection(const QString &name, const QString &location, bool postgres,
                                const QString &user = {});

// A connection to the PostgreSQL server of the tests, not yet opened, with
// the program's limits on its waits (its defaults unless told others): open
// it with openLimited (db/server_limits.h).
QSqlDatabase addTestPostgres(const QString &name, const QString &user = {}, const ServerLimits &limits = {});
