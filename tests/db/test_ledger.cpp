/*
 * Saves, edits, cancels and reads ledger documents against a test database and checks what ends up
 * stored. A test builds a document with receiptLedger or oneRow, passes it to ledger::save, and
 * then looks at M_TBL_TRANSACTION and MST_COUNTER, mainly through plain SQL, so that the stored
 * rows are judged apart from the ledger's own reading code. A document starts with number 0, and
 * save writes the drawn number back into it, which is why later steps of a test use the same
 * object again. Each test has its own TestDatabase, so numbering starts afresh, but the steps
 * within a test build on the rows left by the steps before.
 */
#include "db/counters.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// Builds a debit and a credit row that share their descriptive fields and carry the amount on
// opposite sides: 1500.5 gives FRDB01 with DB_AMT 1500.5 and CR_AMT 0, and FRCR01 the other way
// round. The debit comes first, and tests rely on that order, since FRDB01 is the code that the
// number is counted under and that cancel and read are called with. Pass 0 as the number to have
// save draw one.
ledger::Document receiptLedger(qint64 number, double amount)
{
    ledger::Document doc;
    doc.number = number;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))},
                                {"PARTY_CODE", 7},
                                {"IN_DOCCODE", QString("CBPT01")},
                                {"IN_DOCNO", 3},
                                {"DOC_DESC", QString("MONEY RECEIVED")}};
    ledger::Row debit{"FRDB01", common};
    debit.fields.append({"DB_AMT", amount});
    debit.fields.append({"CR_AMT", 0});
    ledger::Row credit{"FRCR01", common};
    credit.fields.append({"DB_AMT", 0});
    credit.fields.append({"CR_AMT", amount});
    doc.rows = {debit, credit};
    return doc;
}

// The status as a test compares it: absence and failure spelt out.
QString statusOf(const TestDatabase &t, const QString &code, qint64 number)
{
    const ReadResult<QString> status = ledger::status(t.db(), code, number);
    // Failure is asked about before absence, so that a broken query cannot pass for a missing
    // document. The "failed: " prefix is matched by the read test at the end.
    if (status.isFailed())
        return "failed: " + status.error();
    return status.isFound() ? status.value() : QString("no such document");
}

// Leaving out the number gives 0, a document that has yet to draw one; a test that needs a
// particular number passes it.
ledger::Document oneRow(const QString &code, const FieldValues &fields, qint64 number = 0)
{
    ledger::Document doc;
    doc.number = number;
    doc.rows = {{code, fields}};
    return doc;
}

// Makes the database itself refuse every new row of one code, as a full disk
// or a lost connection would in the middle of a save.
void refuseRowsOf(const TestDatabase &t, const QString &code)
{
    // PostgreSQL triggers call a function, which has to exist before the trigger is created;
    // SQLite takes the body inside the trigger. Both raise the same text, so a test can look for
    // it whichever database it runs on.
    if (t.onPostgres()) {
        t.exec("CREATE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
               "$$ BEGIN RAISE EXCEPTION 'row refused by the test'; END $$");
        t.exec("CREATE TRIGGER refuse_row BEFORE INSERT ON M_TBL_TRANSACTION FOR EACH ROW WHEN (NEW.DOC_CODE = '" +
               code + "') EXECUTE FUNCTION refuse_row()");
    } else {
        // ABORT undoes just the failing insert and leaves an open transaction open, so rows
        // written earlier in the same save disappear only if the save itself rolls back.
        t.exec("CREATE TRIGGER refuse_row BEFORE INSERT ON M_TBL_TRANSACTION WHEN NEW.DOC_CODE = '" + code +
               "' BEGIN SELECT RAISE(ABORT, 'row refused by the test'); END");
    }
}

// PostgreSQL needs the table name to drop a trigger, SQLite does not accept it. The function
// refuse_row() stays behind on PostgreSQL, so refuseRowsOf can be called just once per database.
void acceptRowsAgain(const TestDatabase &t)
{
    t.exec(t.onPostgres() ? "DROP TRIGGER refuse_row ON M_TBL_TRANSACTION" : "DROP TRIGGER refuse_row");
}

} // namespace

