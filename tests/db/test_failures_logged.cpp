#include "db/event_log.h"
#include "db/failure.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "server_proxy.h"
#include "server_steps.h"
#include "spinning_window.h"
#include "support/stopped_process.h"
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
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

// A session may idle in a transaction for a second; the workstation stops
// for longer (test_stopped_workstation.cpp says why these figures).
ServerLimits idleLimits()
{
    ServerLimits limits = shortLimits();
    limits.answerSeconds = 3;
    limits.idleTransactionSeconds = 1;
    return limits;
}

class FailuresLogged : public OnProgramSession {
protected:
    FailuresLogged() : OnProgramSession(idleLimits()) {}
};

// One failure the program tells in its own words, and what its log line
// must say: why it was told, and what the user read.
struct LoggedCase {
    const char *name;
    std::function<Outcome()> step;
    QStringList logged;     // each in the one line that tells the failure
    QStringList notLogged;  // in no line
};

// The lines of the log that say what a user was told.
QStringList toldLines(const QString &log)
{
    QStringList lines;
    for (const QString &line : log.split('\n'))
        if (line.contains(QLatin1String(" Told: ")))
            lines << line;
    return lines;
}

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

// The log tells, beside the driver's words, why the user was told what he
// was told, and what that was, in one line a failure: a save the server
// ended because this workstation stopped in it past the idle limit names
// that reason, not a lost server as the driver's words would; a save that
// waited out another workstation's lock is logged once, when it is told
// BUSY, with the server's words for the lock; a session an administrator
// ended is a lost server, with the cause the user read; an open the program
// cut at its limit says so, not that the server was lost.
TEST_F(FailuresLogged, EachFailureToldIsLoggedWithWhyAndWhatTheUserRead)
{
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('HELD', 1)");
    const QList<LoggedCase> cases = {
        {"a save stopped past the idle limit",
         [this] {
             return inTransaction(db, [this] {
                 if (Outcome added = sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('SAVE1', 1)"); !added)
                     return added;
                 { const StoppedWorkstation stopped(1800); }
                 return sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('SAVE2', 1)");
             });
         },
         {"The database server ended the session of a save: this workstation stopped in the middle of it for "
          "longer than the server lets a session idle in a transaction (1 seconds)",
          "Told: THIS WORKSTATION STOPPED IN THE MIDDLE OF THE SAVE FOR MORE THAN 1 SECONDS; THE SERVER ENDED IT; "
          "NOTHING WAS SAVED ...."},
         {"The database server could not be reached"}},
        {"a save that waited out another workstation's lock",
         [this] {
             Transaction holder(t.db());
             if (!holder.started())
                 return holder.failure();
             if (Outcome held = sql::run(t.db(), "UPDATE MST_COUNTER SET COUNTER = 2 WHERE CODE = 'HELD'"); !held)
                 return held;
             return inWriteTransaction(
                 db, [this] { return sql::run(db, "UPDATE MST_COUNTER SET COUNTER = 3 WHERE CODE = 'HELD'"); }, 1500);
         },
         {"Another workstation held what this save needed past the lock limit, tried again for",
          "lock timeout", QString("Told: ") + sql::kBusyText},
         {}},
        {"a session an administrator ended",
         [this] {
             session->end();
             return sql::readValue(db, "SELECT 1").outcome();
         },
         {"The database server could not be reached: ",
          QString("Told: ") + sql::kServerLostText +
              " / The database server ended the connection: it was restarted or stopped."},
         {}},
        {"an open the program cut, the server frozen just after the login",
         [this] {
             ServerLimits limits = idleLimits();
             limits.connectSeconds = 2;
             ServerProxy proxy;
             proxy.freezeAfterLogin(1, 9000);
             const ConnectionThroughProxy through(proxy, session->user(), limits);
             proxy.thaw();
             return through.opened();
         },
         {"The database server had not let the connection open within 2 seconds, and the program cut it: ",
          QString("Told: ") + sql::kServerLostText + " / The database server could not be reached in time."},
         {"The database server could not be reached: "}},
    };
    for (const LoggedCase &c : cases) {
        SCOPED_TRACE(c.name);
        const OwnLog log;
        const Outcome told = c.step();
        EXPECT_FALSE(told.ok);
        const QStringList lines = toldLines(log.text());
        ASSERT_EQ(lines.size(), 1) << log.text().toStdString();
        for (const QString &words : c.logged)
            EXPECT_TRUE(lines[0].contains(words)) << words.toStdString() << "\n" << lines[0].toStdString();
        for (const QString &words : c.notLogged)
            EXPECT_FALSE(log.text().contains(words)) << words.toStdString() << "\n" << log.text().toStdString();
        EXPECT_TRUE(lines[0].endsWith(told.error.split("\r\n").join(" / "))) << lines[0].toStdString();
        const Outcome next = sql::readValue(db, "SELECT 1").outcome();
        EXPECT_TRUE(next.ok) << next.error.toStdString();
    }
}
