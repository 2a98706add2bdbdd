/*
 * Tests the three kinds of money document of a booking: receipts (FRDB01 and FRCR01), payments
 * (FTCR01 and FTDB01) and refunds (FTREF01 and FTREF02). An entry goes through BookingMoney_Check,
 * and BookingMoney_Save then checks the booking, draws a number into the entry and writes the two
 * rows as one unit; saving the same entry again rewrites that pair. The later tests use several
 * connections and threads to show what happens when workstations save, or change the booking's
 * party, at the same time.
 */
#include "app/money.h"
#include "booking_documents_fixture.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "postings/booking_documents/booking_guard.h"
#include "postings/receipts/booking_money.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "support/lock_wait.h"
#include "support/refused_rows.h"
#include <latch>
#include <memory>
#include <thread>

namespace {

using BookingMoneyTest = BookingDocumentsFixture;

// A receipt that passes the check. The receiving bank (3) and the bank of the instrument (2)
// differ, so a test can see which column each one is stored in.
MoneyEntry receiptEntry()
{
    MoneyEntry e;
    e.docDate = QDate(2024, 3, 5);
    e.bookingNo = 120;
    e.partyCode = 501;
    e.partyName = "RAVI TRAVELS";
    e.bankName = "CANARA BANK";
    e.bankId = 3;
    e.modeName = "CHEQUE";
    e.modeId = 2;
    e.instrumentNo = "004512";
    e.instrumentDateText = "05/03/2024";
    e.instrumentBankName = "STATE BANK";
    e.instrumentBankId = 2;
    e.amountText = "25000";
    e.remarks = "FIRST INSTALMENT";
    return e;
}

// A payment has no instrument bank. The amount has paise, which the stored figure keeps and the
// amount in words leaves out.
MoneyEntry paymentEntry()
{
    MoneyEntry e = receiptEntry();
    e.bankName = "STATE BANK";
    e.bankId = 2;
    e.instrumentBankName.clear();
    e.instrumentBankId.reset();
    e.amountText = "1500.50";
    return e;
}

// Falls back to a default Money when the value cannot be read, so that the comparison decides and
// no empty optional is used.
Money money(const QVariant &value) { return Money::fromValue(value).value_or(Money()); }

TEST_F(BookingMoneyTest, ReceiptWritesItsPairUnderTheNextNumber)
{
    // The counter holds the last number drawn, so the receipt becomes 42.
    setCounter("FRDB01", 41);
    MoneyEntry e = receiptEntry();
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Receipt, e);
    ASSERT_TRUE(checked.ok()) << checked.message.toStdString();
    const Outcome saved = BookingMoney_Save(t.db(), MoneyDocument::Receipt, e, checked, "ANITA", now());
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();

    EXPECT_EQ(e.number, 42);
    EXPECT_EQ(counter("FRDB01").toLongLong(), 42);
    const QList<QSqlRecord> debit = rows("FRDB01", 42), credit = rows("FRCR01", 42);
    ASSERT_EQ(debit.size(), 1);
    ASSERT_EQ(credit.size(), 1);
    // Leaving out the booking's own row, the pair is all that the ledger holds.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE <> 'CBPT01'"), 2);
    // Both rows carry the same details and differ in the side of the amount and in TO_ACC.
    // TO_BANKID is the bank that receives the money, BANK_ID the bank of the instrument.
    for (const QSqlRecord &r : {debit.first(), credit.first()}) {
        EXPECT_EQ(r.value("IN_DOCCODE").toString(), "CBPT01");
        EXPECT_EQ(r.value("IN_DOCNO").toLongLong(), 120);
        EXPECT_EQ(r.value("PARTY_CODE").toLongLong(), 501);
        EXPECT_EQ(r.value("TO_BANKID").toLongLong(), 3);
        EXPECT_EQ(r.value("PAY_MODEID").toLongLong(), 2);
        EXPECT_EQ(r.value("BANK_ID").toLongLong(), 2);
        EXPECT_EQ(money(r.value("GRAND_TOTAL")).amountText(), "25000.00");
        EXPECT_EQ(r.value("DOC_STATUS").toString(), "APPRV");
        EXPECT_EQ(r.value("INSTR_NO").toString(), "004512");
        EXPECT_EQ(dialect::dateFrom(r.value("INSTR_DATE")), QDate(2024, 3, 5));
        EXPECT_EQ(r.value("AMT_INWORDS").toString(), "Twenty Five Thousand Rupees Only /-");
        EXPECT_EQ(r.value("DOC_DESC").toString(),
                  "RS 25000.00 PAID VIA CHEQUE VIDE INSTR NO:004512, INSTR DT: 05/03/2024 REMARKS:FIRST INSTALMENT");
    }
    // The debit row has its amount in DB_AMT and zero in CR_AMT, the credit row the reverse, so
    // the pair balances.
    EXPECT_EQ(money(debit.first().value("DB_AMT")).amountText(), "25000.00");
    EXPECT_TRUE(money(debit.first().value("CR_AMT")).isZero());
    EXPECT_EQ(money(credit.first().value("CR_AMT")).amountText(), "25000.00");
    EXPECT_TRUE(money(credit.first().value("DB_AMT")).isZero());
    // Each row of a receipt names its own code here; in a refund both rows name the first code.
    EXPECT_EQ(debit.first().value("TO_ACC").toString(), "FRDB01");
    EXPECT_EQ(credit.first().value("TO_ACC").toString(), "FRCR01");
}

