#pragma once
#include "db/failure.h"
#include "db/row_cursor.h"
#include "db/server_limits.h"
#include "db/sql.h"
#include "db/table_model.h"
#include "db/transaction.h"
#include "support/program_session.h"
#include "support/test_database.h"
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <optional>

// What the tests of a lost or silent server share.

// Short limits, so that the tests wait seconds, not half a minute.
inline ServerLimits shortLimits()
{
    ServerLimits limits;
    limits.connectSeconds = 3;
    limits.answerSeconds = 2;
    limits.lockWaitSeconds = 1;
    limits.idleTransactionSeconds = 2;
    return limits;
}

// A test on the program's own connection to the tests' PostgreSQL server,
// with the limits it is given; skipped on the embedded database, which has
// no server to wait on.
class OnProgramSession : public ::testing::Test {
protected:
    explicit OnProgramSession(const ServerLimits &limits = shortLimits()) : m_limits(limits) {}
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to wait on";
        session.emplace(t, m_limits);
        db = session->db();
    }
    void TearDown() override
    {
        db = QSqlDatabase();
        session.reset();
    }

    TestDatabase t;
    std::optional<ProgramSession> session;
    QSqlDatabase db;

private:
    ServerLimits m_limits;
};

// The program's words, the driver's text at most on one line below them.
inline void expectToldLost(const Outcome &outcome)
{
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.serverLost()) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.startsWith(sql::kServerLostText)) << outcome.error.toStdString();
    const QStringList lines = outcome.error.split("\r\n");
    EXPECT_LE(lines.size(), 2) << outcome.error.toStdString();
    EXPECT_FALSE(lines.last().contains('\n')) << outcome.error.toStdString();
}

// A grid bound to the counters' table, as a bound grid form holds it.
struct CounterGrid {
    explicit CounterGrid(const QSqlDatabase &db) : model(nullptr, db) { model.setUp("mst_counter", "CODE = 'GRID'", "CODE"); }
    // As the form opens: without the table's columns it reads nothing.
    Outcome open() { return model.record().isEmpty() ? model.failure() : read(); }
    Outcome read() { return model.select() ? Outcome::done() : model.failure(); }
    // Writes the counter of the row read.
    Outcome write(qint64 counter)
    {
        if (model.rowCount() != 1)
            return Outcome::failed("the row GRID is not read");
        if (model.setData(model.index(0, model.record().indexOf("COUNTER")), counter) && model.submitAll())
            return Outcome::done();
        const Outcome failed = model.failure();
        model.revertAll();
        return failed;
    }
    SteppedTableModel model;
};


// Every row of a read, through a long list's own reader.
inline Outcome readThroughCursor(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    RowCursor rows(db);
    Outcome ran = rows.run(statement, values);
    while (ran && rows.next()) {
    }
    return ran ? rows.end() : ran;
}

// A counter row TX<n> added in a write transaction of its own.
inline Outcome addCounterInTransaction(const QSqlDatabase &db, int n)
{
    return inWriteTransaction(db, [&] {
        return sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, 0)", {QString("TX%1").arg(n)});
    });
}
