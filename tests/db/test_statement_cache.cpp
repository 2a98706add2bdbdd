/*
 * Checks prepared statements that are kept for reuse: one statement used by two callers at once, a
 * connection name opened again on another file, and the locks left after a read. The first test
 * works on CachedStatement directly, the others through ledger saves and reads. Connections opened
 * by name live in inner blocks, because their handles must be gone before the name is removed.
 */
#include "vanteo/registry_schema.h"
#include "db/ledger.h"
#include "db/statement_cache.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The number is not set here; the tests read it from the document after the save.
ledger::Document note(double amount)
{
    ledger::Document doc;
    doc.rows = {{"ANCP01", {{"CR_AMT", amount}}}};
    return doc;
}

QSqlDatabase openFile(const QString &name, const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(file);
    // A write that meets another connection's lock gives up after about 50 ms, so a lock left
    // behind shows as a failed save, not a long wait.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=50");
    db.open();
    return db;
}

} // namespace

TEST(StatementCache, AStatementInUseGivesTheNextCallerAQueryOfItsOwn)
{
    TestDatabase t;
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('A', 1), ('B', 2)");
    const QString statement = "SELECT COUNTER FROM MST_COUNTER WHERE CODE = ?";
    CachedStatement outer(t.db(), statement);
    ASSERT_TRUE(outer.exec({"A"}).ok);
    ASSERT_TRUE(outer.query().next());
    {
        // The outer query still stands on its row. Were the two to share one query, this run would
        // replace that result and the outer value would no longer read 1.
        CachedStatement inner(t.db(), statement);
        ASSERT_TRUE(inner.exec({"B"}).ok);
        ASSERT_TRUE(inner.query().next());
        EXPECT_EQ(inner.query().value(0).toInt(), 2);
    }
    EXPECT_EQ(outer.query().value(0).toInt(), 1) << "the outer read is left as it was";
    CachedStatement again(t.db(), statement);
    EXPECT_TRUE(again.exec({"B"}).ok) << "a statement given back is used again";
}

// A connection closed and opened again under the same name never runs a
// statement prepared on the old one.
TEST(StatementCache, StatementsGoWithTheirConnection)
{
    QTemporaryDir dir;
    const QStringList files = {dir.filePath("first.db"), dir.filePath("second.db")};
    for (const QString &file : files) {
        {
            QSqlDatabase db = openFile("reopened", file);
            QSqlQuery(db).exec("PRAGMA synchronous=OFF");
            ASSERT_TRUE(ensureSchema(db, buildSchema()).ok);
            ledger::Document doc = note(5);
            ASSERT_TRUE(ledger::save(db, doc, "CLERK").ok);
            EXPECT_EQ(doc.number, 1) << file.toStdString();
        }
        // Runs after the block has destroyed the handle and its queries; Qt warns and leaves
        // queries unusable if a connection is removed while in use.
        QSqlDatabase::removeDatabase("reopened");
    }
    // Counts through a fresh connection name. Had the second save run on the first file, the
    // counts would be 2 and 0 instead of 1 and 1.
    for (const QString &file : files) {
        {
            QSqlDatabase db = openFile("check", file);
            QSqlQuery count(db);
            ASSERT_TRUE(count.exec("SELECT COUNT(*) FROM M_TBL_TRANSACTION") && count.next());
            EXPECT_EQ(count.value(0).toInt(), 1) << file.toStdString();
        }
        QSqlDatabase::removeDatabase("check");
    }
}

// A read of the save path leaves no lock behind: another workstation can write
// at once, even on a database without write-ahead log.
TEST(StatementCache, AFinishedReadHoldsNoLock)
{
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "SQLite's file lock";
    {
        QSqlDatabase db = t.db();
        // With a rollback journal a reader's shared lock keeps a writer from committing; under a
        // write-ahead log a read left open would go unnoticed here.
        QSqlQuery(db).exec("PRAGMA journal_mode=DELETE");
        ledger::Document doc = note(5);
        ASSERT_TRUE(ledger::save(db, doc, "CLERK").ok);
        const ReadResult<QString> status = ledger::status(db, "ANCP01", doc.number);
        ASSERT_TRUE(status.isFound());
        EXPECT_EQ(status.value(), "APPRV");
        EXPECT_TRUE(ledger::read(db, "ANCP01", doc.number).found());

        QSqlDatabase other = openFile("other_writer", t.location());
        ledger::Document next = note(6);
        const Outcome saved = ledger::save(other, next, "OTHER");
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
    }
    QSqlDatabase::removeDatabase("other_writer");
}
