/*
 * Saves batches of booking amounts as pairs of ledger rows under one document number, then checks
 * what the database, the read and the search give back. The fixture fills the masters and four
 * bookings, and the tests derive from it with a payment or a receipt setup. Data runs from a
 * BulkEntry and a BulkList through Bulk_Check, whose result Bulk_Save needs, to the number that
 * Bulk_Read and BulkSearch_Find are tested with. That number is passed by reference: 0 asks for a
 * new one, and any other value is used as it stands.
 */
#include "db/ledger.h"
#include "postings/bulk/bulk_batch.h"
#include "postings/bulk/bulk_search.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/fund_adjustment/booking_ledger_data.h"
#include "postings/posting_masters_data.h"
#include "postings/receipts/booking_money.h"
#include "support/database_fixture.h"
#include <QSqlError>

// Party 7 owes on bookings 101 (500.00), 102 (800.00) and 103 (300.00);
// booking 104 is settled. Banks: "." (0), CASH COUNTER (1), STATE BANK (2),
// CANARA BANK (3); modes CASH (1) and CHEQUE (2).
class BulkBatchFixture : public DatabaseFixture {
protected:
    // The setup is kept as a reference, not copied, so the object passed in must outlive the test.
    explicit BulkBatchFixture(const BulkSetup &s) : setup(s) {}
    void SetUp() override
    {
        // The ledger masters come first; the rows below add banks 2 and 3 and mode 2, the ids the
        // stored rows are later compared with.
        addBookingLedgerMasters(t);
        t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK')");
        t.exec("INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (2, 'CHEQUE')");
        addBooking(t, 101, 7, "500.00");
        addBooking(t, 102, 7, "800.00");
        addBooking(t, 103, 7, "300.00");
        addBooking(t, 104, 7, "300.00");
        addBookingRow(t, "FRCR01", 900, 7, 104, "0", "300.00");  // a receipt numbered clear of new ones
    }
    const BulkSetup &setup;
    // A good entry that the tests spoil one field at a time. The blanks around the party and the
    // instrument number are deliberate: the rows must hold 7 and 004512 without them. The
    // instrument date is written day first, so 05/03/2026 is 5 March.
    BulkEntry entry() { return {QDate(2026, 5, 4), " 7", "STATE BANK", "CHEQUE", " 004512 ", "05/03/2026"}; }
    // Each amount is dereferenced without a test, so a caller must pass text that Money::fromText
    // can read.
    BulkList listOf(const QList<QPair<qint64, const char *>> &lines)
    {
        BulkList list;
        for (const auto &[booking, amount] : lines)
            list.add({booking, *Money::fromText(amount)});
        return list;
    }
    // With number 0 the batch has no number yet; any other number is also tested for rows it
    // already holds.
    BulkCheck check(const BulkEntry &e, const BulkList &list, qint64 number = 0)
    {
        return Bulk_Check(t.db(), setup, e, list, number);
    }
    // Runs the check and the save in the order the form needs and returns the number Bulk_Save
    // wrote into its last argument. A failure is reported but does not stop the calling test, so a
    // later expectation may fail as a consequence.
    qint64 save(const BulkEntry &e, const BulkList &list)
    {
        const BulkCheck c = check(e, list);
        EXPECT_TRUE(c.ok()) << c.message.toStdString();
        qint64 number = 0;
        const Outcome saved = Bulk_Save(t.db(), setup, e, c, list, "ANITA", number);
        EXPECT_TRUE(saved) << saved.error.toStdString();
        return number;
    }
    // Counts both codes of the pair, so a batch of two bookings gives 4. A half-written pair would
    // show up as an odd count.
    qint64 rowsOf(qint64 number)
    {
        return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN (?, ?) AND DOC_NO = ?",
                     {setup.docCode, setup.partnerCode, number});
    }
};

// Rules tried on the payment side alone, where the pair is FTCR01 and FTDB01; the literal codes in
// these tests depend on that setup.
class BulkBatchTest : public BulkBatchFixture {
protected:
    BulkBatchTest() : BulkBatchFixture(bulkPaymentSetup()) {}
};

