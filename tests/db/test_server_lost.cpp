#include "db/failure.h"
#include "db/ledger.h"
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include "receipt_document.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// The program's connection to the server, through the driver the tests run
// on, as a login named like the test's schema: the server's own search path
// ("$user") finds that schema again on every connection opened anew.
class ServerLost : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to lose";
        t.exec("CREATE ROLE " + t.location() + " LOGIN SUPERUSER");
        db = addTestPostgres(name, t.location());
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        ASSERT_EQ(sql::readValue(db, "SELECT current_schema()").value().toString(), t.location());
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        if (t.onPostgres())
            t.exec("DROP ROLE " + t.location());
    }

    // Another connection ends the program's session, as an administrator or
    // a server that stops does, and waits until it is gone.
    void endProgramSession()
    {
        const ReadResult<QVariant> pid = sql::readValue(db, "SELECT pg_backend_pid()");
        ASSERT_TRUE(pid.isFound()) << pid.error().toStdString();
        ASSERT_TRUE(t.scalar("SELECT pg_terminate_backend(?, 10000)", {pid.value().toInt()}).toBool());
    }

    qint64 receipts() { return t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toLongLong(); }

    TestDatabase t;
    QString name = "program_" + t.connectionName();
    QSqlDatabase db;
};

void expectToldLost(const Outcome &outcome)
{
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.serverLost()) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.startsWith(sql::kServerLostText)) << outcome.error.toStdString();
}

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
