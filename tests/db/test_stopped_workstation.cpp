#include "db/failure.h"
#include "db/server_limits.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "server_steps.h"
#include "support/program_session.h"
#include "support/stopped_process.h"
#include "support/test_database.h"
#include <functional>
#include <optional>
#include <string>
#include <gtest/gtest.h>

namespace {

// A session may idle in a transaction for a second. A stop of 1.8 s outlasts
// that, yet is too short for the watch to take it for a sleep: the program
// knows of it only from the server's words, when they reach it, and from the
// transaction's age. The answer time is longer than the stop, so that no wait
// is cut for it.
ServerLimits stopLimits()
{
    ServerLimits limits = shortLimits();
    limits.answerSeconds = 3;
    limits.idleTransactionSeconds = 1;
    return limits;
}

constexpr int kStopMs = 1800;

const char *const kStoppedText =
    "THIS WORKSTATION STOPPED IN THE MIDDLE OF THE SAVE FOR MORE THAN 1 SECONDS; THE SERVER ENDED IT; NOTHING WAS "
    "SAVED ....";

class StoppedWorkstations : public OnProgramSession {
protected:
    StoppedWorkstations() : OnProgramSession(stopLimits()) {}

    Outcome add(const QString &code)
    {
        return sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, 1)", {code});
    }
    qint64 saved() { return t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE LIKE 'SAVE%'").toLongLong(); }

    // One save: a row added, then the rest of the save as `rest` makes it.
    Outcome save(const std::function<Outcome(Transaction &)> &rest)
    {
        Transaction save(db);
        if (!save.started())
            return save.failure();
        if (Outcome added = add("SAVE1"); !added)
            return added;
        return rest(save);
    }
};

struct SaveCase {
    const char *name;
    std::function<Outcome()> save;
    const char *words;  // what the user reads first
    const char *cause;  // the line below them; null: none
};

} // namespace

// A workstation stopped in the middle of a save longer than the server lets
// a session idle in a transaction is told so, whichever words the driver gave
// for the session the server ended: while a statement waited (the server's
// words then come with the statement's answer, and the client library takes
// them for a notice), between two statements, just before the commit, while
// the transaction began (the server began it before the workstation read
// so; when this user may stop the server's processes). A session the server
// ended for another reason (here an administrator) is told that, however old
// its transaction. Nothing is stored, and the next step works on a
// connection opened anew.
TEST_F(StoppedWorkstations, AreToldSoEveryTimeWhateverTheDriverSaid)
{
    QList<SaveCase> cases = {
        {"stopped while a statement waits",
         [this] {
             return save([this](Transaction &save) {
                 const StoppedWorkstation stopped(kStopMs, 200);
                 if (Outcome waited = sql::run(db, "SELECT pg_sleep(0.5)"); !waited)
                     return waited;
                 return save.commit();
             });
         },
         kStoppedText, nullptr},
        {"stopped between two statements",
         [this] {
             return save([this](Transaction &save) {
                 { const StoppedWorkstation stopped(kStopMs); }
                 if (Outcome added = add("SAVE2"); !added)
                     return added;
                 return save.commit();
             });
         },
         kStoppedText, nullptr},
        {"stopped just before the commit",
         [this] {
             return save([](Transaction &save) {
                 { const StoppedWorkstation stopped(kStopMs); }
                 return save.commit();
             });
         },
         kStoppedText, nullptr},
        {"ended by an administrator in a save older than the idle limit",
         [this] {
             return save([this](Transaction &save) {
                 if (Outcome busy = sql::run(db, "SELECT pg_sleep(1.2)"); !busy)
                     return busy;
                 if (Outcome ended = sql::run(db, "SELECT pg_terminate_backend(pg_backend_pid())"); !ended)
                     return ended;
                 return save.commit();
             });
         },
         sql::kServerLostText, "The database server ended the connection: it was restarted or stopped."},
    };
    // The server's process takes the transaction's beginning only once this
    // workstation is stopped: it begins the transaction, and ends the session
    // idle in it, before the workstation reads that it began.
    if (mayStop(session->backendPid()))
        cases.append({"stopped while the transaction begins",
                      [this] {
                          const int backend = session->backendPid();
                          const StoppedProcess server(backend);
                          const StoppedWorkstation stopped(kStopMs, 50);
                          const ResumedLater resumed(backend, 250);
                          return save([](Transaction &save) { return save.commit(); });
                      },
                      kStoppedText, nullptr});
    for (int round = 0; round < 3; ++round) {
        for (const SaveCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            const Outcome told = c.save();
            EXPECT_TRUE(told.serverLost()) << told.error.toStdString();
            const QString words = c.cause ? QString(c.words) + "\r\n" + c.cause : QString(c.words);
            EXPECT_EQ(told.error.toStdString(), words.toStdString());
            EXPECT_EQ(saved(), 0);
            const Outcome next = sql::readValue(db, "SELECT 1").outcome();
            EXPECT_TRUE(next.ok) << next.error.toStdString();
        }
    }
}

