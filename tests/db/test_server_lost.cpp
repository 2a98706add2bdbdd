#include "db/counters.h"
#include "db/failure.h"
#include "db/ledger.h"
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include "db/table_model.h"
#include "db/transaction.h"
#include "receipt_document.h"
#include "server_steps.h"
#include "support/program_session.h"
#include "support/test_database.h"
#include <QSqlRecord>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The program's connection to the server, through the driver the tests run on.
class ServerLost : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to lose";
        // A reopen that failed is tried again at the next step: the tests
        // here tell each step's own outcome.
        ServerLimits limits;
        limits.reopenPauseMs = 0;
        session.emplace(t, limits);
        db = session->db();
    }
    void TearDown() override
    {
        db = QSqlDatabase();
        session.reset();
    }

    void endProgramSession() { session->end(); }

    qint64 receipts() { return t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toLongLong(); }

    TestDatabase t;
    std::optional<ProgramSession> session;
    QSqlDatabase db;
};

} // namespace

// The save that meets the loss is told so and stores nothing; the same save
// again, on a connection opened anew, stores the document once.
TEST_F(ServerLost, TheSaveAfterTheLossIsToldAndTheNextOneStoresTheDocumentOnce)
{
    ledger::Document doc = receiptDocument(100);
    endProgramSession();
    expectToldLost(ledger::save(db, doc, "CLERK"));
    EXPECT_EQ(receipts(), 0);

    const Outcome again = ledger::save(db, doc, "CLERK");
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    EXPECT_EQ(receipts(), 1);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND DOC_NO = ?", {doc.number})
                  .toLongLong(),
              1);

    // The statements the save keeps prepared serve the new connection too.
    ledger::Document next = receiptDocument(200);
    ASSERT_TRUE(ledger::save(db, next, "CLERK").ok);
    EXPECT_EQ(next.number, doc.number + 1);
}

// A search meets the loss in either of the program's two ways of reading.
TEST_F(ServerLost, TheSearchAfterTheLossIsToldAndTheNextOneFindsTheRows)
{
    ledger::Document doc = receiptDocument(100);
    ASSERT_TRUE(ledger::save(db, doc, "CLERK").ok);
    const QString search = "SELECT DOC_NO FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?";

    endProgramSession();
    const ReadResult<QStringList> lost = sql::readTexts(db, search, {QString("FRDB01")});
    ASSERT_TRUE(lost.isFailed());
    expectToldLost(lost.outcome());
    const ReadResult<QStringList> found = sql::readTexts(db, search, {QString("FRDB01")});
    ASSERT_TRUE(found.isFound()) << found.error().toStdString();
    EXPECT_EQ(found.value(), QStringList{QString::number(doc.number)});

    endProgramSession();
    RowCursor rows(db);
    expectToldLost(rows.run(search, {QString("FRDB01")}));
    ASSERT_TRUE(rows.run(search, {QString("FRDB01")}).ok);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.trimmed(0), QString::number(doc.number));
}