TEST_F(BookingMoneyTest, PaymentCarriesTheCreditFirstAndNoInstrumentBank)
{
    setCounter("FTCR01", 41);
    MoneyEntry e = paymentEntry();
    // This is what an untouched date mask holds, the slashes without digits. It counts as no date,
    // not as a wrong one.
    e.instrumentDateText = "  /  /    ";
    e.instrumentNo.clear();
    e.remarks.clear();
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Payment, e);
    ASSERT_TRUE(checked.ok()) << checked.message.toStdString();
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Payment, e, checked, "ANITA", now()).ok);

    // The counter of a payment belongs to the credit code FTCR01, and the FTDB01 row takes the
    // same number.
    const QList<QSqlRecord> credit = rows("FTCR01", 42), debit = rows("FTDB01", 42);
    ASSERT_EQ(credit.size(), 1);
    ASSERT_EQ(debit.size(), 1);
    EXPECT_EQ(money(credit.first().value("CR_AMT")).amountText(), "1500.50");
    EXPECT_EQ(money(debit.first().value("DB_AMT")).amountText(), "1500.50");
    EXPECT_TRUE(money(credit.first().value("DB_AMT")).isZero());
    for (const QSqlRecord &r : {credit.first(), debit.first()}) {
        // With no instrument bank chosen, 0 is stored.
        EXPECT_EQ(r.value("BANK_ID").toLongLong(), 0);
        EXPECT_EQ(r.value("TO_BANKID").toLongLong(), 2);
        EXPECT_TRUE(r.value("INSTR_DATE").isNull()) << "a blank instrument date is not written";
        // The words are made from whole rupees, and 1500.50 is taken as 1500.
        EXPECT_EQ(r.value("AMT_INWORDS").toString(), "One Thousand Five Hundred Rupees Only /-");
        // The blank date mask is trimmed at its ends, which leaves "/  /" in the description.
        EXPECT_EQ(r.value("DOC_DESC").toString(), "RS 1500.50 VIA CHEQUE, INSTR NO :, INSTR DT:/  / REMARKS :");
    }
}

// What the save makes of the amount and the instrument date, before anything is drawn.
struct AmountCase {
    // Decides which entry the case starts from and which counter it must leave alone or advance.
    MoneyDocument document;
    const char *amount;
    // Written as the date mask delivers it, with blanks where no digit was typed.
    const char *instrumentDate;
    const char *refusal;  // empty: accepted
    const char *words;    // AMT_INWORDS when accepted
};

// A parameterised test needs a fixture class of its own; BookingMoneyTest is only another name for
// the shared fixture and takes no parameters.
class BookingMoneyAmounts : public BookingDocumentsFixture, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(BookingMoneyAmounts, AreCheckedBeforeTheNumberIsDrawn)
{
    const AmountCase &c = GetParam();
    const QString code = BookingMoney_Code(c.document);
    // The first code of the pair is also the key of the counter.
    setCounter(code, 7);
    MoneyEntry e = c.document == MoneyDocument::Receipt ? receiptEntry() : paymentEntry();
    e.amountText = c.amount;
    e.instrumentDateText = c.instrumentDate;
    const CheckedMoney checked = BookingMoney_Check(c.document, e);
    EXPECT_EQ(checked.message.toStdString(), std::string(c.refusal));
    // A refused entry ends here, with the counter still at 7.
    if (!checked.ok()) {
        EXPECT_EQ(counter(code).toLongLong(), 7);
        return;
    }
    ASSERT_TRUE(BookingMoney_Save(t.db(), c.document, e, checked, "ANITA", now()).ok);
    // The accepted entry got the number after 7.
    EXPECT_EQ(rows(code, 8).first().value("AMT_INWORDS").toString().toStdString(), std::string(c.words));
}

