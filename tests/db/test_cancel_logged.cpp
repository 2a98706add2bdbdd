#include "db/event_log.h"
#include "db/failure.h"
#include "db/sql_reads.h"
#include "server_steps.h"
#include "spinning_window.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The workstation's log in a folder of the test's own while it lives: the
// test programs running beside this one log into the shared one.
class OwnLog {
public:
    OwnLog() : m_before(qgetenv("XDG_DATA_HOME")), m_had(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_folder.path().toLocal8Bit());
    }
    ~OwnLog()
    {
        if (m_had)
            qputenv("XDG_DATA_HOME", m_before);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    OwnLog(const OwnLog &) = delete;
    OwnLog &operator=(const OwnLog &) = delete;

    QString text() const
    {
        QFile log(event_log::path());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_before;
    bool m_had;
};

class CancelLogged : public OnProgramSession {};

} // namespace

// The log says whose doing a cancelled statement was: the user's Cancel is
// logged as the user's, the server's own statement limit as the server's.
TEST_F(CancelLogged, AUsersCancelIsLoggedAsTheUsersAndTheServersAsTheServers)
{
    {
        const OwnLog log;
        SpinningWindow window(600);
        const Outcome read = sql::readValue(db, "SELECT 7 FROM (SELECT pg_sleep(30)) AS slept").outcome();
        EXPECT_TRUE(read.cancelled()) << read.error.toStdString();
        QCoreApplication::processEvents();
        const QString logged = log.text();
        EXPECT_TRUE(logged.contains("The user cancelled the wait for the database server: ")) << logged.toStdString();
        EXPECT_FALSE(logged.contains("The database server cancelled")) << logged.toStdString();
    }
    {
        const OwnLog log;
        ASSERT_TRUE(sql::readValue(db, "SELECT set_config('statement_timeout', '300', false)").isFound());
        const Outcome read = sql::readValue(db, "SELECT 7 FROM (SELECT pg_sleep(30)) AS slept").outcome();
        ASSERT_TRUE(sql::readValue(db, "SELECT set_config('statement_timeout', '0', false)").isFound());
        EXPECT_TRUE(read.error.startsWith(sql::kServerCancelledText)) << read.error.toStdString();
        const QString logged = log.text();
        EXPECT_TRUE(logged.contains("The database server cancelled a statement: ")) << logged.toStdString();
        EXPECT_FALSE(logged.contains("The user cancelled")) << logged.toStdString();
    }
}