// The two bulk postings: the codes, which row of a pair carries the amount as
// a credit, and the texts their rows are stored with.
struct BulkKind {
    const char *name;
    // A function, called when the fixture is built; it must return a reference to a setup that
    // lasts, as the fixture keeps no copy.
    const BulkSetup &(*setup)();
    // The code whose counter supplies the number for both rows of a pair.
    const char *first;
    const char *partner;
    // True when the row under the first code carries the amount in CR_AMT and the partner row in
    // DB_AMT; false turns the two round.
    bool firstIsCredit;
    const char *remarks;
    const char *description;
};
// The texts belong to the batch of the first test: 500.00 + 300.00 - 20.00 gives the 780.00 in the
// description, and each of its six rows repeats the whole text.
const BulkKind kBulkKinds[] = {
    {"Payment", bulkPaymentSetup, "FTCR01", "FTDB01", true, "FTCR BULK POSTING DONE FOR CBPT NOS : 101,102,103",
     "FTCR BULK POST : RS 780.00 VIA CHEQUE, INSTR NO :004512, INSTR DT:05/03/2026 "
     "REMARKS :BULK POSTING DONE FOR CBPT NOS : 101,102,103"},
    {"Receipt", bulkReceiptSetup, "FRDB01", "FRCR01", false, "FRDB BULK POSTING DONE FOR CBPT NOS : 101,102,103",
     "FRDB BULK POST : RS 780.00 VIA CHEQUE, INSTR NO :004512, INSTR DT:05/03/2026 "
     "REMARKS :BULK POSTING DONE FOR CBPT NOS : 101,102,103"},
};

class BulkEitherTest : public BulkBatchFixture, public ::testing::WithParamInterface<BulkKind> {
protected:
    // GoogleTest sets the parameter before it constructs the test object, so GetParam can already
    // be used here.
    BulkEitherTest() : BulkBatchFixture(GetParam().setup()) {}
};

INSTANTIATE_TEST_SUITE_P(Both, BulkEitherTest, ::testing::ValuesIn(kBulkKinds),
                         [](const ::testing::TestParamInfo<BulkKind> &info) { return std::string(info.param.name); });