TEST(Ledger, PairIsSavedUnderOneDrawnNumberWithStamps)
{
    TestDatabase t;
    ledger::Document doc = receiptLedger(0, 1500.5);
    // A fixed time is handed to save so that the stamps can be compared as exact text further
    // down.
    const QDateTime when(QDate(2026, 12, 2), QTime(10, 30, 0));
    ASSERT_TRUE(ledger::save(t.db(), doc, "ACCOUNTS CLERK", when).ok);
    EXPECT_EQ(doc.number, 1);
    // receiptLedger sets no DOC_STATUS, so APPRV on both rows is supplied by saving.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 1 AND DOC_STATUS = 'APPRV'").toInt(), 2);
    EXPECT_DOUBLE_EQ(t.scalar("SELECT DB_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(t.scalar("SELECT CR_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toDouble(), 1500.5);
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "ACCOUNTS CLERK");
    EXPECT_EQ(t.scalar("SELECT CREATED_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "2026-12-02 10:30:00");
}

TEST(Ledger, SecondSaveEditsBothRowsInPlace)
{
    TestDatabase t;
    ledger::Document doc = receiptLedger(0, 100);
    ASSERT_TRUE(ledger::save(t.db(), doc, "FIRST", QDateTime(QDate(2026, 1, 1), QTime(9, 0))).ok);
    // Only the debit row changes. The credit row is still expected to get the new update stamp
    // below, because the document is saved as a whole.
    doc.rows[0].fields.append({"REMARKS", QString("CHANGED")});
    ASSERT_TRUE(ledger::save(t.db(), doc, "SECOND", QDateTime(QDate(2026, 1, 2), QTime(9, 0))).ok);
    EXPECT_EQ(doc.number, 1) << "a document that has its number draws none";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 2) << "no partner row is added twice";
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(), "FIRST");
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(), "SECOND");
    EXPECT_EQ(t.scalar("SELECT REMARKS FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(), "CHANGED");
    EXPECT_EQ(t.scalar("SELECT UPDATE_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "2026-01-02 09:00:00");
    // The counter is kept under the code of the first row. It stands at 1 after two saves, because
    // the second one found number 1 already in the document.
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'FRDB01'").toInt(), 1);
}

TEST(Ledger, ARowsOwnCreationStampIsKeptWhenAddedAndNoEditChangesIt)
{
    TestDatabase t;
    ledger::Document doc = receiptLedger(0, 100);
    // The rows bring their own creation date without a time, while save is given 09:15. The two
    // differ so that the checks can tell which one reached CREATED_ON and which one UPDATE_ON.
    for (ledger::Row &row : doc.rows)
        row.fields.append({"CREATED_ON", dialect::toStored(QDate(2026, 1, 1))});
    ASSERT_TRUE(ledger::save(t.db(), doc, "FIRST", QDateTime(QDate(2026, 1, 1), QTime(9, 15))).ok);
    EXPECT_EQ(t.scalar("SELECT CREATED_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(),
              "2026-01-01 00:00:00") << "the date alone, as the row gave it";
    EXPECT_EQ(t.scalar("SELECT UPDATE_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(),
              "2026-01-01 09:15:00");
    // A row that gives CREATED_ON but no CREATED_BY still has the user filled in: the two stamps
    // are settled separately.
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(), "FIRST");

    // The rows now offer 2 February as their creation date. The stored 1 January has to win, while
    // UPDATE_BY moves on to SECOND.
    for (ledger::Row &row : doc.rows)
        row.fields.append({"CREATED_ON", dialect::toStored(QDate(2026, 2, 2))});
    ASSERT_TRUE(ledger::save(t.db(), doc, "SECOND", QDateTime(QDate(2026, 2, 2), QTime(8, 0))).ok);
    EXPECT_EQ(t.scalar("SELECT CREATED_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(),
              "2026-01-01 00:00:00") << "an edit keeps the creation";
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "SECOND");
}

TEST(Ledger, ANewDocumentUnderANumberInUseIsRefusedAndTheOldOneKept)
{
    TestDatabase t;
    ledger::Document first = receiptLedger(0, 100);
    ASSERT_TRUE(ledger::save(t.db(), first, "FIRST", QDateTime(QDate(2026, 1, 1), QTime(9, 0))).ok);
    // With the counter back at 0 the next draw gives 1 again, which the first document already
    // holds. That is how the clash is brought about.
    ASSERT_TRUE(Save_Counter(t.db(), "FRDB01", 0).ok) << "an administrator sets the counter back";

    // The amount 999 differs from the stored 100, so a save that wrongly edited the old rows would
    // show in DB_AMT.
    ledger::Document second = receiptLedger(0, 999);
    const Outcome refused = ledger::save(t.db(), second, "SECOND");
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("IS ALREADY IN USE")) << refused.error.toStdString();
    EXPECT_TRUE(refused.error.contains("FRDB01 NO 1")) << refused.error.toStdString();
    // Compare the failing row test, where the number is kept: there no other document holds it, so
    // the retry can use it. Here, keeping 1 would turn the next save into an edit of the first
    // document.
    EXPECT_EQ(second.number, 0) << "the form lets go of a number that is another document's";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 2);
    EXPECT_DOUBLE_EQ(t.scalar("SELECT DB_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toDouble(), 100);
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'").toString(), "FIRST");

    // The refused attempt used up 1, so this save gets 2 and is not stuck on the same clash.
    ASSERT_TRUE(ledger::save(t.db(), second, "SECOND").ok) << "the next save draws the next free number";
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 2 AND UPDATE_BY = 'SECOND'").toInt(), 2);
}

TEST(Ledger, AFailingRowLeavesNothingHalfWrittenAndKeepsTheNumber)
{
    TestDatabase t;
    // The refused code is the second row of the pair, so the count of 0 below shows that the debit
    // row listed before it is not left behind either.
    refuseRowsOf(t, "FRCR01");
    ledger::Document doc = receiptLedger(0, 100);
    const Outcome saved = ledger::save(t.db(), doc, "CLERK");
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("row refused by the test")) << "the database's own message is handed back";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0) << "the pair is never half-written";
    EXPECT_EQ(doc.number, 1) << "the drawn number stays with the form";

    acceptRowsAgain(t);
    // The trigger is gone and the document still has number 1, so the same object can simply be
    // saved again and both rows are added under that number.
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 1").toInt(), 2);
    // A counter of 1 after both saves means that the draw was not lost along with the failed rows,
    // and that the retry did not raise it to 2.
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'FRDB01'").toInt(), 1) << "the retry draws nothing";
}

TEST(Ledger, AFaultyDocumentIsRefusedBeforeANumberIsDrawn)
{
    // One faulty document and the words that name it when its check fails.
    struct Case {
        const char *what;
        ledger::Document doc;
    };
    // Built apart from the table because oneRow has no parameter for the write mode. With number 0
    // there is nothing stored that an edit could refer to.
    ledger::Document editNothing = oneRow("ANCP01", {{"CR_AMT", 5}});
    editNothing.write = ledger::Write::EditOnly;
    const Case cases[] = {
        {"an unknown column", oneRow("ANCP01", {{"NO_SUCH_COLUMN", 1}})},
        {"a code nobody registered", oneRow("ZZZZ01", {{"CR_AMT", 5}})},
        {"a row of another document", [] {
             // Both codes are valid in themselves; the fault is that FRCR01 does not belong in a
             // document that starts with ANCP01.
             ledger::Document doc = oneRow("ANCP01", {{"CR_AMT", 5}});
             doc.rows.append({"FRCR01", {{"CR_AMT", 5}}});
             return doc;
         }()},
        {"a quotation, which the ledger does not keep", oneRow("QGBL01", {{"DOC_STATUS", QString("QOFE")}})},
        {"an edit of a document without a number", editNothing},
    };
    TestDatabase t;
    for (const Case &c : cases) {
        // save takes a document it can write the number into, so it works on a copy of the const
        // case. The copy's number is also what shows that nothing was drawn.
        ledger::Document doc = c.doc;
        const Outcome saved = ledger::save(t.db(), doc, "CLERK");
        EXPECT_FALSE(saved.ok) << c.what;
        EXPECT_FALSE(saved.error.isEmpty()) << c.what;
        EXPECT_EQ(doc.number, 0) << c.what;
    }
    // The cases share one database, so these two counts cover all of them at once. MST_COUNTER is
    // empty rather than zeroed, since no code has had a number drawn yet.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER").toInt(), 0) << "no number was drawn";
}

TEST(Ledger, DescriptionsAreCutByCode)
{
    struct Case { const char *code; int expected; };
    // The limit goes by the full code, not by its first letters: ANCP01 stops at 2000 where ANCP08
    // keeps 2500, and an invoice's INV001 row is cut shorter than its INV002 lines.
    const Case cases[] = {{"ANCP01", 2000}, {"BTCR01", 1000}, {"BTDB01", 1000}, {"BDAP01", 500},
                          {"BLFC01", 2500}, {"ANCP08", 2500}, {"INV001", 2000}, {"INV002", 2500}};
    // As long as the largest expected size, so codes with 2500 must hand the text back whole,
    // while BDAP01 brings it down to 500.
    const QString longText(2500, 'X');
    for (const Case &c : cases)
        EXPECT_EQ(ledger::cutDescription(c.code, longText).size(), c.expected) << c.code;

    TestDatabase t;
    // The uncut text goes straight into the document, which shows that save does the cutting
    // itself and callers need not call cutDescription first.
    ledger::Document doc = oneRow("BDAP01", {{"DOC_DESC", longText}, {"CR_AMT", 10}});
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION").toString().size(), 500);
}

TEST(Ledger, CancellationMarksThePairAndNeverComesBack)
{
    TestDatabase t;
    ledger::Document doc = receiptLedger(0, 100);
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    // A reason of nothing but blanks counts as none, and the refusal leaves the status as it was.
    EXPECT_FALSE(ledger::cancel(t.db(), "FRDB01", doc.number, "   ", "BOSS").ok) << "a reason is required";
    EXPECT_EQ(statusOf(t, "FRDB01", doc.number), "APPRV");

    // The spaces around the reason are trimmed before it is stored. Cancelling through the debit
    // code marks the credit row too, hence the count of 2.
    ASSERT_TRUE(ledger::cancel(t.db(), "FRDB01", doc.number, "  WRONG PARTY ", "BOSS").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL' AND CNCL_BY = 'BOSS' "
                       "AND REASON_CNCL = 'WRONG PARTY'").toInt(), 2);
    const QDateTime cancelledOn = dialect::dateTimeFrom(t.scalar("SELECT CNCL_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'"));
    // cancel is given no time, so the stamp can only be compared roughly: less than 120 seconds
    // away from now, in either direction, to allow for a slow run or clocks that differ a little.
    EXPECT_LT(qAbs(cancelledOn.secsTo(QDateTime::currentDateTime())), 120) << "the server's clock, in the stored form";

    // Moves the stamp far into the past. Without this, a second cancellation within the same
    // second would write an equal CNCL_ON and go unnoticed.
    t.exec("UPDATE M_TBL_TRANSACTION SET CNCL_ON = '2020-01-01 00:00:00'");
    const Outcome twice = ledger::cancel(t.db(), "FRDB01", doc.number, "OTHER REASON", "SOMEONE");
    EXPECT_FALSE(twice.ok) << "a second cancellation is refused";
    EXPECT_EQ(twice.error, ledger::notCancelledText("FRDB01", doc.number));
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CNCL_BY = 'BOSS' AND REASON_CNCL = 'WRONG PARTY' "
                       "AND CNCL_ON = '2020-01-01 00:00:00'").toInt(), 2) << "and stamps nothing again";
    EXPECT_FALSE(ledger::cancel(t.db(), "FRDB01", 999, "NO SUCH", "BOSS").ok);

    // The document still carries its number and knows nothing of the cancellation, like a form
    // left open. save has to go by the stored status and refuse.
    const Outcome again = ledger::save(t.db(), doc, "CLERK");
    EXPECT_FALSE(again.ok) << "a cancelled document is never written back as approved";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'APPRV'").toInt(), 0);

    EXPECT_FALSE(ledger::cancel(t.db(), "BLFC01", 1, "NOT WANTED", "BOSS").ok) << "a lead is never cancelled";
}

