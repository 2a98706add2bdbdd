/*
 * Holds SQLite's write lock on one connection and saves on a second, expecting the program's own
 * busy text and no number used up. Once the lock is released, the same document saves.
 */
#include "db/ledger.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A workstation that waits only briefly for the lock, so the test needs no long wait.
QSqlDatabase impatientConnection(const QString &name, const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(file);
    // Milliseconds, so each attempt at the lock gives up after a twentieth of a second.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50");
    db.open();
    return db;
}

ledger::Document noteWriteLock()
{
    ledger::Document doc;
    doc.rows = {{"ANCP01", {{"CR_AMT", 5}}}};
    return doc;
}

} // namespace

TEST(WriteLock, AnotherWorkstationsLockNeverReachesTheUserInTheEnginesWords)
{
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "the lock of one SQLite file";
    {
        QSqlDatabase other = t.openPeer("lock_holder");
        QSqlDatabase db = impatientConnection("lock_waiter", t.location());
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write
        // and block nobody yet.
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN IMMEDIATE")) << "the other workstation is in the middle of a save";

        ledger::Document doc = noteWriteLock();
        const Outcome drawn = ledger::save(db, doc, "CLERK");
        EXPECT_FALSE(drawn.ok);
        EXPECT_TRUE(drawn.locked());
        EXPECT_EQ(drawn.error, sql::kBusyText);
        EXPECT_EQ(doc.number, 0);

        // A whole unit of work is tried again while the wait lasts, then given up in plain words.
        int tries = 0;
        const Outcome written = inWriteTransaction(
            db, [&] { ++tries; return sql::run(db, "UPDATE MST_COUNTER SET COUNTER = 1"); }, 200);
        EXPECT_EQ(written.error, sql::kBusyText);
        EXPECT_FALSE(written.error.contains("locked"));
        EXPECT_EQ(tries, 0) << "nothing runs before the write lock is held";

        ASSERT_TRUE(QSqlQuery(other).exec("COMMIT"));
        // The refused document is used again as it is, and gets number 1 because the failed
        // attempt drew none.
        const Outcome saved = ledger::save(db, doc, "CLERK");
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(doc.number, 1);
    }
    // Qt wants every QSqlDatabase copy gone before its connection is removed, hence the inner
    // block above.
    QSqlDatabase::removeDatabase("lock_holder");
    QSqlDatabase::removeDatabase("lock_waiter");
}