// Whether an amount is zero is judged in whole rupees: 0.50 counts as zero and 0.51 as one rupee.
// An empty text or a lone minus is not a number, and 2147483648 is one more than a signed 32-bit
// integer can hold. The words count in lakhs, so 100500 is one lakh and five hundred. A date may
// be left blank, but one that is half typed or not in the calendar, such as 31 February, is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookingMoneyAmounts,
    ::testing::Values(
        AmountCase{MoneyDocument::Receipt, "0", "  /  /    ", "CANNOT PROCEED AS AMOUNT IS ZERO ....", ""},
        AmountCase{MoneyDocument::Receipt, "0.00", "  /  /    ", "CANNOT PROCEED AS AMOUNT IS ZERO ....", ""},
        AmountCase{MoneyDocument::Payment, "0.50", "  /  /    ", "CANNOT PROCEED AS AMOUNT IS ZERO .....", ""},
        AmountCase{MoneyDocument::Payment, "0.40", "  /  /    ", "CANNOT PROCEED AS AMOUNT IS ZERO .....", ""},
        AmountCase{MoneyDocument::Payment, "0.51", "  /  /    ", "", "One Rupees Only /-"},
        AmountCase{MoneyDocument::Receipt, "", "  /  /    ", "CANNOT PROCEED AS AMOUNT IS NOT A NUMBER ....", ""},
        AmountCase{MoneyDocument::Receipt, "-", "  /  /    ", "CANNOT PROCEED AS AMOUNT IS NOT A NUMBER ....", ""},
        AmountCase{MoneyDocument::Receipt, "2147483648", "  /  /    ", "Overflow", ""},
        AmountCase{MoneyDocument::Receipt, "-5040", "  /  /    ", "", "Minus Five Thousand and Fourty Rupees Only /-"},
        AmountCase{MoneyDocument::Receipt, "100500", "  /  /    ", "", "One Lakh and Five Hundred Rupees Only /-"},
        AmountCase{MoneyDocument::Receipt, "25000", "12/03/    ", "PLEASE ENTER INSTRUMENT DATE PROPERLY ....", ""},
        AmountCase{MoneyDocument::Payment, "25000", "31/02/2024", "PLEASE ENTER INSTRUMENT DATE PROPERLY ....", ""}));

// The sign is kept and the sides are not swapped: the debit row holds -5000 as its debit and the
// credit row -5000 as its credit.
TEST_F(BookingMoneyTest, ANegativeReceiptIsStoredAsTyped)
{
    MoneyEntry e = receiptEntry();
    e.amountText = "-5000";
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Receipt, e);
    ASSERT_TRUE(checked.ok());
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Receipt, e, checked, "ANITA", now()).ok);
    EXPECT_EQ(money(rows("FRDB01", e.number).first().value("DB_AMT")).amountText(), "-5000.00");
    EXPECT_EQ(money(rows("FRCR01", e.number).first().value("CR_AMT")).amountText(), "-5000.00");
}

TEST_F(BookingMoneyTest, RefusalsOfPartyBookingAndListsDrawNothing)
{
    // Each case spoils one field of a valid entry and expects the refusal for that field.
    struct Case {
        MoneyDocument document;
        std::function<void(MoneyEntry &)> change;
        const char *refusal;
    };
    // A party of blanks counts as missing, and booking number 0 as none. A name whose id is unset
    // was not chosen from its list. Only the receipt is tested for a missing instrument bank,
    // since a valid payment has none. The remark is one character over its limit of 200.
    const QList<Case> cases = {
        {MoneyDocument::Receipt, [](MoneyEntry &e) { e.partyName = " "; }, "CANNOT PROCEED AS BILL TO PARTY IS REQUIRED ...."},
        {MoneyDocument::Receipt, [](MoneyEntry &e) { e.bookingNo = 0; }, "CANNOT PROCEED AS IN-DOCUMNT NO IS REQUIRED ...."},
        {MoneyDocument::Payment, [](MoneyEntry &e) { e.partyName.clear(); }, "PLEASE ENTER PARTY CODE PROPERLY ....."},
        {MoneyDocument::Receipt, [](MoneyEntry &e) { e.modeId.reset(); }, "CANNOT PROCEED AS PAYMENT MODE IS NOT SELECTED ...."},
        {MoneyDocument::Receipt, [](MoneyEntry &e) { e.instrumentBankId.reset(); },
         "CANNOT PROCEED AS INSTRUMENT BANK IS NOT SELECTED ...."},
        {MoneyDocument::Payment, [](MoneyEntry &e) { e.remarks = QString(201, 'A'); },
         "REMARKS CANNOT BE LONGER THAN 200 CHARACTERS ...."},
        {MoneyDocument::Payment, [](MoneyEntry &e) { e.instrumentNo = "12\t34"; },
         "INSTRUMNT NO HOLDS A TAB, WHICH CANNOT BE STORED ...."},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh entry, so the changes do not add up.
        MoneyEntry e = c.document == MoneyDocument::Receipt ? receiptEntry() : paymentEntry();
        c.change(e);
        EXPECT_EQ(BookingMoney_Check(c.document, e).message.toStdString(), std::string(c.refusal));
    }
}

