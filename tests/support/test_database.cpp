#include "support/test_database.h"
#include "vanteo/registry_schema.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

// Through the ODBC data source named by VANTEO_TEST_PG, or with
// VANTEO_TEST_PG_DRIVER=QPSQL straight to the server (scripts/with-postgres
// sets both up). Another user than the server's own may be given.
QSqlDatabase addTestPostgres(const QString &name, const QString &user, const ServerLimits &limits)
{
    const QString driver = qEnvironmentVariable("VANTEO_TEST_PG_DRIVER", "QODBC");
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    if (driver == "QPSQL") {
        db.setHostName(qEnvironmentVariable("VANTEO_TEST_PG_HOST", "127.0.0.1"));
        db.setPort(qEnvironmentVariable("VANTEO_TEST_PG_PORT", "5432").toInt());
        db.setDatabaseName(qEnvironmentVariable("VANTEO_TEST_PG_DB", "vanteo"));
        db.setUserName(user.isEmpty() ? qEnvironmentVariable("VANTEO_TEST_PG_USER", "postgres") : user);
    } else {
        db.setDatabaseName(qEnvironmentVariable("VANTEO_TEST_PG"));
        if (!user.isEmpty())
            db.setUserName(user);
    }
    limitServerConnection(db, limits);
    return db;
}

namespace {

QString uniqueSuffix()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
}

bool usePostgres()
{
    return !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG");
}

QSqlDatabase openPostgres(const QString &name, const QString &schema, const QString &user)
{
    QSqlDatabase db = addTestPostgres(name, user);
    if (!openLimited(db))
        return db;
    QSqlQuery query(db);
    query.exec("SET search_path TO " + schema);
    // The notices of DROP ... CASCADE would fill the test logs.
    query.exec("SET client_min_messages TO warning");
    return db;
}

// The whole schema built once per run of a test program, in a file of its own
// that every later embedded test database starts as a copy of: building the
// schema takes longer than most tests. Empty when it could not be built (each
// test then builds its own and reports why).
QString schemaTemplateFile()
{
    static QTemporaryDir folder;
    static QString made;
    static bool tried = false;
    if (tried)
        return made;
    tried = true;
    if (!folder.isValid())
        return made;
    const QString location = folder.filePath("schema.db");
    const QString name = "test_schema_template";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(location);
        if (db.open() && upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()).ok())
            made = location;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

// Starts a test's embedded database as a copy of the built schema; false when
// it must build the schema itself.
bool copySchemaTemplate(const QString &location)
{
    const QString made = schemaTemplateFile();
    return !made.isEmpty() && QFile::copy(made, location);
}

} // namespace

QSqlDatabase openTestConnection(const QString &name, const QString &location, bool postgres, const QString &user)
{
    if (postgres)
        return openPostgres(name, location, user);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(location);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=15000");
    db.open();
    return db;
}

TestDatabase::TestDatabase(bool createSchema)
{
    m_name = "test_" + uniqueSuffix();
    m_postgres = usePostgres();
    if (m_postgres) {
        m_location = "t_" + uniqueSuffix().toLower();
        QSqlDatabase admin = addTestPostgres(m_name + "_setup");
        if (!admin.open())
            ADD_FAILURE() << "PostgreSQL data source: " << admin.lastError().text().toStdString();
        QSqlQuery(admin).exec("SET client_min_messages TO warning");
        QSqlQuery(admin).exec("CREATE SCHEMA " + m_location);
        admin.close();
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name + "_setup");
    } else {
        // A temporary file, so that a second connection or process can share it.
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        m_tempDir = dir.path();
        m_location = m_tempDir + "/test.db";
    }
    const bool copied = createSchema && !m_postgres && copySchemaTemplate(m_location);
    QSqlDatabase database = openTestConnection(m_name, m_location, m_postgres);
    if (!database.isOpen())
        ADD_FAILURE() << "test database: " << database.lastError().text().toStdString();
    if (!m_postgres)
        QSqlQuery(database).exec("PRAGMA journal_mode=WAL");
    if (createSchema && !copied) {
        const SchemaCheck made = upgradeSchema(database, buildSchema(), kSchemaVersion, schemaSteps());
        if (!made.ok())
            ADD_FAILURE() << "schema: " << schemaCheckMessage(made).toStdString();
    }
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_name, false);
        if (m_postgres && database.isOpen())
            QSqlQuery(database).exec("DROP SCHEMA " + m_location + " CASCADE");
        database.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    if (!m_tempDir.isEmpty())
        QDir(m_tempDir).removeRecursively();
}

QSqlDatabase TestDatabase::db() const
{
    return QSqlDatabase::database(m_name, false);
}

QSqlDatabase TestDatabase::openPeer(const QString &name) const
{
    return openTestConnection(name, m_location, m_postgres);
}

void TestDatabase::exec(const QString &statement, const QVariantList &values) const
{
    // A statement without values may define tables, which PostgreSQL refuses to prepare.
    const Outcome result = values.isEmpty() ? runDdl(db(), statement) : sql::run(db(), statement, values);
    ASSERT_TRUE(result.ok) << statement.toStdString() << ": " << result.error.toStdString();
}

void TestDatabase::hideTable(const QString &table) const
{
    exec("ALTER TABLE " + table + " RENAME TO " + table + "_HIDDEN");
}

void TestDatabase::restoreTable(const QString &table) const
{
    exec("ALTER TABLE " + table + "_HIDDEN RENAME TO " + table);
}

QVariant TestDatabase::scalar(const QString &statement, const QVariantList &values) const
{
    Outcome outcome;
    QVariant value = sql::scalar(db(), statement, values, &outcome);
    EXPECT_TRUE(outcome.ok) << statement.toStdString() << ": " << outcome.error.toStdString();
    return value;
}