namespace {

// The README's ODBC data source fetches by cursor: its driver reads each
// result inside a transaction of its own, open until the result is let go
// of. The program's connection made so (Qt's own driver reads outside any).
void fetchByCursorAsTheReadmeSays(QSqlDatabase &db)
{
    if (db.driverName() != QLatin1String("QODBC"))
        return;
    db.close();
    db.setDatabaseName(db.databaseName() + ";UseDeclareFetch=1;Fetch=2000");
    const Outcome opened = openLimited(db);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
}

struct CarriedSave {
    const char *name;
    // What the save does before its transaction, on the program's session `backend`.
    std::function<Outcome(int backend)> checks;
    // What the save is told, and whether it stores its row, through the
    // data source that fetches by cursor and through Qt's own driver.
    const char *odbcTold;  // null: saved
    const char *qpsqlTold;
};

} // namespace

// A save runs its checks, then its transaction, handed over as one. Where
// the server ended its session after the checks began, it is never carried
// on, on a connection opened anew (where the checks, read on the session
// that went, no longer hold): it is told as this workstation's stop or as a
// lost server, stores nothing, and the next step works. A workstation
// stopped, past the idle limit, while a check's statement waited: the data
// source that fetches by cursor held the check's result inside a transaction
// of its own, which the server ended; its driver found the connection broken
// only as the result was let go of, and told nothing. Through Qt's own driver
// the check held no transaction: nothing was ended, and the save stores its
// row once. A session that an administrator ended between two checks, the
// loss passed over by the check that met it, tells that loss on both.
TEST_F(StoppedWorkstations, ASaveIsNeverCarriedOntoAConnectionOpenedAnew)
{
    fetchByCursorAsTheReadmeSays(db);
    const QString ended = QString(sql::kServerLostText) +
                          "\r\nThe database server ended the connection: it was restarted or stopped.";
    const QByteArray endedText = ended.toUtf8();
    const QList<CarriedSave> cases = {
        {"stopped past the idle limit while a check's statement waited",
         [this](int) {
             const StoppedWorkstation stopped(kStopMs, 200);
             return sql::readValue(db, "SELECT 1 FROM pg_sleep(0.5)").outcome();
         },
         kStoppedText, nullptr},
        {"ended by an administrator between two checks",
         [this](int backend) {
             if (Outcome first = sql::readValue(db, "SELECT 1").outcome(); !first)
                 return first;
             t.scalar("SELECT pg_terminate_backend(?, 10000)", {backend});
             // The check that meets the loss: the save goes on past it.
             sql::readValue(db, "SELECT 2");
             return Outcome::done();
         },
         endedText.constData(), endedText.constData()},
    };
    for (int round = 0; round < 2; ++round) {
        for (const CarriedSave &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            t.exec("DELETE FROM MST_COUNTER WHERE CODE LIKE 'SAVE%'");
            const int backend = session->backendPid();
            const Outcome told = inOneHandOver(db, [&]() -> Outcome {
                if (Outcome checked = c.checks(backend); !checked)
                    return checked;
                return inTransaction(db, [this] { return add("SAVE1"); });
            });
            const char *expected = db.driverName() == QLatin1String("QODBC") ? c.odbcTold : c.qpsqlTold;
            if (expected) {
                EXPECT_FALSE(told.ok);
                EXPECT_TRUE(told.serverLost()) << told.error.toStdString();
                EXPECT_EQ(told.error.toStdString(), std::string(expected));
                EXPECT_EQ(saved(), 0);
            } else {
                EXPECT_TRUE(told.ok) << told.error.toStdString();
                EXPECT_EQ(saved(), 1);
                EXPECT_EQ(session->backendPid(), backend) << "the save went on on its own session";
            }
            const Outcome next = sql::readValue(db, "SELECT 1").outcome();
            EXPECT_TRUE(next.ok) << next.error.toStdString();
        }
    }
}