TEST(Ledger, CancellingAMiscNoteAlsoMarksTheRowsPointingToIt)
{
    TestDatabase t;
    // The credit names ANDP08 number 1 before that document exists. This works out because the
    // debit below is the first ANDP08 in a new database and so draws 1.
    ledger::Document credit = oneRow("ANCP08", {{"CR_AMT", 50}, {"IN_DOCCODE", QString("ANDP08")}, {"IN_DOCNO", 1}});
    ASSERT_TRUE(ledger::save(t.db(), credit, "CLERK").ok);
    // A separate document with a number of its own, not a second row of the first one. Only
    // IN_DOCCODE and IN_DOCNO tie the two together, so its cancellation below has to come by way
    // of that reference.
    ledger::Document debit =
        oneRow("ANDP08", {{"DB_AMT", 50}, {"IN_DOCCODE", QString("ANCP08")}, {"IN_DOCNO", credit.number}});
    ASSERT_TRUE(ledger::save(t.db(), debit, "CLERK").ok);

    ASSERT_TRUE(ledger::cancel(t.db(), "ANCP08", credit.number, "DUPLICATE", "BOSS").ok);
    EXPECT_EQ(statusOf(t, "ANCP08", credit.number), "CNCL");
    EXPECT_EQ(statusOf(t, "ANDP08", debit.number), "CNCL");
}