TEST_F(BookingMoneyTest, AClosedOrLockedBookingIsRefusedWithoutDrawing)
{
    setCounter("FRDB01", 10);
    setCounter("FTCR01", 10);
    // Locks receipts alone; the booking stays approved, so the refusal can only come from this
    // lock.
    lock(120, "LCK_MONEYRCPT");
    MoneyEntry receipt = receiptEntry();
    const Outcome locked = BookingMoney_Save(t.db(), MoneyDocument::Receipt, receipt,
                                             BookingMoney_Check(MoneyDocument::Receipt, receipt), "ANITA", now());
    EXPECT_EQ(locked.error.toStdString(), "CANNOT PROCEED AS MONEY RECEIPT IS LOCKED FOR CBPT NO 120 ....");

    // The payment lock is still open, so the payment is refused because of the status.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'");
    MoneyEntry payment = paymentEntry();
    const Outcome cancelled = BookingMoney_Save(t.db(), MoneyDocument::Payment, payment,
                                                BookingMoney_Check(MoneyDocument::Payment, payment), "ANITA", now());
    EXPECT_EQ(cancelled.error.toStdString(), "CANNOT PROCEED AS CBPT NO 120 IS CANCELLED ....");
    // Both saves had passed their check, so an unmoved counter shows that the booking is looked at
    // before a number is drawn.
    EXPECT_EQ(counter("FRDB01").toLongLong(), 10);
    EXPECT_EQ(counter("FTCR01").toLongLong(), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE <> 'CBPT01'"), 0);
}

// The refusal names what the booking was found to be.
TEST_F(BookingMoneyTest, AReceiptOnABookingNotApprovedSaysWhatTheBookingIs)
{
    const struct {
        const char *status;
        const char *message;
    } cases[] = {
        {"CNCL", "CANNOT PROCEED AS CBPT NO 120 IS CANCELLED ...."},
        {"", "CANNOT PROCEED AS CBPT NO 120 IS NOT APPROVED ...."},
    };
    for (const auto &c : cases) {
        t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = ? WHERE DOC_CODE = 'CBPT01'", {QString(c.status)});
        MoneyEntry receipt = receiptEntry();
        const Outcome refused = BookingMoney_Save(t.db(), MoneyDocument::Receipt, receipt,
                                                  BookingMoney_Check(MoneyDocument::Receipt, receipt), "ANITA", now());
        EXPECT_EQ(refused.error.toStdString(), c.message) << c.status;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE <> 'CBPT01'"), 0);
}

TEST_F(BookingMoneyTest, AFailureOnTheSecondRowLeavesNeitherAndTheRetryWritesOnePair)
{
    // Makes the database refuse the second row of the pair, so the first has already been written
    // when the save fails and has to be taken back.
    refuseLedgerRowsOf(t, "FRCR01");
    MoneyEntry e = receiptEntry();
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Receipt, e);
    EXPECT_FALSE(BookingMoney_Save(t.db(), MoneyDocument::Receipt, e, checked, "ANITA", now()).ok);
    // The entry keeps the number although nothing was stored under it, and the retry must use that
    // number instead of drawing another.
    const qint64 drawn = e.number;
    EXPECT_GT(drawn, 0) << "the drawn number stays on the form";
    EXPECT_EQ(rowsOf("FRDB01") + rowsOf("FRCR01"), 0);

    acceptLedgerRowsAgain(t);
    // Saves the same entry again. No row has its number yet, so this writes the missing pair and
    // does not look for one to change.
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Receipt, e, checked, "ANITA", now()).ok);
    EXPECT_EQ(e.number, drawn);
    EXPECT_EQ(rows("FRDB01", drawn).size(), 1);
    EXPECT_EQ(rows("FRCR01", drawn).size(), 1);
}

