#include "db/dialect.h"
#include "db/ledger.h"
#include "db/transaction.h"
#include "support/lock_wait.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

namespace {

constexpr int kChildren = 6;
constexpr int kSavesPerChild = 40;

ledger::Document receipt(double amount)
{
    ledger::Document doc;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))}, {"PARTY_CODE", 7},
                                {"IN_DOCCODE", QString("CBPT01")}, {"IN_DOCNO", 3}};
    doc.rows = {{"FRDB01", common + FieldValues{{"DB_AMT", amount}, {"CR_AMT", 0}}},
                {"FRCR01", common + FieldValues{{"DB_AMT", 0}, {"CR_AMT", amount}}}};
    return doc;
}

} // namespace

// Run as a child process by the test below: one workstation that saves new
// documents and then edits each (a read and a write in one transaction).
TEST(SaveChild, SaveAndEditMany)
{
    const QString location = qEnvironmentVariable("VANTEO_SAVE_CHILD");
    if (location.isEmpty())
        GTEST_SKIP() << "only run as a child of SeveralWorkstationsSaveIntoOneDatabase";
    QSqlDatabase db = openTestConnection("child", location, qEnvironmentVariable("VANTEO_SAVE_CHILD_PG") == "1");
    ASSERT_TRUE(db.isOpen());
    for (int i = 0; i < kSavesPerChild; ++i) {
        ledger::Document doc = receipt(100 + i);
        const Outcome saved = ledger::save(db, doc, "NEW");
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        doc.rows[0].fields.append({"REMARKS", QString("EDITED")});
        const Outcome edited = ledger::save(db, doc, "EDITED");
        ASSERT_TRUE(edited.ok) << edited.error.toStdString();
    }
}

TEST(ConcurrentSaves, SeveralWorkstationsSaveIntoOneDatabase)
{
    TestDatabase t;
    QList<QProcess *> children;
    for (int c = 0; c < kChildren; ++c) {
        auto *child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VANTEO_SAVE_CHILD", t.location());
        env.insert("VANTEO_SAVE_CHILD_PG", t.onPostgres() ? "1" : "0");
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SaveChild.SaveAndEditMany"});
        children << child;
    }
    for (QProcess *child : children) {
        EXPECT_TRUE(child->waitForFinished(240000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
        delete child;
    }
    const int documents = kChildren * kSavesPerChild;
    EXPECT_EQ(t.scalar("SELECT COUNT(DISTINCT DOC_NO) FROM M_TBL_TRANSACTION").toInt(), documents)
        << "every save stored, none under another's number";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toInt(), documents);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toInt(), documents)
        << "no half documents";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE UPDATE_BY <> 'EDITED'").toInt(), 0);
    EXPECT_EQ(t.scalar("SELECT MAX(DOC_NO) FROM M_TBL_TRANSACTION").toInt(), documents) << "no gaps";
}

namespace {

// A stored tax invoice as a save writes it: its header and its lines.
ledger::Document invoice(qint64 number, int grand, const QStringList &lines)
{
    ledger::Document doc;
    doc.number = number;
    doc.rows = {{"INV001", {{"IN_DOCCODE", QString("CBPT01")}, {"IN_DOCNO", 3}, {"GRAND_TOTAL", grand}}}};
    for (const QString &line : lines)
        doc.rows.append({"INV002", {{"DOC_DESC", line}}});
    return doc;
}

} // namespace

// Two workstations save one stored invoice at the same moment: the second
// waits until the first has committed, then replaces the first's lines with
// its own (the last save wins). It never meets the first's lines and is never
// told that the number is in use.
TEST(ConcurrentSaves, TwoSavesOfOneStoredInvoiceTheLastWins)
{
    TestDatabase t;
    ledger::Document stored = invoice(0, 100, {"AS FIRST STORED"});
    ASSERT_TRUE(ledger::save(t.db(), stored, "CLERK").ok);
    const qint64 number = stored.number;
    {
        QSqlDatabase db = openTestConnection("first_station", t.location(), t.onPostgres());
        ledger::Document first = invoice(number, 200, {"FIRST 1", "FIRST 2"});
        ledger::Document second = invoice(number, 300, {"SECOND 1", "SECOND 2", "SECOND 3"});
        Outcome secondSaved;
        std::thread secondStation;
        std::latch ready(2);
        qint64 process = 0;
        // The first save, its lines written and not committed, starts the
        // second and lets it run until it waits for the first.
        first.alsoWrite = [&](qint64) {
            if (secondStation.joinable())
                return Outcome::done();
            secondStation = std::thread([&] {
                {
                    QSqlDatabase other = openTestConnection("second_station", t.location(), t.onPostgres());
                    process = serverProcessOf(other);
                    ready.arrive_and_wait();
                    secondSaved = ledger::save(other, second, "SECOND");
                    other.close();
                }
                QSqlDatabase::removeDatabase("second_station");
            });
            ready.arrive_and_wait();
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), process)) << "the second save waits for the first";
            return Outcome::done();
        };
        const Outcome firstSaved = ledger::save(db, first, "FIRST");
        ASSERT_TRUE(secondStation.joinable());
        secondStation.join();
        EXPECT_TRUE(firstSaved.ok) << firstSaved.error.toStdString();
        EXPECT_TRUE(secondSaved.ok) << secondSaved.error.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("first_station");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002'").toInt(), 3);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002' AND DOC_DESC LIKE 'SECOND%'")
                  .toInt(),
              3);
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'").toString(), "SECOND");
}