// Follows one batch from the counter to the stored rows, back through the read, and into the
// balance of booking 102, which falls from 800.00 to 500.00. The line of -20 shows that a negative
// share is accepted as long as the total is not zero.
TEST_P(BulkEitherTest, ThreeBookingsSaveSixRowsInPairsUnderOneNumberAndShowAgain)
{
    const BulkKind &kind = GetParam();
    // The counter holds the last number used, so 40 makes the batch 41.
    setCounter(kind.first, 40);
    const BulkList list = listOf({{101, "500"}, {102, "300"}, {103, "-20"}});
    const qint64 number = save(entry(), list);
    EXPECT_EQ(number, 41);
    EXPECT_EQ(counter(kind.first).toLongLong(), 41);

    // ROW_ID gives the order of insertion, so the loops below also prove that rows are written
    // booking by booking, the first code before its partner.
    QSqlQuery rows(t.db());
    rows.prepare("SELECT DOC_CODE, IN_DOCCODE, IN_DOCNO, CR_AMT, DB_AMT, GRAND_TOTAL, PARTY_CODE, TO_BANKID, "
                 "PAY_MODEID, BANK_ID, INSTR_NO, INSTR_DATE, TO_ACC, DOC_STATUS, AMT_INWORDS, REMARKS, DOC_DESC "
                 "FROM M_TBL_TRANSACTION WHERE DOC_NO = 41 AND DOC_CODE IN (?, ?) ORDER BY ROW_ID");
    rows.addBindValue(QString(kind.first));
    rows.addBindValue(QString(kind.partner));
    ASSERT_TRUE(rows.exec()) << rows.lastError().text().toStdString();
    const struct {
        qint64 booking;
        const char *amount;
        // Null where the wording is not checked, as for the negative line.
        const char *words;
    } expected[] = {{101, "500.00", "Five Hundred Rupees Only /-"},
                    {102, "300.00", "Three Hundred Rupees Only /-"},
                    {103, "-20.00", nullptr}};
    for (const auto &line : expected) {
        for (const char *code : {kind.first, kind.partner}) {
            ASSERT_TRUE(rows.next());
            // This compares pointers, not text, which works because the loop copies the very
            // pointers held in kind. For a payment FTCR01 gives true == true, a credit, and FTDB01
            // false == true, a debit; for a receipt FRDB01 gives true == false, a debit, and
            // FRCR01 false == false, a credit.
            const bool credit = (code == kind.first) == kind.firstIsCredit;
            EXPECT_EQ(rows.value(0).toString(), code);
            EXPECT_EQ(rows.value(1).toString(), "CBPT01");
            EXPECT_EQ(rows.value(2).toLongLong(), line.booking);
            // The negative line stays in the column of its row as -20.00; it does not move to the
            // opposite side.
            EXPECT_EQ(Money::fromValue(rows.value(3))->amountText(), credit ? line.amount : "0.00") << code;
            EXPECT_EQ(Money::fromValue(rows.value(4))->amountText(), credit ? "0.00" : line.amount) << code;
            EXPECT_EQ(Money::fromValue(rows.value(5))->amountText(), line.amount) << "the row's own share";
            EXPECT_EQ(rows.value(6).toLongLong(), 7);
            EXPECT_EQ(rows.value(7).toLongLong(), 2);
            EXPECT_EQ(rows.value(8).toLongLong(), 2);
            // The chosen bank goes into TO_BANKID, while BANK_ID stays 0.
            EXPECT_EQ(rows.value(9).toLongLong(), 0);
            EXPECT_EQ(rows.value(10).toString(), "004512");
            EXPECT_EQ(dialect::dateFrom(rows.value(11)), QDate(2026, 3, 5));
            // TO_ACC repeats the row's own document code.
            EXPECT_EQ(rows.value(12).toString(), code);
            EXPECT_EQ(rows.value(13).toString(), "APPRV");
            if (line.words)
                EXPECT_EQ(rows.value(14).toString(), line.words);
            EXPECT_EQ(rows.value(15).toString(), kind.remarks);
            EXPECT_EQ(rows.value(16).toString(), kind.description);
        }
    }
    // A seventh row would mean that a booking was written more than once.
    EXPECT_FALSE(rows.next());

    const ReadResult<StoredBatch> shown = Bulk_Read(t.db(), setup, 41);
    ASSERT_TRUE(shown.isFound()) << shown.error().toStdString();
    EXPECT_EQ(shown->partyName, "RAVI TRAVELS");
    EXPECT_EQ(shown->bankName, "STATE BANK");
    EXPECT_EQ(shown->payMode, "CHEQUE");
    EXPECT_EQ(shown->instrDate, QDate(2026, 3, 5));
    EXPECT_EQ(shown->status, "APPRV");
    EXPECT_TRUE(shown->createdByOn.startsWith("ANITA - "));
    // The separator stands alone while there is neither a name nor a time of cancellation.
    EXPECT_EQ(shown->cancelledByOn, " - ");
    // Two rows are stored per booking, yet the read gives one line for each; otherwise the total
    // below would be doubled.
    EXPECT_EQ(shown->lines.bookingNos(), "101,102,103");
    EXPECT_EQ(shown->lines.total().amountText(), "780.00");

    // The pairs count in the booking's balance at once.
    EXPECT_EQ(BookingBalance_Of(t.db(), BookingBalance_Codes(t.db()), 102, 7)->amountText(), "500.00");
}

// A save is all or nothing, and a retry must go on with the number already drawn. The same check
// result serves both attempts, since the failed one left no rows.
TEST_P(BulkEitherTest, AFailureOnTheLastRowLeavesNothingAndTheRetryStoresTheBatchOnce)
{
    const BulkKind &kind = GetParam();
    const BulkList list = listOf({{101, "100"}, {102, "200"}});
    const BulkCheck c = check(entry(), list);
    ASSERT_TRUE(c.ok());
    // Refusing the partner code lets the first row of a pair go in before the failure, so the
    // count of 0 below shows that this row was undone as well.
    refuseLedgerRowsOf(t, kind.partner);
    qint64 number = 0;
    EXPECT_FALSE(Bulk_Save(t.db(), setup, entry(), c, list, "ANITA", number));
    EXPECT_EQ(number, 1) << "the number drawn stays with the form";
    EXPECT_EQ(rowsOf(1), 0);
    EXPECT_EQ(BookingBalance_Of(t.db(), BookingBalance_Codes(t.db()), 101, 7)->amountText(), "500.00");
    acceptLedgerRowsAgain(t);
    // The number is drawn but holds no rows, so the check lets it through.
    ASSERT_TRUE(check(entry(), list, number).ok());
    ASSERT_TRUE(Bulk_Save(t.db(), setup, entry(), c, list, "ANITA", number));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(rowsOf(1), 4);
    // Still 1: the retry took the number it was given and did not draw another.
    EXPECT_EQ(counter(kind.first).toLongLong(), 1);

    // A number that holds a batch takes no more, by the check or by the save itself.
    EXPECT_EQ(check(entry(), list, 1).message,
              QString("CANNOT PROCEED AS DOCUMENT %1 NO 1 IS ALREADY SAVED. PRESS NEW RECORD { F2 } FOR A NEW BATCH ....")
                  .arg(kind.first));
    // The check result dates from before the batch was stored and is still ok, so this refusal can
    // come only from the save.
    EXPECT_FALSE(Bulk_Save(t.db(), setup, entry(), c, list, "ANITA", number));
    EXPECT_EQ(rowsOf(1), 4);
}