TEST_F(BookingMoneyTest, ASecondSaveRewritesBothRowsAndAddsNoPartner)
{
    for (MoneyDocument document : {MoneyDocument::Receipt, MoneyDocument::Payment}) {
        MoneyEntry e = document == MoneyDocument::Receipt ? receiptEntry() : paymentEntry();
        ASSERT_TRUE(BookingMoney_Save(t.db(), document, e, BookingMoney_Check(document, e), "ANITA", now()).ok);
        e.amountText = "700";
        // The first save left its number in the entry, which makes this one a rewrite of that pair
        // by another user.
        ASSERT_TRUE(BookingMoney_Save(t.db(), document, e, BookingMoney_Check(document, e), "BASIL", now()).ok);
        const QString partner = document == MoneyDocument::Receipt ? "FRCR01" : "FTDB01";
        // Both codes are counted, because a rewrite that handled only the first row could leave
        // the partner with the old amount or add a second one.
        const QList<QSqlRecord> mine = rows(BookingMoney_Code(document), e.number), other = rows(partner, e.number);
        ASSERT_EQ(mine.size(), 1);
        ASSERT_EQ(other.size(), 1);
        EXPECT_EQ(money(other.first().value("GRAND_TOTAL")).amountText(), "700.00");
        EXPECT_EQ(other.first().value("CREATED_BY").toString(), "ANITA") << "an edit keeps the creation stamp";
    }
}

// A bulk posting may hold the pairs of several bookings under one number: the
// form reads back, and rewrites, only its own booking's pair.
TEST_F(BookingMoneyTest, ADocumentIsFoundByNumberAndBooking)
{
    addBooking(121, "APPRV");
    // Stored directly as number 9 of booking 121. With the counter set to 8, the payment of
    // booking 120 draws 9 as well, so only the booking number tells the two apart.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "TO_BANKID, PAY_MODEID, GRAND_TOTAL, DB_AMT, CR_AMT, DOC_STATUS) VALUES "
           "('FTCR01', 9, 1, '2024-03-01 00:00:00', 501, 'CBPT01', 121, 2, 1, 999, 0, 999, 'APPRV')");
    setCounter("FTCR01", 8);
    MoneyEntry e = paymentEntry();
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Payment, e, BookingMoney_Check(MoneyDocument::Payment, e),
                                  "ANITA", now())
                    .ok);
    ASSERT_EQ(e.number, 9);

    // The same code and number are read for both bookings, and each read must return its own
    // amount: 1500.50 for 120 and 999.00 for 121.
    const ReadResult<StoredMoney> mine = BookingMoney_Read(t.db(), MoneyDocument::Payment, 9, "CBPT01", 120);
    ASSERT_TRUE(mine.isFound());
    EXPECT_EQ(mine->amountText, "1500.50");
    EXPECT_EQ(mine->partyName, "RAVI TRAVELS");
    EXPECT_EQ(mine->status, "APPRV");
    const ReadResult<StoredMoney> bulk = BookingMoney_Read(t.db(), MoneyDocument::Payment, 9, "CBPT01", 121);
    ASSERT_TRUE(bulk.isFound());
    EXPECT_EQ(bulk->amountText, "999.00");
    // Number 9 exists, but not for booking 122. That is reported as not found and not as a failed
    // read.
    EXPECT_TRUE(BookingMoney_Read(t.db(), MoneyDocument::Payment, 9, "CBPT01", 122).isNotFound());
}

