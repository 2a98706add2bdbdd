/*
 * Checks the numbering of records: peeking at the next number, drawing it, and storing a counter
 * by hand, both for counters kept by code and for those kept per quotation. The tests in one
 * process follow short sequences of calls on a fresh database. The last test starts this same
 * program twice as child processes that draw from one counter, then compares the numbers they
 * wrote to files.
 */
#include "db/counters.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Counters, FirstDrawCreatesTheRowAndStartsAtOne)
{
    TestDatabase t;
    const CounterDraw peek = Next_Counter(t.db(), "PARTY");
    ASSERT_TRUE(peek.outcome.ok) << peek.outcome.error.toStdString();
    EXPECT_EQ(peek.number, 1);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'PARTY'").toLongLong(), 0)
        << "a peek creates the row but uses no number";
    EXPECT_EQ(Next_Counter(t.db(), "PARTY").number, 1) << "two peeks without a store give the same number";

    const CounterDraw first = Draw_Counter(t.db(), "  CBPT01 ");
    ASSERT_TRUE(first.outcome.ok) << first.outcome.error.toStdString();
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(Draw_Counter(t.db(), "CBPT01").number, 2) << "blanks around the code find the same row";
    // The row holds the last number drawn, not the next one to give.
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'CBPT01'").toLongLong(), 2);
}

TEST(Counters, SaveStoresExactlyTheNumberGiven)
{
    TestDatabase t;
    // The draws give 1 and 2; storing 1 sets the counter back, so the next draw gives 2 again.
    Draw_Counter(t.db(), "ITNHD");
    Draw_Counter(t.db(), "ITNHD");
    ASSERT_TRUE(Save_Counter(t.db(), "ITNHD", 1).ok);
    EXPECT_EQ(Draw_Counter(t.db(), "ITNHD").number, 2) << "a lowered counter continues from the stored value";
    EXPECT_FALSE(Save_Counter(t.db(), "NO-SUCH-CODE", 5).ok) << "storing under a missing code is an error";
}

TEST(Counters, CodesAreKeptApartExactly)
{
    TestDatabase t;
    EXPECT_EQ(Draw_Counter(t.db(), "CONSULTANT-OP").number, 1);
    EXPECT_EQ(Draw_Counter(t.db(), "CBPTSTAT_OPS").number, 1);
    // The draw under the other code in between must not have moved this counter on, so it gives 2
    // and not 3.
    EXPECT_EQ(Draw_Counter(t.db(), "CONSULTANT-OP").number, 2);
}

TEST(Counters, QuotationLinesHaveTheirOwnSequencePerQuotation)
{
    TestDatabase t;
    EXPECT_EQ(Draw_Counter2(t.db(), "15").number, 1);
    EXPECT_EQ(Draw_Counter2(t.db(), "15").number, 2);
    EXPECT_EQ(Draw_Counter2(t.db(), "16").number, 1);
    // The peek follows two draws for quotation 15, so it gives 3; storing 10 then replaces the
    // count, and the next draw gives 11.
    EXPECT_EQ(Next_Counter2(t.db(), "15").number, 3);
    EXPECT_TRUE(Save_Counter2(t.db(), "15", 10).ok);
    EXPECT_EQ(Draw_Counter2(t.db(), "15").number, 11);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER").toLongLong(), 0) << "line counters stay in their own table";
}

// Run as a child process by the test below: draws numbers and writes them down.
TEST(CounterChild, DrawMany)
{
    const QString location = qEnvironmentVariable("VANTEO_COUNTER_CHILD");
    if (location.isEmpty())
        GTEST_SKIP() << "only run as a child of TwoProcessesNeverShareANumber";
    const bool postgres = qEnvironmentVariable("VANTEO_COUNTER_CHILD_PG") == "1";
    // Opens the database the parent created, so that both children compete for the same counter
    // row.
    QSqlDatabase db = openTestConnection("child", location, postgres);
    ASSERT_TRUE(db.isOpen());
    QFile out(qEnvironmentVariable("VANTEO_COUNTER_CHILD_OUT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    for (int i = 0; i < 150; ++i) {
        const CounterDraw drawn = Draw_Counter(db, "FRDB01");
        // A failed draw ends the test here, and the parent sees it as a non-zero exit code.
        ASSERT_TRUE(drawn.outcome.ok) << drawn.outcome.error.toStdString();
        out.write(QByteArray::number(drawn.number) + "\n");
    }
}

TEST(Counters, TwoProcessesNeverShareANumber)
{
    TestDatabase t;
    QTemporaryDir dir;
    QList<QProcess *> children;
    for (int c = 0; c < 2; ++c) {
        auto *child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VANTEO_COUNTER_CHILD", t.location());
        env.insert("VANTEO_COUNTER_CHILD_PG", t.onPostgres() ? "1" : "0");
        env.insert("VANTEO_COUNTER_CHILD_OUT", dir.filePath(QString("child%1.txt").arg(c)));
        child->setProcessEnvironment(env);
        // The filter limits the child to the drawing test, so it does not start children of its
        // own. Neither child is waited for until both are started, which lets their draws overlap.
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CounterChild.DrawMany"});
        children << child;
    }
    QSet<qint64> seen;
    int drawn = 0;
    for (int c = 0; c < 2; ++c) {
        // The file is read only once its child has ended, when all its numbers have been written
        // out.
        ASSERT_TRUE(children[c]->waitForFinished(120000));
        EXPECT_EQ(children[c]->exitCode(), 0) << children[c]->readAllStandardOutput().toStdString();
        QFile in(dir.filePath(QString("child%1.txt").arg(c)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // Each number ends with a line break, so the split leaves an empty last piece to skip.
        for (const QByteArray &line : in.readAll().split('\n'))
            if (!line.isEmpty()) {
                ++drawn;
                // One set serves both files, so a repeat is found within a child as well as
                // between the two.
                EXPECT_FALSE(seen.contains(line.toLongLong())) << "number handed out twice: " << line.toStdString();
                seen.insert(line.toLongLong());
            }
        delete children[c];
    }
    // Two children with 150 draws each make 300; a counter that also stands at 300 shows that no
    // number was skipped.
    EXPECT_EQ(drawn, 300);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'FRDB01'").toLongLong(), 300);
}
