#include "db/counters.h"
#include "db/failure.h"
#include "db/ledger.h"
#include "receipt_document.h"
#include "support/full_disk.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// The program's connection to the embedded database on a disk that fills up.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (t.onPostgres())
            GTEST_SKIP() << "the disk of the embedded database";
        db = full_disk::open(name, t.location());
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
    }
    void TearDown() override
    {
        full_disk::setFull(false);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    qint64 counter() { return t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = ?", {receiptCounter()}).toLongLong(); }
    qint64 receipts(qint64 number)
    {
        return t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND DOC_NO = ?", {number})
            .toLongLong();
    }

    TestDatabase t;
    QString name = "full_disk_" + t.connectionName();
    QSqlDatabase db;
};

void expectToldFull(const Outcome &outcome)
{
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.fault, Outcome::Fault::DiskFull);
    EXPECT_TRUE(outcome.error.startsWith(sql::kDiskFullText)) << outcome.error.toStdString();
}

} // namespace

// The engine commits a counter's raise when its statement ends; on a full
// disk that commit fails, and no number may be handed out for it.
TEST_F(FullDisk, ADrawWhoseCommitFailsHandsOutNoNumber)
{
    const CounterDraw first = Draw_Counter(db, receiptCounter());
    ASSERT_TRUE(first.outcome.ok) << first.outcome.error.toStdString();

    full_disk::setFull(true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const CounterDraw drawn = Draw_Counter(db, receiptCounter());
        expectToldFull(drawn.outcome);
        EXPECT_EQ(drawn.number, 0);
    }
    full_disk::setFull(false);

    EXPECT_EQ(counter(), first.number) << "the failed draws left the counter where it was";
    const CounterDraw next = Draw_Counter(db, receiptCounter());
    ASSERT_TRUE(next.outcome.ok) << next.outcome.error.toStdString();
    EXPECT_EQ(next.number, first.number + 1);
}

// Saves that fail on a full disk store nothing and hand out no number twice;
// once there is room again the next save takes the next number.
TEST_F(FullDisk, FailedSavesLeaveTheCounterAndTheLedgerInStep)
{
    ledger::Document stored = receiptDocument(100);
    ASSERT_TRUE(ledger::save(db, stored, "CLERK").ok);

    full_disk::setFull(true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ledger::Document doc = receiptDocument(200);
        expectToldFull(ledger::save(db, doc, "CLERK"));
        EXPECT_EQ(doc.number, 0) << "no number was drawn";
    }
    full_disk::setFull(false);

    EXPECT_EQ(counter(), stored.number);
    ledger::Document doc = receiptDocument(300);
    ASSERT_TRUE(ledger::save(db, doc, "CLERK").ok);
    EXPECT_EQ(doc.number, stored.number + 1);
    EXPECT_EQ(receipts(stored.number), 1);
    EXPECT_EQ(receipts(doc.number), 1);
    EXPECT_EQ(t.scalar("SELECT MAX(DOC_NO) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toLongLong(), counter());
}