TEST_F(BookingMoneyTest, TwoStationsSavingAtOnceGetTwoNumbersAndTwoWholePairs)
{
    setCounter("FRDB01", 0);
    // Holds both threads until each has opened its connection and checked its entry, so that the
    // two saves start as close together as possible.
    std::latch start(2);
    Outcome outcomes[2];
    qint64 numbers[2] = {0, 0};
    // One workstation: it opens a connection of its own, saves a receipt and leaves the result in
    // its own array slot. The threads share no slot, and the arrays are read after both have been
    // joined.
    const auto station = [&](int which) {
        // Qt knows a connection by its name, and a connection may only be used in the thread that
        // opened it, so each thread opens its own under a different name.
        const QString name = QString("receipt_station_%1").arg(which);
        {
            QSqlDatabase db = openTestConnection(name, t.location(), t.onPostgres());
            MoneyEntry e = receiptEntry();
            const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Receipt, e);
            start.arrive_and_wait();
            outcomes[which] = BookingMoney_Save(db, MoneyDocument::Receipt, e, checked, "STATION", now());
            numbers[which] = e.number;
            db.close();
        }
        // The inner block has ended the handle by now; Qt warns when a connection is removed while
        // a handle to it is still alive.
        QSqlDatabase::removeDatabase(name);
    };
    std::thread first(station, 0);
    std::thread second(station, 1);
    // Both threads are joined before the first ASSERT, because leaving the test with a joinable
    // std::thread would end the whole program.
    first.join();
    second.join();
    ASSERT_TRUE(outcomes[0].ok) << outcomes[0].error.toStdString();
    ASSERT_TRUE(outcomes[1].ok) << outcomes[1].error.toStdString();
    EXPECT_NE(numbers[0], numbers[1]);
    // Each number has one row of each code, so neither station wrote into the other's pair.
    for (qint64 number : numbers) {
        EXPECT_EQ(rows("FRDB01", number).size(), 1);
        EXPECT_EQ(rows("FRCR01", number).size(), 1);
    }
}

// Another workstation moves the booking to party 503 while a receipt of it is
// being saved, its receipts already moved and its change not yet committed:
// the receipt waits for the change and is stored for party 503, which the
// change's own move of the receipts could no longer reach.
TEST_F(BookingMoneyTest, AReceiptSavedWhileItsBookingMovesToAnotherPartyFollowsTheMove)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (503, 'NEW BILLING', 1)");
    setCounter("FRDB01", 0);
    {
        // This connection plays the other workstation. Its transaction stays open until the
        // receipt is seen waiting. The query below shares the inner block with it, so both are
        // gone when the connection is removed.
        QSqlDatabase mover = openTestConnection("party_mover", t.location(), t.onPostgres());
        ASSERT_TRUE(mover.transaction());
        QSqlQuery move(mover);
        // The uncommitted change keeps the booking's row locked, and that is what the receipt has
        // to wait for.
        ASSERT_TRUE(move.exec("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 503 WHERE DOC_CODE = 'CBPT01' AND "
                              "DOC_NO = 120 AND PARTY_CODE = 501"));
        // No receipt is stored yet, so this moves nothing, and the receipt saved later will not be
        // covered by it.
        ASSERT_TRUE(move.exec("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 503 WHERE DOC_CODE IN ('FRCR01', 'FRDB01') "
                              "AND IN_DOCCODE = 'CBPT01' AND IN_DOCNO = 120 AND PARTY_CODE = 501"));

        // Two parties meet here, the saving thread and this one. The thread fills in its server
        // process before it arrives, so the number can be read safely after the latch.
        std::latch ready(2);
        qint64 station = 0;
        Outcome saved;
        MoneyEntry e = receiptEntry();
        std::thread save([&] {
            {
                QSqlDatabase db = openTestConnection("receipt_station", t.location(), t.onPostgres());
                station = serverProcessOf(db);
                ready.arrive_and_wait();
                saved = BookingMoney_Save(db, MoneyDocument::Receipt, e, BookingMoney_Check(MoneyDocument::Receipt, e),
                                          "STATION", now());
                db.close();
            }
            QSqlDatabase::removeDatabase("receipt_station");
        });
        ready.arrive_and_wait();
        // An EXPECT, so that the test goes on to commit and join even if the wait was not seen;
        // the saving thread would otherwise stay blocked.
        EXPECT_TRUE(waitUntilWaitingForLock(t.db(), station)) << "the receipt waits for the change of party";
        ASSERT_TRUE(mover.commit());
        save.join();
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        // The entry was filled in for party 501. The save put the booking's present party into it,
        // so the form shows the same party as the stored rows.
        EXPECT_EQ(e.partyCode, 503);
        EXPECT_EQ(e.partyName, "NEW BILLING");
        mover.close();
    }
    // Waits for the end of the block above, where the handle and the query on this connection are
    // destroyed.
    QSqlDatabase::removeDatabase("party_mover");
    // Both rows of the pair follow the move, not only the first.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') AND PARTY_CODE = 503"),
              2);
}

