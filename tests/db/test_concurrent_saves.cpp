#include "db/dialect.h"
#include "db/ledger.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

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