TEST_F(BulkBatchTest, WithoutAnInstrumentDateNoneIsStored)
{
    BulkEntry e = entry();
    // The empty input mask, blanks and slashes only, counts as no date. The description keeps it
    // with its outer blanks cut off, which leaves a slash, two blanks and a slash.
    e.instrDate = "  /  /    ";
    const qint64 number = save(e, listOf({{101, "100"}}));
    EXPECT_TRUE(t.scalar("SELECT INSTR_DATE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FTCR01' AND DOC_NO = ?", {number})
                    .isNull());
    EXPECT_TRUE(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FTCR01' AND DOC_NO = ?", {number})
                    .toString()
                    .contains(", INSTR DT:/  / REMARKS :"));
}

TEST_F(BulkBatchTest, TheChecksRefuseInOrder)
{
    const QString party = "CANNOT PROCEED PLEASE ENTER PARTY CODE PROPERLY ....";
    const QString zero = "CANNOT PROCEED AS AMOUNT IS ZERO.....";
    const BulkList some = listOf({{101, "100"}});
    // Each refused case spoils one input of a good entry or list. Bank "." has a master row, but
    // its id 0 counts as no bank chosen. Two lines of 0.50 are refused because each rounds to the
    // even 0 before they are added; rounding the sum of 1.00 would let them pass. A date typed in
    // part is refused, though an empty one is allowed.
    const struct {
        const char *name;
        std::function<void(BulkEntry &)> change;
        BulkList list;
        QString message;
        // The box the message belongs to; empty when the total of the list is at fault or nothing
        // is.
        const char *field;
    } cases[] = {
        {"no party", [](BulkEntry &e) { e.partyCode = ""; }, some, party, "txt_PartyCode"},
        {"unknown party", [](BulkEntry &e) { e.partyCode = "70"; }, some, party, "txt_PartyCode"},
        {"party type gone", [](BulkEntry &e) { e.partyCode = "9"; }, some, party, "txt_PartyCode"},
        {"empty list", [](BulkEntry &) {}, BulkList(), zero, ""},
        {"lines adding to 0", [](BulkEntry &) {}, listOf({{101, "100"}, {102, "-100"}}), zero, ""},
        {"halves to even: 0.50 + 0.50", [](BulkEntry &) {}, listOf({{101, "0.50"}, {102, "0.50"}}), zero, ""},
        {"bank id 0", [](BulkEntry &e) { e.bankName = "."; }, some,
         "CANNOT PROCEED PLEASE CHOOSE THE BANK PROPERLY ....", "Cmb_DBBank"},
        {"no bank", [](BulkEntry &e) { e.bankName = ""; }, some,
         "CANNOT PROCEED PLEASE CHOOSE THE BANK PROPERLY ....", "Cmb_DBBank"},
        {"no mode", [](BulkEntry &e) { e.payMode = "BARTER"; }, some,
         "CANNOT PROCEED PLEASE CHOOSE THE PAYMENT MODE PROPERLY ....", "Cmb_PaymentMode"},
        {"no such day", [](BulkEntry &e) { e.instrDate = "31/02/2026"; }, some,
         "CANNOT PROCEED PLEASE ENTER INSTRUMNT DATE PROPERLY ( DD/MM/YYYY ) ....", "txt_InstrDt"},
        {"half a date", [](BulkEntry &e) { e.instrDate = "05/03/    "; }, some,
         "CANNOT PROCEED PLEASE ENTER INSTRUMNT DATE PROPERLY ( DD/MM/YYYY ) ....", "txt_InstrDt"},
        {"names in another case", [](BulkEntry &e) { e.bankName = "state bank "; e.payMode = "cheque"; }, some, "",
         ""},
        {"all good", [](BulkEntry &) {}, some, "", ""},
    };
    for (const auto &c : cases) {
        // A fresh entry for each case, so that no change carries over into the next.
        BulkEntry e = entry();
        c.change(e);
        const BulkCheck checked = check(e, c.list);
        EXPECT_EQ(checked.message, c.message) << c.name;
        EXPECT_EQ(checked.field, c.field) << c.name;
    }
}

