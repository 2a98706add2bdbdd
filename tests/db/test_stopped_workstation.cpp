#include "db/failure.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "server_steps.h"
#include "support/program_session.h"
#include "support/stopped_process.h"
#include "support/test_database.h"
#include <functional>
#include <optional>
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