// A receipt of booking 120 is inside its save, the booking's party read and
// shared until it commits. A second receipt of the same booking is saved
// meanwhile without waiting for it; a change of the booking's party waits
// until the first receipt has committed.
TEST_F(BookingMoneyTest, ReceiptsOfOneBookingAreSavedTogetherWhileAChangeOfItsPartyWaitsForThem)
{
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database lets one workstation write at a time";
    setCounter("FRDB01", 0);
    // Declared outside the block of the first receipt, so they are destroyed after its
    // transaction. If an ASSERT leaves the test early, that transaction ends first and a station
    // waiting for it can finish.
    std::unique_ptr<Station> second, mover;
    {
        QSqlDatabase first = openTestConnection("first_receipt", t.location(), t.onPostgres());
        {
            // Stands for a receipt in the middle of its save: the transaction is opened by hand
            // and stays open while the others try.
            Transaction save(first);
            ASSERT_TRUE(save.started()) << save.error().toStdString();
            BookingParty party;
            // Reads the booking's party and holds it until the transaction ends. The hold is
            // shared, so other receipts may take it too, but a change of the party may not pass.
            ASSERT_TRUE(Booking_HoldPartyFor(first, 120, BookingDocument::MoneyReceipt, party).ok);
            EXPECT_EQ(party.code, 501);

            second = std::make_unique<Station>(t, "second_receipt", [this](QSqlDatabase db) {
                MoneyEntry e = receiptEntry();
                return BookingMoney_Save(db, MoneyDocument::Receipt, e, BookingMoney_Check(MoneyDocument::Receipt, e),
                                         "SECOND", now());
            });
            // On failure the first receipt's transaction ends as the test leaves, letting the second go.
            ASSERT_TRUE(endsWithoutWaiting(t.db(), *second)) << "the second receipt does not wait for the first";
            // The second receipt finishes while the first transaction is still open.
            const Outcome saved = second->finish();
            EXPECT_TRUE(saved.ok) << saved.error.toStdString();

            // Started after the second receipt has finished, so the hold of the first is what it
            // waits for.
            mover = std::make_unique<Station>(t, "party_mover", [](QSqlDatabase db) {
                return sql::run(db, "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 503 WHERE DOC_CODE = 'CBPT01' AND "
                                    "DOC_NO = 120");
            });
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), mover->process())) << "the change waits for the first receipt";
            EXPECT_FALSE(mover->done());
            // Releases the hold. The mover is asked for its result only after this, because
            // waiting for it earlier would never end.
            ASSERT_TRUE(save.commit().ok);
        }
        first.close();
    }
    QSqlDatabase::removeDatabase("first_receipt");
    const Outcome moved = mover->finish();
    EXPECT_TRUE(moved.ok) << moved.error.toStdString();
    // These are the two rows of the second receipt; the first only held the party and wrote none.
    // The mover changed the booking's row alone, so they stay with party 501.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') AND PARTY_CODE = 501"),
              2);
}

// A payment entry cut down to what a refund needs: another bank, a whole amount, and no instrument
// number, date or remarks.
MoneyEntry refundEntry()
{
    MoneyEntry e = paymentEntry();
    e.bankName = "CANARA BANK";
    e.bankId = 3;
    e.amountText = "250";
    e.instrumentNo.clear();
    e.instrumentDateText = "  /  /    ";
    e.remarks.clear();
    return e;
}

TEST_F(BookingMoneyTest, RefundWritesItsPairNamingFtref01OnBothRows)
{
    setCounter("FTREF01", 4);
    MoneyEntry e = refundEntry();
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Refund, e);
    ASSERT_TRUE(checked.ok()) << checked.message.toStdString();
    // The confirmation has several lines, and the question with the amount is the last.
    EXPECT_EQ(BookingMoney_Confirmation(MoneyDocument::Refund, e, checked.amount).split("\r\n").last().toStdString(),
              " AMOUNT INR : 250.00 ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Refund, e, checked, "ANITA", now()).ok);
    EXPECT_EQ(e.number, 5);
    EXPECT_EQ(counter("FTREF01").toLongLong(), 5);

    // A refund draws its number from the FTREF01 counter and puts the debit under that code and
    // the credit under FTREF02.
    const QList<QSqlRecord> debit = rows("FTREF01", 5), credit = rows("FTREF02", 5);
    ASSERT_EQ(debit.size(), 1);
    ASSERT_EQ(credit.size(), 1);
    EXPECT_EQ(money(debit.first().value("DB_AMT")).amountText(), "250.00");
    EXPECT_TRUE(money(debit.first().value("CR_AMT")).isZero());
    EXPECT_EQ(money(credit.first().value("CR_AMT")).amountText(), "250.00");
    EXPECT_TRUE(money(credit.first().value("DB_AMT")).isZero());
    for (const QSqlRecord &r : {debit.first(), credit.first()}) {
        // Both rows name FTREF01, so the credit row points to the code that the number belongs to,
        // unlike the pair of a receipt.
        EXPECT_EQ(r.value("TO_ACC").toString(), "FTREF01");
        EXPECT_EQ(money(r.value("GRAND_TOTAL")).amountText(), "250.00");
        EXPECT_EQ(r.value("BANK_ID").toLongLong(), 0);
        EXPECT_EQ(r.value("TO_BANKID").toLongLong(), 3);
        EXPECT_EQ(r.value("IN_DOCCODE").toString(), "CBPT01");
        EXPECT_EQ(r.value("IN_DOCNO").toLongLong(), 120);
        EXPECT_TRUE(r.value("INSTR_DATE").isNull());
        EXPECT_EQ(r.value("DOC_STATUS").toString(), "APPRV");
        // The blank date mask is trimmed to "/  /", as in a payment, but the text begins with the
        // word refund.
        EXPECT_EQ(r.value("DOC_DESC").toString(), "REFUND OF RS 250.00 VIA CHEQUE, INSTR NO :, INSTR DT:/  / REMARKS :");
    }
    EXPECT_EQ(BookingMoney_SuccessText(MoneyDocument::Refund), "FUND TRANSFER REFUND SUCCESSFULLY DONE ....");
}