// The booking is looked up again when the line is added, so a number changed or emptied since the
// form showed it cannot slip in. The amount is not limited by the balance: 600 passes on a booking
// that owes 500.00.
TEST_F(BulkBatchTest, AddingALineLooksTheBookingUpAgain)
{
    const CodeList codes = BookingBalance_Codes(t.db());
    const struct {
        const char *party;
        const char *booking;
        const char *amount;
        // The box at fault, or empty when the line is accepted.
        const char *field;
    } cases[] = {
        {"7", "101", "600", ""},        // more than the balance
        {"7", "101", "-5", ""},         // negative
        {"7", "101", "0.00", "txt_Amount"}, {"7", "101", "", "txt_Amount"}, {"7", "101", "-", "txt_Amount"},
        {"7", "", "100", "txt_CBPTNo"},     // emptied after its look-up
        {"7", "104", "100", "txt_CBPTNo"},  // settled
        {"7", "999", "100", "txt_CBPTNo"},  // no such booking
        {"8", "101", "100", "txt_CBPTNo"},  // another party's booking
    };
    for (const auto &c : cases) {
        const BulkLineCheck checked = Bulk_CheckLine(t.db(), setup, codes, c.party, c.booking, c.amount);
        EXPECT_EQ(checked.field, c.field) << c.booking << " " << c.amount;
        // Zero, an empty box and a lone minus sign are all answered with the same text.
        if (QString(c.field) == "txt_Amount")
            EXPECT_EQ(checked.message, kBulkZeroLine);
        if (checked.ok())
            EXPECT_EQ(checked.line.bookingNo, 101);
    }
}

TEST_F(BulkBatchTest, ANumberHoldingAnotherPaymentIsRefusedWhole)
{
    // A payment on a single booking under number 5 whose bank has no master row.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, PARTY_CODE, TO_BANKID, PAY_MODEID, DOC_STATUS) "
           "VALUES ('FTCR01', 5, 0, 7, 77, 1, 'APPRV')");
    // The read needs the bank's master row and there is none for 77, so the number looks free
    // although it is taken.
    EXPECT_TRUE(Bulk_Read(t.db(), setup, 5).isNotFound()) << "not showable";
    const BulkList list = listOf({{101, "100"}});
    // The check must go by the rows under the number and not by whether they can be shown.
    EXPECT_FALSE(check(entry(), list, 5).ok());
    // Checked without a number, so it passes and leaves the save to find that number 5 is taken.
    BulkCheck c = check(entry(), list);
    qint64 number = 5;
    EXPECT_FALSE(Bulk_Save(t.db(), setup, entry(), c, list, "ANITA", number));
    // The one row is the payment inserted above; nothing was added to it.
    EXPECT_EQ(rowsOf(5), 1);
}

// Both saves start from 0 and share one check result, so the numbers can differ only because each
// save draws its own from the database.
TEST_F(BulkBatchTest, TwoConnectionsNeverShareANumber)
{
    QSqlDatabase peer = t.openPeer("bulk_peer");
    const BulkList list = listOf({{101, "100"}});
    const BulkCheck c = check(entry(), list);
    qint64 first = 0;
    qint64 second = 0;
    ASSERT_TRUE(Bulk_Save(t.db(), setup, entry(), c, list, "ANITA", first));
    ASSERT_TRUE(Bulk_Save(peer, setup, entry(), c, list, "RAVI", second));
    EXPECT_NE(first, second);
    EXPECT_EQ(rowsOf(first), 2);
    EXPECT_EQ(rowsOf(second), 2);
}