// Every way a statement reaches the server: the step that meets the loss is
// told so in the program's words, and the same step again, on the connection
// opened anew, does its work once. Where the path keeps statements prepared,
// it has run once before the loss.
TEST_F(ServerLost, EveryPathToTheServerIsToldTheLossOnceAndWorksTheNextTime)
{
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('GRID', 1)");
    const QString search = "SELECT DOC_NO, DOC_CODE, GRAND_TOTAL FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?";
    struct Path {
        const char *name;
        std::function<Outcome()> step;
        bool warm;  // run once before the loss
    };
    int transactions = 0;
    qint64 gridCounter = 1;
    CounterGrid grid(db);
    ASSERT_TRUE(grid.open().ok);
    const QList<Path> paths = {
        {"a read", [&] { return sql::readTexts(db, search, {QString("FRDB01")}).outcome(); }, false},
        {"a write", [&] { return sql::run(db, "UPDATE MST_COUNTER SET COUNTER = COUNTER WHERE CODE = 'GRID'"); },
         false},
        {"a document saved by its kept statements",
         [&] {
             ledger::Document doc = receiptDocument(100);
             return ledger::save(db, doc, "CLERK");
         },
         true},
        {"a number drawn", [&] { return Draw_Counter(db, "OUTAGE").outcome; }, true},
        {"a number looked at", [&] { return Next_Counter(db, "OUTAGE").outcome; }, true},
        {"a transaction begun",
         [&] { return addCounterInTransaction(db, ++transactions); },
         false},
        {"a long list's own reader",
         [&] { return readThroughCursor(db, search, {QString("FRDB01")}); },
         true},
        {"a bound grid opened", [&] { return CounterGrid(db).open(); }, false},
        {"a bound grid read again", [&] { return grid.read(); }, false},
        {"a bound grid's write", [&] { return grid.write(++gridCounter); }, false},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        if (path.warm)
            ASSERT_TRUE(path.step().ok);
        const qint64 rowsBefore = t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toLongLong() +
                                  t.scalar("SELECT COUNT(*) FROM MST_COUNTER").toLongLong();
        endProgramSession();
        expectToldLost(path.step());
        EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toLongLong() +
                      t.scalar("SELECT COUNT(*) FROM MST_COUNTER").toLongLong(),
                  rowsBefore)
            << "the step that met the loss stored nothing";
        const Outcome again = path.step();
        EXPECT_TRUE(again.ok) << again.error.toStdString();
    }
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'GRID'").toLongLong(), gridCounter);
}

// A grid whose read met the loss reads again on the connection opened anew,
// in the same order and filter, and its writes run there too.
TEST_F(ServerLost, ABoundGridReadsAndWritesAgainAfterItsReadMetTheLoss)
{
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('GRID', 1)");
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('OTHER', 1)");
    CounterGrid grid(db);
    ASSERT_TRUE(grid.open().ok);
    endProgramSession();
    expectToldLost(grid.read());
    ASSERT_TRUE(grid.read().ok);
    ASSERT_EQ(grid.model.rowCount(), 1);
    EXPECT_TRUE(grid.model.selectStatement().contains("ORDER BY")) << grid.model.selectStatement().toStdString();
    ASSERT_TRUE(grid.write(5).ok);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'GRID'").toLongLong(), 5);
}

// A loss seen only at the commit: the transaction's work is told lost and
// kept nowhere, and the next save runs on a connection opened anew.
TEST_F(ServerLost, ALossSeenOnlyAtTheCommitKeepsNothingAndTheNextSaveWorks)
{
    {
        Transaction transaction(db);
        ASSERT_TRUE(transaction.started()) << transaction.error().toStdString();
        ASSERT_TRUE(sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('LOST', 1)").ok);
        endProgramSession();
        expectToldLost(transaction.commit());
    }
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'LOST'").toLongLong(), 0);
    ledger::Document doc = receiptDocument(100);
    const Outcome saved = ledger::save(db, doc, "CLERK");
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(receipts(), 1);
}

// A server that stays away (here: that refuses the program's login): every
// try is told the loss without reaching the server's session, and the first
// try once it is back works.
TEST_F(ServerLost, WhileTheServerStaysAwayEveryTryIsToldAndTheFirstOneAfterWorks)
{
    ledger::Document doc = receiptDocument(100);
    ASSERT_TRUE(ledger::save(db, doc, "CLERK").ok);
    endProgramSession();
    t.exec("ALTER ROLE " + session->user() + " NOLOGIN");
    for (int i = 0; i < 3; ++i) {
        ledger::Document next = receiptDocument(200);
        expectToldLost(ledger::save(db, next, "CLERK"));
        expectToldLost(sql::readValue(db, "SELECT 1").outcome());
    }
    t.exec("ALTER ROLE " + session->user() + " LOGIN");
    ledger::Document next = receiptDocument(200);
    const Outcome saved = ledger::save(db, next, "CLERK");
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(receipts(), 2);
}