TEST(Ledger, BulkNumberCancelsEveryPairAndOtherCodesStay)
{
    TestDatabase t;
    ledger::Document bulk = receiptLedger(0, 10);
    // Such a document holds the same code more than once, so code and number no longer single out
    // one row to edit; its rows are simply added.
    bulk.write = ledger::Write::AddOnly;
    // Takes over just the rows of the second receipt, so all four rows are stored under the number
    // drawn for the first.
    bulk.rows += receiptLedger(0, 20).rows;
    ASSERT_TRUE(ledger::save(t.db(), bulk, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND DOC_NO = ?",
                       {bulk.number}).toInt(), 2) << "one pair per booking under one number";
    ledger::Document other = oneRow("ANCP01", {{"CR_AMT", 5}});
    ASSERT_TRUE(ledger::save(t.db(), other, "CLERK").ok);

    ASSERT_TRUE(ledger::cancel(t.db(), "FRDB01", bulk.number, "BATCH WRONG", "BOSS").ok);
    // Two bookings of two rows each make 4. The ANCP01 row would make it 5 if the cancellation
    // reached beyond the pair's codes.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL'").toInt(), 4);
    EXPECT_EQ(statusOf(t, "ANCP01", other.number), "APPRV");
    // The codes to cancel need not include the one asked about: FTCB01 stands for the two transfer
    // rows, whereas INV001 lists itself along with its lines.
    EXPECT_EQ(ledger::cancelCodes("FTCB01"), (QStringList{"BTCR01", "BTDB01"}));
    EXPECT_EQ(ledger::cancelCodes("INV001"), (QStringList{"INV001", "INV002"}));
    EXPECT_TRUE(ledger::cancelCodes("INV006").isEmpty()) << "a proforma invoice is never cancelled";
}

