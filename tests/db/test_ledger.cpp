#include "db/dialect.h"
#include "db/ledger.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

ledger::Document receipt(qint64 number, double amount)
{
    ledger::Document doc;
    doc.counterCode = "FRDB01";
    doc.number = number;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))},
                                {"PARTY_CODE", 7},
                                {"IN_DOCCODE", QString("CBPT01")},
                                {"IN_DOCNO", 3},
                                {"DOC_DESC", QString("MONEY RECEIVED")}};
    ledger::Row debit{"FRDB01", common, {}};
    debit.fields.append({"DB_AMT", amount});
    debit.fields.append({"CR_AMT", 0});
    ledger::Row credit{"FRCR01", common, {}};
    credit.fields.append({"DB_AMT", 0});
    credit.fields.append({"CR_AMT", amount});
    doc.rows = {debit, credit};
    return doc;
}

} // namespace

TEST(Ledger, PairIsSavedUnderOneDrawnNumberWithStamps)
{
    TestDatabase t;
    ledger::Document doc = receipt(0, 1500.5);
    const QDateTime when(QDate(2026, 12, 2), QTime(10, 30, 0));
    ASSERT_TRUE(ledger::save(t.db(), doc, "ACCOUNTS CLERK", when).ok);
    EXPECT_EQ(doc.number, 1);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 1 AND DOC_STATUS = 'APPRV'").toInt(), 2);
    EXPECT_DOUBLE_EQ(t.scalar("SELECT DB_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(t.scalar("SELECT CR_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toDouble(), 1500.5);
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "ACCOUNTS CLERK");
    EXPECT_EQ(t.scalar("SELECT CREATED_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "2026-12-02 10:30:00");
}

TEST(Ledger, SecondSaveEditsBothRowsInPlace)
{
    TestDatabase t;
    ledger::Document doc = receipt(0, 100);
    ASSERT_TRUE(ledger::save(t.db(), doc, "FIRST", QDateTime(QDate(2026, 1, 1), QTime(9, 0))).ok);
    doc.rows[0].fields.append({"REMARKS", QString("CHANGED")});
    ASSERT_TRUE(ledger::save(t.db(), doc, "SECOND", QDateTime(QDate(2026, 1, 2), QTime(9, 0))).ok);
    EXPECT_EQ(doc.number, 1) << "a document that has its number draws none";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 2) << "no partner row is added twice";
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(), "FIRST");
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(), "SECOND");
    EXPECT_EQ(t.scalar("SELECT UPDATE_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "2026-01-02 09:00:00");
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'FRDB01'").toInt(), 1);
}

TEST(Ledger, AFailingRowLeavesNothingHalfWrittenAndKeepsTheNumber)
{
    TestDatabase t;
    ledger::Document doc = receipt(0, 100);
    doc.rows[1].fields.append({"NO_SUCH_COLUMN", 1});
    const Outcome saved = ledger::save(t.db(), doc, "CLERK");
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty()) << "the database's own message is handed back";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0) << "the pair is never half-written";
    EXPECT_EQ(doc.number, 1) << "the drawn number stays with the form";
    doc.rows[1].fields.removeLast();
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 1").toInt(), 2);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'FRDB01'").toInt(), 1) << "the retry draws nothing";
}

TEST(Ledger, DescriptionsAreCutByCode)
{
    struct Case { const char *code; int expected; };
    const Case cases[] = {{"ANCP01", 2000}, {"BTCR01", 1000}, {"BTDB01", 1000}, {"BDAP01", 500}, {"BLFC01", 2500}, {"ANCP08", 2500}};
    const QString longText(2500, 'X');
    for (const Case &c : cases)
        EXPECT_EQ(ledger::cutDescription(c.code, longText).size(), c.expected) << c.code;

    TestDatabase t;
    ledger::Document doc;
    doc.counterCode = "BDAP01";
    doc.rows = {{"BDAP01", {{"DOC_DESC", longText}, {"CR_AMT", 10}}, {}}};
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION").toString().size(), 500);
}

TEST(Ledger, CancellationMarksThePairAndNeverComesBack)
{
    TestDatabase t;
    ledger::Document doc = receipt(0, 100);
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_FALSE(ledger::cancel(t.db(), "FRDB01", doc.number, "   ", "BOSS").ok) << "a reason is required";
    EXPECT_EQ(ledger::status(t.db(), "FRDB01", doc.number), "APPRV");

    ASSERT_TRUE(ledger::cancel(t.db(), "FRDB01", doc.number, "  WRONG PARTY ", "BOSS").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL' AND CNCL_BY = 'BOSS' "
                       "AND REASON_CNCL = 'WRONG PARTY'").toInt(), 2);
    const QDateTime cancelledOn = dialect::dateTimeFrom(t.scalar("SELECT CNCL_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'"));
    EXPECT_LT(qAbs(cancelledOn.secsTo(QDateTime::currentDateTime())), 120) << "the server's clock, in the stored form";

    const Outcome again = ledger::save(t.db(), doc, "CLERK");
    EXPECT_FALSE(again.ok) << "a cancelled document is never written back as approved";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'APPRV'").toInt(), 0);
}

