/*
 * Holds one connection under a role of its own and breaks or restores it through the test's other
 * connection, m_t. Both end() and down() first make the connection answer, then find its server
 * process and terminate it.
 */
#include "support/program_session.h"
#include "db/sql_reads.h"
#include <QDeadlineTimer>
#include <QSqlError>
#include <QThread>
#include <gtest/gtest.h>

ProgramSession::ProgramSession(const TestDatabase &t, const ServerLimits &limits)
    : m_t(t), m_name("program_" + t.connectionName())
{
    // The role must exist before the connection below can log in as it.
    m_t.exec("CREATE ROLE " + m_t.location() + " LOGIN SUPERUSER");
    m_db = addTestPostgres(m_name, m_t.location(), limits);
    if (const Outcome opened = openLimited(m_db); !opened)
        ADD_FAILURE() << "the program's connection: " << opened.error.toStdString();
    const ReadResult<QVariant> schema = sql::readValue(m_db, "SELECT current_schema()");
    EXPECT_TRUE(schema.isFound() && schema.value().toString() == m_t.location()) << "the program sees its schema";
}

ProgramSession::~ProgramSession()
{
    m_db.close();
    // This member is itself a handle to the connection and must let go before removeDatabase.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_t.exec("DROP ROLE " + m_t.location());
}

int ProgramSession::backendPid() const
{
    const ReadResult<QVariant> pid = sql::readValue(m_db, "SELECT pg_backend_pid()");
    EXPECT_TRUE(pid.isFound()) << pid.error().toStdString();
    return pid.isFound() ? pid.value().toInt() : 0;
}

void ProgramSession::terminate(int backend) const
{
    ASSERT_NE(backend, 0);
    // The server waits up to 10000 ms and answers true only once the process is gone.
    ASSERT_TRUE(m_t.scalar("SELECT pg_terminate_backend(?, 10000)", {backend}).toBool());
}

void ProgramSession::end() const
{
    // An earlier loss is mended first, so that backendPid() asks a live session.
    answers();
    terminate(backendPid());
}

void ProgramSession::down() const
{
    answers();
    const int session = backendPid();
    // Login is withdrawn before the session ends, or a reopen could slip in between. NOLOGIN
    // leaves the running session alone, hence the terminate.
    m_t.exec("ALTER ROLE " + m_t.location() + " NOLOGIN");
    terminate(session);
}

void ProgramSession::up() const
{
    m_t.exec("ALTER ROLE " + m_t.location() + " LOGIN");
    answers();
}

// A reopen that waited on a loaded server pauses the reopens after it for a
// few seconds (ServerLimits::reopenPauseMs): the connection is asked again
// until that pause is over.
void ProgramSession::answers() const
{
    QDeadlineTimer deadline(ServerLimits().reopenPauseMs + 5000);
    ReadResult<QVariant> answered = sql::readValue(m_db, "SELECT 1");
    while (answered.isFailed() && !deadline.hasExpired()) {
        QThread::msleep(100);
        answered = sql::readValue(m_db, "SELECT 1");
    }
    ASSERT_TRUE(answered.isFound()) << answered.error().toStdString();
}