TEST(Ledger, InvoiceLinesAreReplacedWholeAndPointAtTheirHeader)
{
    TestDatabase t;
    ledger::Document invoice = oneRow("INV001", {{"GRAND_TOTAL", 300}});
    // The lines say nothing about their header. save fills in IN_DOCCODE and the number, which is
    // not known until it has been drawn.
    invoice.rows += {{"INV002", {{"DOC_DESC", QString("LINE 1")}}}, {"INV002", {{"DOC_DESC", QString("LINE 2")}}}};
    ASSERT_TRUE(ledger::save(t.db(), invoice, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002' AND IN_DOCCODE = 'INV001' "
                       "AND IN_DOCNO = ?", {invoice.number}).toInt(), 2);

    // The header is found; the lines are added again from the grid.
    invoice.rows = {{"INV001", {{"GRAND_TOTAL", 100}}}, {"INV002", {{"DOC_DESC", QString("ONLY LINE")}}}};
    // The invoice keeps its number, so the header is edited in place, from 300 to 100, and stays a
    // single row. The lines have no key of their own to be matched by, so the two old ones give
    // way to the one now listed.
    ASSERT_TRUE(ledger::save(t.db(), invoice, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'").toInt(), 1);
    EXPECT_EQ(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002'").toString(), "ONLY LINE");
    EXPECT_DOUBLE_EQ(t.scalar("SELECT GRAND_TOTAL FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'").toDouble(), 100);
}

TEST(Ledger, TransferRowsPointAtEachOtherAndLeadsCarryNoStatus)
{
    TestDatabase t;
    // Neither row names its partner. save is expected to write the other row's code into each, and
    // the shared number into both.
    ledger::Document transfer = oneRow("BTCR01", {{"CR_AMT", 70}, {"BANK_ID", 1}});
    transfer.rows.append({"BTDB01", {{"DB_AMT", 70}, {"BANK_ID", 2}}});
    ASSERT_TRUE(ledger::save(t.db(), transfer, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT IN_DOCCODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BTCR01'").toString(), "BTDB01");
    EXPECT_EQ(t.scalar("SELECT IN_DOCCODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BTDB01'").toString(), "BTCR01");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE IN_DOCNO = ?", {transfer.number}).toInt(), 2);

    ledger::Document lead = oneRow("BLFC01", {{"DOC_DESC", QString("ENQUIRY")}});
    ASSERT_TRUE(ledger::save(t.db(), lead, "CONSULTANT").ok);
    // Other documents here come out as APPRV without asking for it; a lead must stay NULL, so code
    // that compares DOC_STATUS has to allow for a missing value.
    EXPECT_TRUE(t.scalar("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").isNull());
}

TEST(Ledger, EditOnlyRefusesADocumentThatIsNotThere)
{
    TestDatabase t;
    // Number 42 was never saved. An ordinary save could add the row, but an edit must fail rather
    // than create the document.
    ledger::Document doc = oneRow("ANCP01", {{"CR_AMT", 5}}, 42);
    doc.write = ledger::Write::EditOnly;
    EXPECT_FALSE(ledger::save(t.db(), doc, "CLERK").ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0);
}

// A cancellation or an edit writes a stored document only once it holds its
// first row: rows without it (a save that another workstation commits in the
// meantime, the first row found missing by the hold) are left alone.
TEST(Ledger, NothingOfADocumentIsWrittenUnlessItsFirstRowIsHeld)
{
    TestDatabase t;
    ledger::Document doc = receiptLedger(0, 100);
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    // Takes away the first row behind the ledger's back and leaves the credit row, which is still
    // approved and would match a search by its own code and number.
    t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'");
    // The answer is "not found" rather than a failure: the query worked, there was just no first
    // row to hold.
    EXPECT_TRUE(ledger::holdDocument(t.db(), "FRDB01", doc.number).isNotFound());

    EXPECT_EQ(ledger::cancel(t.db(), "FRDB01", doc.number, "WRONG", "BOSS").error,
              ledger::notCancelledText("FRDB01", doc.number));
    // Same number, but another amount and user, so any write to the remaining row would show in
    // CR_AMT or UPDATE_BY.
    ledger::Document edit = receiptLedger(doc.number, 300);
    edit.write = ledger::Write::EditOnly;
    EXPECT_FALSE(ledger::save(t.db(), edit, "EDITOR").ok);
    // One count checks both attempts: APPRV rules out the cancellation, 100 and CLERK rule out the
    // edit.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'APPRV' AND CR_AMT = 100 AND "
                       "UPDATE_BY = 'CLERK'")
                  .toInt(),
              1);
}

TEST(Ledger, ReadGivesEveryRowOfTheDocumentWithItsColumns)
{
    TestDatabase t;
    ledger::Document doc = receiptLedger(0, 250);
    ASSERT_TRUE(ledger::save(t.db(), doc, "CLERK").ok);
    // A second document with the same codes, so that reading by code alone would give four rows
    // instead of two.
    ledger::Document other = receiptLedger(0, 1);
    ASSERT_TRUE(ledger::save(t.db(), other, "CLERK").ok);

    const ledger::DocumentRows read = ledger::read(t.db(), "FRDB01", doc.number);
    ASSERT_TRUE(read.found()) << read.outcome.error.toStdString();
    // Stops the test if the size is wrong, because the lines below index into the rows. They also
    // fix the order: the row of the document's first code leads.
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_EQ(read.rows[0].value("DOC_CODE").toString(), "FRDB01");
    EXPECT_EQ(read.rows[1].value("DOC_CODE").toString(), "FRCR01");
    EXPECT_DOUBLE_EQ(read.rows[1].value("CR_AMT").toDouble(), 250);
    EXPECT_EQ(read.rows[0].value("DOC_DESC").toString(), "MONEY RECEIVED");

    const ledger::DocumentRows absent = ledger::read(t.db(), "FRDB01", 99);
    // A missing document is a read that worked and found nothing, so callers have to check both
    // outcome.ok and found().
    EXPECT_TRUE(absent.outcome.ok);
    EXPECT_FALSE(absent.found());
    EXPECT_FALSE(ledger::read(t.db(), "ZZZZ01", 1).outcome.ok) << "an unknown code is a failure, not an absence";

    EXPECT_EQ(statusOf(t, "FRDB01", doc.number), "APPRV");
    EXPECT_EQ(statusOf(t, "FRDB01", 99), "no such document");
    // Renaming the table makes the following reads fail inside the database. It has to come last,
    // as nothing after it can use the ledger table.
    t.exec("ALTER TABLE M_TBL_TRANSACTION RENAME TO M_TBL_TRANSACTION_GONE");
    EXPECT_TRUE(statusOf(t, "FRDB01", doc.number).startsWith("failed: ")) << "a failed read is no absence";
    const ledger::DocumentRows failed = ledger::read(t.db(), "FRDB01", doc.number);
    EXPECT_FALSE(failed.outcome.ok);
    EXPECT_FALSE(failed.outcome.error.isEmpty());
}