TEST_F(BulkBatchTest, ACancelledBatchShowsItsCancellationAndIsFoundUnderItsStatus)
{
    const qint64 kept = save(entry(), listOf({{101, "100"}, {102, "200"}, {103, "300"}}));
    const qint64 cancelled = save(entry(), listOf({{101, "50"}}));
    // Only the first code is named, yet the partner row must be cancelled with it, which the count
    // of 2 verifies.
    ASSERT_TRUE(ledger::cancel(t.db(), "FTCR01", cancelled, "WRONG PARTY", "BOSS").ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = ? AND DOC_STATUS = 'CNCL' "
                    "AND DOC_CODE IN ('FTCR01', 'FTDB01')",
                    {cancelled}),
              2);
    const ReadResult<StoredBatch> shown = Bulk_Read(t.db(), setup, cancelled);
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->status, "CNCL");
    EXPECT_TRUE(shown->cancelledByOn.startsWith("BOSS - ")) << shown->cancelledByOn.toStdString();

    EXPECT_EQ(*BulkSearch_Statuses(t.db(), setup), QStringList({"APPRV", "CNCL"}));
    // In order: from date, to date, status, whether to keep to one party, and the text of the
    // party box.
    BulkSearchCriteria criteria{QDate(2026, 5, 4), QDate(2026, 5, 4), "APPRV", false, {}};
    ReadResult<QList<BulkSearchLine>> found = BulkSearch_Find(t.db(), setup, criteria);
    ASSERT_TRUE(found.isFound()) << found.error().toStdString();
    // Three bookings make six rows; the search lists one line for each pair.
    ASSERT_EQ(found->size(), 3) << "a line per booking";
    for (const BulkSearchLine &line : *found) {
        EXPECT_EQ(line.docNo, kept);
        EXPECT_EQ(line.partyName, "RAVI TRAVELS");
        EXPECT_EQ(line.bankName, "STATE BANK");
        EXPECT_EQ(line.cancelledByOn, " - ");
    }
    criteria.status = "CNCL";
    found = BulkSearch_Find(t.db(), setup, criteria);
    ASSERT_EQ(found->size(), 1);
    EXPECT_EQ(found->first().docNo, cancelled);
    EXPECT_TRUE(found->first().cancelledByOn.startsWith("BOSS - "));
}

// Three payments are stored: one on the last day searched, one a day later, and one whose bank has
// no master row and which must not be listed.
TEST_F(BulkBatchTest, TheSearchKeepsToItsDatesPartyAndMasters)
{
    BulkEntry e = entry();
    const qint64 onTo = save(e, listOf({{101, "100"}}));
    e.docDate = QDate(2026, 5, 5);
    const qint64 dayAfter = save(e, listOf({{102, "100"}}));
    const qint64 gone = save(entry(), listOf({{103, "100"}}));
    t.exec("UPDATE M_TBL_TRANSACTION SET TO_BANKID = 77 WHERE DOC_CODE = 'FTCR01' AND DOC_NO = ?", {gone});

    // Gives the document number of each line found, in the order of the search. An empty result
    // still counts as found, so isFound fails here only when the search itself does.
    auto numbers = [&](BulkSearchCriteria criteria) {
        QList<qint64> list;
        const ReadResult<QList<BulkSearchLine>> found = BulkSearch_Find(t.db(), bulkPaymentSetup(), criteria);
        EXPECT_TRUE(found.isFound()) << found.error().toStdString();
        if (found.isFound())
            for (const BulkSearchLine &line : *found)
                list << line.docNo;
        return list;
    };
    const QDate from(2026, 5, 1);
    const QDate to(2026, 5, 4);
    EXPECT_EQ(numbers({from, to, "APPRV", false, {}}), QList<qint64>{onTo});
    // The end date is included, and the later payment is listed first.
    EXPECT_EQ(numbers({from, QDate(2026, 5, 5), "APPRV", false, {}}), (QList<qint64>{dayAfter, onTo}));
    EXPECT_TRUE(numbers({to, from, "APPRV", false, {}}).isEmpty()) << "from after to";
    EXPECT_EQ(numbers({from, to, "APPRV", true, " 7 "}), QList<qint64>{onTo});
    EXPECT_TRUE(numbers({from, to, "APPRV", true, "8"}).isEmpty());
    // With the party filter on, an empty box or a lone "-" matches nobody; it does not fall back
    // to all parties.
    EXPECT_TRUE(numbers({from, to, "APPRV", true, ""}).isEmpty());
    EXPECT_TRUE(numbers({from, to, "APPRV", true, "-"}).isEmpty());
    EXPECT_EQ(numbers({from, to, "APPRV", false, "8"}), QList<qint64>{onTo}) << "all records ignore the box";
}

