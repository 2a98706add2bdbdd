#include "db/server_call.h"
#include "db/server_watch.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "server_proxy.h"
#include "server_steps.h"
#include "spinning_window.h"
#include "support/program_session.h"
#include "support/stopped_process.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <gtest/gtest.h>

namespace {

// The window's thread as it spins while a call waits, pressing Cancel at a
// set moment of the clock the action started with: as a user who presses it
// just as the answer comes back.
class CancelAtMoment {
public:
    CancelAtMoment(const QElapsedTimer &clock, qint64 atMs) : m_clock(clock), m_atMs(atMs)
    {
        server_call::setWaiter([this](const server_call::Wait &wait) { spin(wait); });
    }
    ~CancelAtMoment()
    {
        server_call::setWaiter({});
        QCoreApplication::processEvents();
    }
    CancelAtMoment(const CancelAtMoment &) = delete;
    CancelAtMoment &operator=(const CancelAtMoment &) = delete;

private:
    void spin(const server_call::Wait &wait)
    {
        QTimer press;
        press.setTimerType(Qt::PreciseTimer);
        press.setSingleShot(true);
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (!m_pressed && wait.cancellable && !wait.done()) {
                m_pressed = true;
                server_watch::cancel(wait.driver);
            }
        });
        press.start(int(std::max<qint64>(0, m_atMs - m_clock.elapsed())));
        QEventLoop loop;
        while (!wait.done())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }

    const QElapsedTimer &m_clock;
    qint64 m_atMs;
    bool m_pressed = false;
};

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

// A read the server works on for `seconds`.
Outcome slowRead(const QSqlDatabase &db, double seconds)
{
    return sql::readValue(db, "SELECT 7 FROM (SELECT pg_sleep(?)) AS slept", {seconds}).outcome();
}

// A save of the counter `code` whose last statement the server works on for `seconds`.
Outcome slowSave(const QSqlDatabase &db, const QString &code, double seconds)
{
    return inWriteTransaction(db, [&] {
        if (Outcome added = sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, 1)", {code}); !added)
            return added;
        return sql::run(db, "SELECT pg_sleep(?)", {seconds});
    });
}

class LongReads : public OnProgramSession {
protected:
    qint64 counters(const QString &code)
    {
        return t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = ?", {code}).toLongLong();
    }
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
    Transaction save(db);
    ASSERT_TRUE(save.started()) << save.error().toStdString();
    ASSERT_TRUE(sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('ASLEEP', 1)").ok);
    Outcome waited;
    {
        // Stops this process while the statement below waits, for longer
        // than the answer and idle times.
        const StoppedWorkstation stopped(4500, 300);
        waited = sql::run(db, "SELECT pg_sleep(1)");
    }
    EXPECT_TRUE(waited.ok) << "the server had answered: " << waited.error.toStdString();
    const Outcome committed = save.commit();
    EXPECT_EQ(committed.error, "THIS WORKSTATION STOPPED IN THE MIDDLE OF THE SAVE FOR MORE THAN 2 SECONDS; THE SERVER "
                               "ENDED IT; NOTHING WAS SAVED ....");
    EXPECT_EQ(counters("ASLEEP"), 0);
}

// Cancel pressed just as a read or a save comes back acts on that call or on
// nothing: the next action's long read or save, begun at once, runs whole. A
// save whose statement came back is stored, one cancelled stores nothing.
TEST_F(LongReads, ACancelPressedAsTheAnswerComesBackStopsNoLaterStatement)
{
    const auto save = [&](const QString &code, double seconds) { return slowSave(db, code, seconds); };
    const auto read = [&](double seconds) { return slowRead(db, seconds); };
    // Around the moment the first action's statement, of 0.3 s, comes back.
    const QList<int> pressedAtMs = {280, 288, 294, 297, 299, 301, 303, 306};
    for (int trial = 0; trial < pressedAtMs.size(); ++trial) {
        const bool pressedOnSave = trial % 2 == 1, nextIsSave = trial / 2 % 2 == 1;
        SCOPED_TRACE(QString("Cancel at %1 ms of a %2, then a %3")
                         .arg(pressedAtMs[trial])
                         .arg(pressedOnSave ? "save" : "read", nextIsSave ? "save" : "read")
                         .toStdString());
        const QString pressedCode = QString("PRESSED%1").arg(trial), nextCode = QString("NEXT%1").arg(trial);
        Outcome first;
        {
            QElapsedTimer clock;
            clock.start();
            const CancelAtMoment window(clock, pressedAtMs[trial]);
            first = pressedOnSave ? save(pressedCode, 0.3) : read(0.3);
            EXPECT_TRUE(first.ok || first.cancelled()) << first.error.toStdString();
        }
        // Back in the window's own loop: the cancelled action is over.
        if (pressedOnSave)
            EXPECT_EQ(counters(pressedCode), first.ok ? 1 : 0);
        SpinningWindow window;
        QElapsedTimer took;
        took.start();
        const Outcome next = nextIsSave ? save(nextCode, 1) : read(1);
        EXPECT_TRUE(next.ok) << "a statement nobody cancelled: " << next.error.toStdString();
        EXPECT_GE(took.elapsed(), 1000);
        if (nextIsSave)
            EXPECT_EQ(counters(nextCode), 1);
    }
}

// A cancel request the server has not taken by the time the call it was
// pressed for came back (the server took no new connection a moment, as when
// loaded or its main process stopped) stops nothing later: the next action's
// save, begun at once, runs whole. Through ODBC the request waits for a
// connection of its own, so it never goes, and the session stays. libpq's own
// request goes at once: the connection is dropped as the next call on it
// begins, the next step opens it again, and the request meets only a server
// process that is gone. A proxy holds the new connections of this test alone.
TEST_F(LongReads, ACancelTheServerHasNotTakenWhenTheCallCameBackStopsNothingLater)
{
    ServerProxy proxy;
    ASSERT_TRUE(proxy.listening());
    const ConnectionThroughProxy program(proxy, session->user(), shortLimits());
    ASSERT_TRUE(program.opened().ok) << program.opened().error.toStdString();
    const QSqlDatabase through = program.db();
    const auto backendPid = [&] { return sql::readValue(through, "SELECT pg_backend_pid()").value().toInt(); };
    const int backend = backendPid();
    const bool requestWent = through.driverName() == QLatin1String("QPSQL");
    proxy.hold();
    {
        QElapsedTimer clock;
        clock.start();
        const CancelAtMoment window(clock, 100);
        const Outcome first = slowRead(through, 0.25);
        EXPECT_TRUE(first.ok) << "the server never took the request: " << first.error.toStdString();
    }
    // The server takes new connections again a little after the next action began.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        proxy.letGo();
    });
    QElapsedTimer took;
    took.start();
    const Outcome next = slowSave(through, "NEXT", 1);
    letGo.join();
    EXPECT_TRUE(next.ok) << "a statement nobody cancelled: " << next.error.toStdString();
    EXPECT_GE(took.elapsed(), 1000);
    EXPECT_EQ(counters("NEXT"), 1);
    if (requestWent)
        EXPECT_TRUE(waitUntilGone(t.db(), backend)) << "the session the request was for is gone";
    EXPECT_EQ(backendPid() == backend, !requestWent);
}