namespace {

Outcome cancelOf(QSqlDatabase db, const QString &code, qint64 number)
{
    return ledger::cancel(db, code, number, "CUSTOMER WITHDREW", "CANCELS");
}

} // namespace

// An edit of a stored receipt has held its first row and is about to rewrite
// the rest when two cancellations of it start: they wait for the first row,
// holding no other row of it (the second row comes first in the table, as it
// does once the first has been rewritten), so the edit goes on, commits, and
// the cancellations follow one another: one marks the whole receipt, the
// other is told it is already cancelled. Nobody waits for anybody in a circle.
TEST(ConcurrentSaves, TwoCancelsAndAnEditOfOneDocumentQueueOnItsFirstRow)
{
    TestDatabase t;
    ledger::Document stored = receipt(500);
    ASSERT_TRUE(ledger::save(t.db(), stored, "CLERK").ok);
    const qint64 number = stored.number;
    t.exec("UPDATE M_TBL_TRANSACTION SET REMARKS = 'REWRITTEN' WHERE DOC_CODE = 'FRDB01' AND DOC_NO = ?", {number});

    std::unique_ptr<Station> cancels[2];
    ledger::Document edit = receipt(700);
    edit.number = number;
    edit.write = ledger::Write::EditOnly;
    edit.readInside = [&](QList<ledger::Row> &) {
        if (cancels[0])
            return Outcome::done();
        // The hold the save takes next, taken here so that the cancellations meet it.
        if (const ReadResult<bool> held = ledger::holdDocument(t.db(), "FRDB01", number); !held.isFound())
            return Outcome::failed("the receipt is not there to hold");
        for (int i = 0; i < 2; ++i) {
            cancels[i] = std::make_unique<Station>(t, QString("cancel_%1").arg(i),
                                                   [number](QSqlDatabase db) { return cancelOf(db, "FRDB01", number); });
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), cancels[i]->process())) << "cancellation " << i << " waits";
        }
        EXPECT_TRUE(rowsFree(t, "M_TBL_TRANSACTION", "FRCR01", number)) << "a waiting cancellation holds no other row of the receipt";
        return Outcome::done();
    };
    const Outcome edited = ledger::save(t.db(), edit, "EDITOR");
    ASSERT_TRUE(cancels[0] && cancels[1]);
    const Outcome cancelled[2] = {cancels[0]->finish(), cancels[1]->finish()};
    EXPECT_TRUE(edited.ok) << edited.error.toStdString();
    EXPECT_NE(cancelled[0].ok, cancelled[1].ok) << "one cancellation marks the receipt";
    const QString refusal = (cancelled[0].ok ? cancelled[1] : cancelled[0]).error;
    EXPECT_EQ(refusal, ledger::notCancelledText("FRDB01", number)) << refusal.toStdString();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = ? AND DOC_STATUS = 'CNCL' AND "
                       "UPDATE_BY = 'EDITOR' AND CR_AMT + DB_AMT = 700",
                       {number})
                  .toInt(),
              2)
        << "the edit stored first, then cancelled whole";
}

// The two halves of a single window service point at each other, and the
// cancellation of either marks both. Whichever half is cancelled, and however
// many at once, they take the two in one order: while another write holds
// the credit half, a cancellation of the debit half waits for it without
// holding its own half.
TEST(ConcurrentSaves, CancellationsOfEitherHalfOfAPairTakeTheHalvesInOneOrder)
{
    TestDatabase t;
    ledger::LinkedPair pair;
    pair.first = {0, {{"ANDP08", {{"PARTY_CODE", 7}, {"DB_AMT", 100}}}}, ledger::Write::AddOnly};
    pair.second = {0, {{"ANCP08", {{"PARTY_CODE", 8}, {"CR_AMT", 80}}}}, ledger::Write::AddOnly};
    ASSERT_TRUE(ledger::saveLinked(t.db(), pair, "CLERK").ok);
    const qint64 debit = pair.first.number, credit = pair.second.number;

    std::unique_ptr<Station> ofDebit, ofCredit;
    {
        QSqlDatabase holder = openTestConnection("pair_holder", t.location(), t.onPostgres());
        {
            Transaction hold(holder);
            ASSERT_TRUE(hold.started()) << hold.error().toStdString();
            ASSERT_TRUE(ledger::holdDocument(holder, "ANCP08", credit).isFound());
            ofDebit = std::make_unique<Station>(t, "cancel_debit",
                                                [debit](QSqlDatabase db) { return cancelOf(db, "ANDP08", debit); });
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), ofDebit->process()));
            ofCredit = std::make_unique<Station>(t, "cancel_credit",
                                                 [credit](QSqlDatabase db) { return cancelOf(db, "ANCP08", credit); });
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), ofCredit->process()));
            EXPECT_TRUE(rowsFree(t, "M_TBL_TRANSACTION", "ANDP08", debit)) << "the debit half's cancellation holds nothing while it waits";
            ASSERT_TRUE(hold.commit().ok);
        }
        holder.close();
    }
    QSqlDatabase::removeDatabase("pair_holder");
    const Outcome cancelled[2] = {ofDebit->finish(), ofCredit->finish()};
    EXPECT_NE(cancelled[0].ok, cancelled[1].ok) << "one cancellation marks both halves";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL' AND CNCL_BY = 'CANCELS'")
                  .toInt(),
              2);
}
