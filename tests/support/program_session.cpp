#include "support/program_session.h"
#include "db/sql_reads.h"
#include <QSqlError>
#include <gtest/gtest.h>

ProgramSession::ProgramSession(const TestDatabase &t) : m_t(t), m_name("program_" + t.connectionName())
{
    m_t.exec("CREATE ROLE " + m_t.location() + " LOGIN SUPERUSER");
    m_db = addTestPostgres(m_name, m_t.location());
    if (!m_db.open())
        ADD_FAILURE() << "the program's connection: " << m_db.lastError().text().toStdString();
    const ReadResult<QVariant> schema = sql::readValue(m_db, "SELECT current_schema()");
    EXPECT_TRUE(schema.isFound() && schema.value().toString() == m_t.location()) << "the program sees its schema";
}

ProgramSession::~ProgramSession()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_t.exec("DROP ROLE " + m_t.location());
}

void ProgramSession::end() const
{
    const ReadResult<QVariant> pid = sql::readValue(m_db, "SELECT pg_backend_pid()");
    ASSERT_TRUE(pid.isFound()) << pid.error().toStdString();
    ASSERT_TRUE(m_t.scalar("SELECT pg_terminate_backend(?, 10000)", {pid.value().toInt()}).toBool());
}

void ProgramSession::answers() const
{
    if (sql::readValue(m_db, "SELECT 1").isFailed())
        ASSERT_TRUE(sql::readValue(m_db, "SELECT 1").isFound());
}