// The fixture already holds bookings and a receipt, but their status must not appear, as the list
// is drawn from payments alone. No status is an empty list, not an error.
TEST_F(BulkBatchTest, WithNoPaymentTheStatusListIsEmpty)
{
    const ReadResult<QStringList> statuses = BulkSearch_Statuses(t.db(), setup);
    ASSERT_TRUE(statuses.isFound());
    EXPECT_TRUE(statuses->isEmpty());
}

// The receipt side, where the pair is FRDB01 and FRCR01 and single receipts use the same codes.
class BulkReceiptTest : public BulkBatchFixture {
protected:
    BulkReceiptTest() : BulkBatchFixture(bulkReceiptSetup()) {}
    // A money receipt taken on booking 101 alone, as its own form saves it.
    qint64 singleReceipt()
    {
        t.exec("UPDATE M_TBL_TRANSACTION SET LCK_MONEYRCPT = 'N' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 101");
        // The ids are set by hand and must agree with the names and with the masters of the
        // fixture.
        MoneyEntry single;
        single.docDate = QDate(2026, 5, 4);
        single.bookingNo = 101;
        single.partyCode = 7;
        single.partyName = "RAVI TRAVELS";
        single.bankName = "STATE BANK";
        single.bankId = 2;
        single.modeName = "CASH";
        single.modeId = 1;
        single.instrumentDateText = "  /  /    ";
        single.instrumentBankName = "CANARA BANK";
        // Differs from the receiving bank 2 on purpose, so that a read which took the wrong column
        // would show CANARA BANK.
        single.instrumentBankId = 3;
        single.amountText = "75";
        const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Receipt, single);
        EXPECT_TRUE(checked.ok()) << checked.message.toStdString();
        const Outcome saved = BookingMoney_Save(t.db(), MoneyDocument::Receipt, single, checked, "RAVI");
        EXPECT_TRUE(saved) << saved.error.toStdString();
        // Read after the save, which leaves the drawn number in the entry.
        return single.number;
    }
};

TEST_F(BulkReceiptTest, SharesItsNumbersWithTheSingleReceiptWhichItsSearchListsAndShowsAsOneLine)
{
    // The order of the two saves matters: the single receipt draws 1 and the bulk receipt 2 from
    // the same counter.
    const qint64 single = singleReceipt();
    const qint64 bulk = save(entry(), listOf({{102, "100"}, {103, "200"}}));
    EXPECT_EQ(single, 1);
    EXPECT_EQ(bulk, 2);
    // A bulk payment on the same day is no receipt.
    qint64 payment = 0;
    const BulkList paid = listOf({{102, "10"}});
    ASSERT_TRUE(Bulk_Save(t.db(), bulkPaymentSetup(), entry(), Bulk_Check(t.db(), bulkPaymentSetup(), entry(), paid, 0),
                          paid, "ANITA", payment));

    const ReadResult<QList<BulkSearchLine>> found =
        BulkSearch_Find(t.db(), setup, {QDate(2026, 5, 4), QDate(2026, 5, 4), "APPRV", false, {}});
    ASSERT_TRUE(found.isFound()) << found.error().toStdString();
    QStringList listed;
    for (const BulkSearchLine &line : *found)
        listed << QString("%1/%2/%3").arg(line.docNo).arg(line.bookingNo, line.amount.amountText());
    // The higher number comes first, and within a batch the bookings keep the order they were
    // saved in. The payment of 10.00 on booking 102 is missing, since its codes belong to the
    // other setup.
    EXPECT_EQ(listed, (QStringList{"2/102/100.00", "2/103/200.00", "1/101/75.00"}));

    const ReadResult<StoredBatch> shown = Bulk_Read(t.db(), setup, single);
    ASSERT_TRUE(shown.isFound()) << shown.error().toStdString();
    EXPECT_EQ(shown->lines.bookingNos(), "101");
    EXPECT_EQ(shown->lines.total().amountText(), "75.00");
    EXPECT_EQ(shown->bankName, "STATE BANK") << "the bank the money went to, not the instrument's";
    // The entry and the list are good by themselves; the refusal comes from the rows already under
    // that number.
    EXPECT_FALSE(check(entry(), listOf({{101, "5"}}), single).ok()) << "a shown receipt takes no more rows";
}
