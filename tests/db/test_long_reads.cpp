#include "db/server_call.h"
#include "db/server_watch.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "server_steps.h"
#include "spinning_window.h"
#include "support/program_session.h"
#include "support/stopped_process.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The read paths a long list or a record takes, each given a statement the
// server works on for `seconds`.
struct ReadPath {
    const char *name;
    std::function<Outcome(const QSqlDatabase &, double seconds)> read;
};

QList<ReadPath> readPaths()
{
    return {
        {"a record's read",
         [](const QSqlDatabase &db, double seconds) {
             const auto read = sql::readValue(db, "SELECT 7 FROM (SELECT pg_sleep(?)) AS slept", {seconds});
             if (read.isFound() && read.value().toInt() != 7)
                 return Outcome::failed("the read answered " + read.value().toString());
             return read.outcome();
         }},
        {"a long list's own reader",
         [](const QSqlDatabase &db, double seconds) {
             return readThroughCursor(db, "SELECT 7 FROM (SELECT pg_sleep(?)) AS slept", {seconds});
         }},
    };
}

class LongReads : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to wait on";
        session.emplace(t, shortLimits());
        db = session->db();
    }
    void TearDown() override
    {
        db = QSqlDatabase();
        session.reset();
    }

    qint64 counters(const QString &code)
    {
        return t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = ?", {code}).toLongLong();
    }

    TestDatabase t;
    std::optional<ProgramSession> session;
    QSqlDatabase db;
};

} // namespace

// A read the server works on for twice the answer time runs to its end: the
// server says on a connection of its own that it is working on it. The
// window's thread answers all the while.
TEST_F(LongReads, AReadTheServerWorksOnPastTheAnswerTimeRunsToItsEnd)
{
    SpinningWindow window;
    for (const ReadPath &path : readPaths()) {
        SCOPED_TRACE(path.name);
        QElapsedTimer took;
        took.start();
        window.restart();
        const Outcome read = path.read(db, 4.5);
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_GE(took.elapsed(), 4500);
        EXPECT_FALSE(server_watch::wasCut(db.driver()));
        EXPECT_LT(window.longestGapMs(), 200) << "the window's thread stalled";
    }
    EXPECT_GE(window.waits(), 2);
}

// A save keeps its bound: a statement inside a transaction that has not come
// back within the answer time is cut, and nothing of the save is stored.
TEST_F(LongReads, ASaveStillWaitsNoLongerThanTheAnswerTime)
{
    SpinningWindow window;
    QElapsedTimer took;
    took.start();
    const Outcome saved = inWriteTransaction(db, [&] {
        if (Outcome added = sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('SLOW', 1)"); !added)
            return added;
        return sql::run(db, "SELECT pg_sleep(6)");
    });
    expectToldLost(saved);
    EXPECT_TRUE(saved.error.endsWith("The database server did not answer within 2 seconds.")) << saved.error.toStdString();
    EXPECT_LT(took.elapsed(), 3500);
    EXPECT_LT(window.longestGapMs(), 200) << "the window's thread stalled";
    EXPECT_EQ(counters("SLOW"), 0);
}

// Cancel ends a long read within a second: the server stops the statement,
// the connection stays, the action's further steps are refused, and once the
// window's thread is back in its own loop the next action reads again.
TEST_F(LongReads, CancelEndsALongReadWithinASecondAndTheNextActionReads)
{
    for (const ReadPath &path : readPaths()) {
        SCOPED_TRACE(path.name);
        SpinningWindow window(600);
        QElapsedTimer took;
        took.start();
        const Outcome read = path.read(db, 30);
        EXPECT_TRUE(read.cancelled()) << read.error.toStdString();
        EXPECT_EQ(read.error, sql::kCancelledText);
        EXPECT_GE(window.cancelToEndMs(), 0);
        EXPECT_LT(window.cancelToEndMs(), 1000);
        EXPECT_LT(took.elapsed(), 2500);
        EXPECT_FALSE(server_watch::wasCut(db.driver())) << "the server cancelled it: nothing to cut";
        EXPECT_TRUE(sql::readValue(db, "SELECT 1").outcome().cancelled()) << "a later step of the same action";
        QCoreApplication::processEvents();
        const Outcome next = sql::readValue(db, "SELECT 1").outcome();
        EXPECT_TRUE(next.ok) << next.error.toStdString();
    }
}

// A save cancelled while it waits stores nothing.
TEST_F(LongReads, ACancelledSaveStoresNothing)
{
    SpinningWindow window(600);
    const Outcome saved = inWriteTransaction(db, [&] {
        if (Outcome added = sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('CANCELLED', 1)"); !added)
            return added;
        return sql::run(db, "SELECT pg_sleep(1.8)");
    });
    EXPECT_TRUE(saved.cancelled()) << saved.error.toStdString();
    EXPECT_LT(window.cancelToEndMs(), 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(counters("CANCELLED"), 0);
}

// A read whose server process stopped: the server says it is not working on
// the read, and it is told within the answer time, the window's thread
// answering all the while; a Cancel pressed on such a wait cuts it within a
// second. Either way the next step works once the process runs again.
TEST_F(LongReads, AReadOnAStoppedServerProcessIsToldInTimeAndCancelCutsIt)
{
    if (!mayStop(session->backendPid()))
        GTEST_SKIP() << "this user may not stop the server's processes";
    for (const int cancelAfter : {-1, 600}) {
        SCOPED_TRACE(cancelAfter < 0 ? "waited for" : "cancelled");
        SpinningWindow window(cancelAfter);
        const int pid = session->backendPid();
        Outcome told;
        QElapsedTimer took;
        {
            StoppedProcess stopped(pid);
            took.start();
            window.restart();
            told = sql::readValue(db, "SELECT 1").outcome();
        }
        if (cancelAfter < 0) {
            expectToldLost(told);
            EXPECT_LT(took.elapsed(), 3500);
        } else {
            EXPECT_TRUE(told.cancelled()) << told.error.toStdString();
            EXPECT_LT(window.cancelToEndMs(), 1500);
        }
        EXPECT_LT(window.longestGapMs(), 200) << "the window's thread stalled";
        QCoreApplication::processEvents();
        ASSERT_TRUE(waitUntilGone(t.db(), pid));
        const Outcome next = sql::readValue(db, "SELECT 1").outcome();
        EXPECT_TRUE(next.ok) << next.error.toStdString();
    }
}

// This workstation itself stopped (a laptop asleep) while a statement of a
// save waited: it is told on waking that the server ended the save, not that
// the server did not answer.
TEST_F(LongReads, AWorkstationStoppedInsideASaveIsToldSoOnWaking)
{
    const QString me = QString::number(::getpid());
    Transaction save(db);
    ASSERT_TRUE(save.started()) << save.error().toStdString();
    ASSERT_TRUE(sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('ASLEEP', 1)").ok);
    // Stops this process while the statement below waits, for longer than
    // the answer and idle times.
    ASSERT_TRUE(QProcess::startDetached("sh", {"-c", "sleep 0.3; kill -STOP " + me + "; sleep 4.5; kill -CONT " + me}));
    const Outcome waited = sql::run(db, "SELECT pg_sleep(1)");
    EXPECT_TRUE(waited.ok) << "the server had answered: " << waited.error.toStdString();
    const Outcome committed = save.commit();
    EXPECT_EQ(committed.error, "THIS WORKSTATION STOPPED IN THE MIDDLE OF THE SAVE FOR MORE THAN 2 SECONDS; THE SERVER "
                               "ENDED IT; NOTHING WAS SAVED ....");
    EXPECT_EQ(counters("ASLEEP"), 0);
}