TEST_F(BookingMoneyTest, RefundAmountsAndItsBookingAreCheckedBeforeTheNumberIsDrawn)
{
    setCounter("FTREF01", 4);
    MoneyEntry e = refundEntry();
    // The limit is that of a payment: 0.50 counts as zero and 0.51 passes.
    e.amountText = "0.50";
    EXPECT_EQ(BookingMoney_Check(MoneyDocument::Refund, e).message, "CANNOT PROCEED AS AMOUNT IS ZERO .....");
    // With the amount now acceptable, the half-typed date is the only thing left to refuse.
    e.amountText = "0.51";
    e.instrumentDateText = "12/03/    ";
    EXPECT_EQ(BookingMoney_Check(MoneyDocument::Refund, e).message, kInstrumentDateRefusal);
    e.instrumentDateText = "  /  /    ";
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Refund, e);
    ASSERT_TRUE(checked.ok());

    // A refund has no lock of its own, but a cancelled booking takes none.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'");
    // The refused save works on a copy, so the entry used for the accepted save below is
    // untouched.
    MoneyEntry refused = e;
    EXPECT_EQ(BookingMoney_Save(t.db(), MoneyDocument::Refund, refused, checked, "ANITA", now()).error.toStdString(),
              "CANNOT PROCEED AS CBPT NO 120 IS CANCELLED ....");
    EXPECT_EQ(counter("FTREF01").toLongLong(), 4);

    // The earlier check result is used again. The status is read at each save, so the same entry
    // goes through once the booking is approved.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'APPRV' WHERE DOC_CODE = 'CBPT01'");
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Refund, e, checked, "ANITA", now()).ok);
    // The counter stood at 4, so this is number 5. Whole rupees serve the zero test only; the rows
    // keep 0.51.
    EXPECT_EQ(money(rows("FTREF01", 5).first().value("DB_AMT")).amountText(), "0.51");
    EXPECT_EQ(money(rows("FTREF02", 5).first().value("CR_AMT")).amountText(), "0.51");
}

TEST_F(BookingMoneyTest, ARefundFailingOnItsSecondRowLeavesNeitherAndARetryWritesOnePair)
{
    // FTREF02 is the second row of the pair, so the FTREF01 row has to be undone with it.
    refuseLedgerRowsOf(t, "FTREF02");
    MoneyEntry e = refundEntry();
    const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Refund, e);
    EXPECT_FALSE(BookingMoney_Save(t.db(), MoneyDocument::Refund, e, checked, "ANITA", now()).ok);
    // The number stays in the entry after the failure and is used by the saves below.
    EXPECT_GT(e.number, 0);
    EXPECT_EQ(rowsOf("FTREF01") + rowsOf("FTREF02"), 0);

    acceptLedgerRowsAgain(t);
    // The first of these two saves writes the missing pair, the second finds it and rewrites it,
    // so one row of each code is left.
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Refund, e, checked, "ANITA", now()).ok);
    ASSERT_TRUE(BookingMoney_Save(t.db(), MoneyDocument::Refund, e, checked, "BASIL", now()).ok);
    EXPECT_EQ(rows("FTREF01", e.number).size(), 1);
    EXPECT_EQ(rows("FTREF02", e.number).size(), 1) << "a re-save never adds a second FTREF02";
}

} // namespace