TEST(Ledger, CancellingAMiscNoteAlsoMarksTheRowsPointingToIt)
{
    TestDatabase t;
    ledger::Document credit;
    credit.counterCode = "ANCP08";
    credit.rows = {{"ANCP08", {{"CR_AMT", 50}, {"IN_DOCCODE", QString("ANDP08")}, {"IN_DOCNO", 1}}, {}}};
    ASSERT_TRUE(ledger::save(t.db(), credit, "CLERK").ok);
    ledger::Document debit;
    debit.counterCode = "ANDP08";
    debit.rows = {{"ANDP08", {{"DB_AMT", 50}, {"IN_DOCCODE", QString("ANCP08")}, {"IN_DOCNO", credit.number}}, {}}};
    ASSERT_TRUE(ledger::save(t.db(), debit, "CLERK").ok);

    ASSERT_TRUE(ledger::cancel(t.db(), "ANCP08", credit.number, "DUPLICATE", "BOSS").ok);
    EXPECT_EQ(ledger::status(t.db(), "ANCP08", credit.number), "CNCL");
    EXPECT_EQ(ledger::status(t.db(), "ANDP08", debit.number), "CNCL");
}

TEST(Ledger, BulkNumberCancelsEveryPairAndOtherCodesStay)
{
    TestDatabase t;
    ledger::Document bulk = receipt(0, 10);
    bulk.write = ledger::Write::AddOnly;
    bulk.rows += receipt(0, 20).rows;
    ASSERT_TRUE(ledger::save(t.db(), bulk, "CLERK").ok);
    ledger::Document other;
    other.counterCode = "ANCP01";
    other.rows = {{"ANCP01", {{"CR_AMT", 5}}, {}}};
    ASSERT_TRUE(ledger::save(t.db(), other, "CLERK").ok);

    ASSERT_TRUE(ledger::cancel(t.db(), "FRDB01", bulk.number, "BATCH WRONG", "BOSS").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL'").toInt(), 4);
    EXPECT_EQ(ledger::status(t.db(), "ANCP01", other.number), "APPRV");
    EXPECT_EQ(ledger::cancelCodes("FTCB01"), (QStringList{"BTCR01", "BTDB01"}));
    EXPECT_EQ(ledger::cancelCodes("INV001"), (QStringList{"INV001", "INV002"}));
}

TEST(Ledger, InvoiceLinesAreReplacedWholeAndRowsWithoutStatusStayWithout)
{
    TestDatabase t;
    ledger::Document invoice;
    invoice.counterCode = "INV001";
    invoice.replaceCodes = {"INV002"};
    invoice.rows = {{"INV001", {{"GRAND_TOTAL", 300}}, {}}};
    invoice.write = ledger::Write::FindOrAdd;
    ledger::Document first = invoice;
    first.rows += {{"INV002", {{"DOC_DESC", QString("LINE 1")}}, {}}};
    ASSERT_TRUE(ledger::save(t.db(), first, "CLERK").ok);
    // The header is found; the lines are added again from the grid.
    invoice.number = first.number;
    invoice.rows = {{"INV001", {{"GRAND_TOTAL", 300}}, {}}};
    invoice.write = ledger::Write::FindOrAdd;
    ASSERT_TRUE(ledger::save(t.db(), invoice, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002'").toInt(), 0);

    ledger::Document lead;
    lead.counterCode = "BLFC01";
    lead.approve = false;
    lead.rows = {{"BLFC01", {{"DOC_DESC", QString("ENQUIRY")}}, {}}};
    ASSERT_TRUE(ledger::save(t.db(), lead, "CONSULTANT").ok);
    EXPECT_TRUE(t.scalar("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").isNull());
}

TEST(Ledger, EditOnlyRefusesADocumentThatIsNotThere)
{
    TestDatabase t;
    ledger::Document doc;
    doc.counterCode = "ANCP01";
    doc.number = 42;
    doc.write = ledger::Write::EditOnly;
    doc.rows = {{"ANCP01", {{"CR_AMT", 5}}, {}}};
    EXPECT_FALSE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0);
}
