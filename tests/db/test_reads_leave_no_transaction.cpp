#include "db/row_cursor.h"
#include "db/server_limits.h"
#include "db/sql_reads.h"
#include "db/statement_cache.h"
#include "server_steps.h"
#include "spinning_window.h"
#include "support/test_database.h"
#include <QDeadlineTimer>
#include <QThread>
#include <functional>
#include <optional>
#include <string>
#include <gtest/gtest.h>

// Through the data source the README gives an office on ODBC
// (UseDeclareFetch=1, Fetch=2000), the PostgreSQL driver reads every result
// through a cursor, inside a transaction it opens itself and ends only when
// the statement is let go of. A session stays inside a transaction only
// while a save runs: a read over, whatever still holds it, leaves none, and
// the program's own idle limit never ends a session that merely shows what
// it read. Through Qt's own driver the same reads are checked alike.
namespace {

// More rows than one fetch of the data source brings.
const QString kRows = "SELECT n, 'ROW ' || n FROM generate_series(1, 4500) AS n";
// A kind of column the long lists' reader leaves to Qt's driver.
const QString kDates = "SELECT n, CAST('2024-03-01' AS DATE) + n FROM generate_series(1, 2500) AS n";

class ReadsLeaveNoTransaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database keeps no session on a server";
        ServerLimits limits = shortLimits();
        limits.idleTransactionSeconds = 1;
        db = addTestPostgres("readme_source", {}, limits);
        if (db.driverName() == "QODBC")
            db.setDatabaseName(db.databaseName() + ";UseDeclareFetch=1;Fetch=2000");
        ASSERT_TRUE(openLimited(db).ok);
        const ReadResult<QVariant> pid = sql::readValue(db, "SELECT pg_backend_pid()");
        ASSERT_TRUE(pid.isFound());
        backend = pid.value().toInt();
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("readme_source");
    }

    // The session's state as the server shows it; "gone" once it ended.
    std::string state() const
    {
        const QVariant shown = t.scalar("SELECT state FROM pg_stat_activity WHERE pid = ?", {backend});
        return shown.isNull() ? "gone" : shown.toString().toStdString();
    }
    // A session in a transaction that waits for its client ("idle in
    // transaction"), which the idle limit ends. Through Qt's own driver a
    // statement whose rows are not all read yet is still at work ("active").
    void expectInNoTransaction() const
    {
        const std::string now = state();
        EXPECT_TRUE(now == "idle" || now == "active") << now;
    }

    TestDatabase t;
    QSqlDatabase db;
    int backend = 0;
};

// A read that runs `whileHeld` with what it read still held, as a form holds
// its query or reader through its next steps.
struct ReadPath {
    const char *name;
    std::function<void(const QSqlDatabase &, const std::function<void()> &whileHeld)> read;
};

int readAll(sql::Query &query)
{
    int rows = 0;
    while (query.next())
        ++rows;
    EXPECT_TRUE(query.end().ok) << query.end().error.toStdString();
    return rows;
}

int readAll(RowCursor &rows)
{
    int read = 0;
    while (rows.next())
        ++read;
    EXPECT_TRUE(rows.end().ok) << rows.end().error.toStdString();
    return read;
}

QList<ReadPath> readPaths()
{
    return {
        {"a query read to its end",
         [](const QSqlDatabase &db, const std::function<void()> &whileHeld) {
             sql::Query query(db);
             ASSERT_TRUE(query.run(kRows).ok);
             EXPECT_EQ(readAll(query), 4500);
             whileHeld();
         }},
        {"a query whose first row alone was read",
         [](const QSqlDatabase &db, const std::function<void()> &whileHeld) {
             sql::Query query(db);
             ASSERT_TRUE(query.run(kRows).ok);
             ASSERT_TRUE(query.next());
             EXPECT_EQ(query.value(0).toInt(), 1);
             whileHeld();
         }},
        {"a scrollable query",
         [](const QSqlDatabase &db, const std::function<void()> &whileHeld) {
             sql::Query query(db);
             query.setScrollable(true);
             ASSERT_TRUE(query.run(kRows).ok);
             ASSERT_TRUE(query.last());
             EXPECT_EQ(query.value(0).toInt(), 4500);
             ASSERT_TRUE(query.first());
             EXPECT_EQ(query.value(1).toString(), "ROW 1");
             whileHeld();
         }},
        {"a long list's reader read to its end",
         [](const QSqlDatabase &db, const std::function<void()> &whileHeld) {
             RowCursor rows(db);
             ASSERT_TRUE(rows.run(kRows).ok);
             EXPECT_EQ(readAll(rows), 4500);
             whileHeld();
         }},
        {"a long list's reader of dates, read to its end",
         [](const QSqlDatabase &db, const std::function<void()> &whileHeld) {
             RowCursor rows(db);
             ASSERT_TRUE(rows.run(kDates).ok);
             EXPECT_EQ(readAll(rows), 2500);
             whileHeld();
         }},
        {"a cached statement's first row",
         [](const QSqlDatabase &db, const std::function<void()> &whileHeld) {
             CachedStatement rows(db, kRows);
             ASSERT_TRUE(rows.exec().ok);
             ASSERT_TRUE(rows.next());
             EXPECT_EQ(rows.query().value(1).toString(), "ROW 1");
             whileHeld();
         }},
    };
}

} // namespace

// Each way the program reads rows, on the window's path and in line: once
// the read is over the session is in no transaction, though the reader
// still lives, and every row was read.
TEST_F(ReadsLeaveNoTransaction, NoReadOverKeepsItsSessionInATransaction)
{
    for (const bool windowPath : {true, false}) {
        std::optional<SpinningWindow> window;
        if (windowPath)
            window.emplace();
        for (const ReadPath &path : readPaths()) {
            SCOPED_TRACE(std::string(path.name) + (windowPath ? ", on the window's path" : ", in line"));
            path.read(db, [&] { expectInNoTransaction(); });
            expectInNoTransaction();
        }
    }
}

// A form that shows what it read, its query still held, past the idle limit:
// the server leaves its session alone, and the next step works on it.
TEST_F(ReadsLeaveNoTransaction, ASessionShowingAReadOutlivesTheIdleLimit)
{
    SpinningWindow window;
    sql::Query shown(db);
    ASSERT_TRUE(shown.run(kRows).ok);
    ASSERT_EQ(readAll(shown), 4500);
    // Past the limit of one second: a session the server ends is gone sooner.
    const QDeadlineTimer pastLimit(1800);
    while (!pastLimit.hasExpired() && state() != "gone")
        QThread::msleep(50);
    EXPECT_EQ(state(), "idle");
    const ReadResult<QVariant> next = sql::readValue(db, "SELECT pg_backend_pid()");
    ASSERT_TRUE(next.isFound()) << next.error().toStdString();
    EXPECT_EQ(next.value().toInt(), backend) << "the session was ended and opened anew";
}
