/*
 * Checks the fund adjustment from the typed entry to the stored row. FundAdjustment_Check turns
 * the entry's texts into a party, a booking and an amount, or names the message and the field to
 * correct; its result then goes with the entry into the confirmation text and FundAdjustment_Save.
 * The save draws a number from the FAAN01 counter when the caller's number is 0 and writes it back
 * there, so that a retry uses the same one. An adjustment is itself a ledger row and changes the
 * balance seen by the next check.
 */
#include "db/ledger.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/fund_adjustment/booking_ledger_data.h"
#include "postings/fund_adjustment/fund_adjustment.h"
#include "postings/posting_masters_data.h"
#include "support/database_fixture.h"
#include <QSqlRecord>

class FundAdjustmentTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        addBookingLedgerMasters(t);
        addBooking(t, 57, 7, "1000.00");
    }
    // The codes and remarks carry blanks around them on purpose: the check must accept them, and
    // the stored row must not keep them.
    FundAdjustmentEntry entry(const QString &type = kAdjustCredit, const QString &amount = "100")
    {
        return {QDate(2026, 5, 4), " 7 ", " 57", type, amount, " LATE CHECKOUT "};
    }
    FundAdjustmentCheck check(const FundAdjustmentEntry &e)
    {
        return FundAdjustment_Check(t.db(), BookingBalance_Codes(t.db()), e);
    }
    // A column name cannot be bound as a value, so it is joined into the statement; the number is
    // bound.
    QVariant stored(qint64 number, const QString &column)
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01' AND DOC_NO = ?",
                        {number});
    }
};

TEST_F(FundAdjustmentTest, ACreditOnBooking57WritesTheRowShownAfterwards)
{
    // With the counter at 4 the save must draw 5, which tells a drawn number from a fixed first
    // one.
    setCounter("FAAN01", 4);
    const FundAdjustmentEntry e = entry();
    const FundAdjustmentCheck c = check(e);
    ASSERT_TRUE(c.ok()) << c.message.toStdString();
    EXPECT_EQ(c.partyName, "RAVI TRAVELS");
    EXPECT_EQ(c.booking->bookingDate, QDate(2026, 3, 1));
    EXPECT_EQ(c.booking->balance.amountText(), "1000.00");
    EXPECT_EQ(FundAdjustment_Confirmation(e, c),
              " YOU ARE ABOUT TO FUND ADJUSTMENT ADVICE NOTE  PARTY CODE :7\r\n PARTY NAME : RAVI TRAVELS\r\n"
              " CBPT NO : 57\r\n ADJ TYPE : CREDIT (-)\r\n AMOUNT : 100.00\r\n ARE YOU WANT TO PROCEED (Y/N ) ?");

    // Zero means that no number has been drawn yet.
    qint64 number = 0;
    const Outcome saved = FundAdjustment_Save(t.db(), e, c, "ANITA", number);
    ASSERT_TRUE(saved) << saved.error.toStdString();
    EXPECT_EQ(number, 5);
    EXPECT_EQ(counter("FAAN01").toLongLong(), 5);
    EXPECT_EQ(stored(5, "ADJ_TYPE").toString(), "CREDIT (-)");
    EXPECT_EQ(stored(5, "IN_DOCCODE").toString(), "CBPT01");
    EXPECT_EQ(stored(5, "IN_DOCNO").toLongLong(), 57);
    EXPECT_EQ(stored(5, "TO_ACC").toString(), "FAAN01");
    // A credit leaves the debit side at 0.00, and GRAND_TOTAL repeats the amount.
    EXPECT_EQ(Money::fromValue(stored(5, "DB_AMT"))->amountText(), "0.00");
    EXPECT_EQ(Money::fromValue(stored(5, "CR_AMT"))->amountText(), "100.00");
    EXPECT_EQ(Money::fromValue(stored(5, "GRAND_TOTAL"))->amountText(), "100.00");
    EXPECT_EQ(stored(5, "DOC_DESC").toString(), "RS 100.00 ADJUSTED AS CREDIT (-), AGAINST : 57, REMARKS:LATE CHECKOUT");
    EXPECT_EQ(stored(5, "REMARKS").toString(), "LATE CHECKOUT");
    // The stored words start without the blank that the form puts before them.
    EXPECT_EQ(stored(5, "AMT_INWORDS").toString(), "One Hundred Rupees Only /-");
    EXPECT_EQ(stored(5, "DOC_STATUS").toString(), "APPRV");
    EXPECT_TRUE(stored(5, "BANK_ID").isNull());

    const ReadResult<StoredFundAdjustment> shown = FundAdjustment_Read(t.db(), 5);
    ASSERT_TRUE(shown.isFound()) << shown.error().toStdString();
    EXPECT_EQ(shown->partyName, "RAVI TRAVELS");
    EXPECT_EQ(shown->bookingNo, "57");
    EXPECT_EQ(shown->amount.amountText(), "100.00");
    EXPECT_EQ(shown->status, "APPRV");
    EXPECT_TRUE(shown->createdByOn.startsWith("ANITA "));
    // A new check reads the ledger again: 1000.00 - 100.00 = 900.00.
    EXPECT_EQ(check(entry()).booking->balance.amountText(), "900.00") << "the adjustment counts in the balance";
}

// The type alone picks the column, so a credit of -25 is stored as -25.00 on the credit side and
// not turned into a debit. Zero and amounts above the balance are accepted.
TEST_F(FundAdjustmentTest, TheAmountGoesToTheSideOfTheTypeWhateverItsSign)
{
    const struct {
        const char *type;
        const char *typed;
        const char *debit;
        const char *credit;
    } cases[] = {{kAdjustDebit, "1500", "1500.00", "0.00"},
                 {kAdjustCredit, "-25", "0.00", "-25.00"},
                 {kAdjustDebit, "0", "0.00", "0.00"},
                 {kAdjustCredit, "5000", "0.00", "5000.00"}};  // more than the balance
    // The cases share one booking and build on each other: 1000 + 1500 = 2500, then 2500 + 25 =
    // 2525, which zero leaves as it is. The balance is thus never nil when the next case is
    // checked.
    for (const auto &c : cases) {
        const FundAdjustmentEntry e = entry(c.type, c.typed);
        const FundAdjustmentCheck checked = check(e);
        ASSERT_TRUE(checked.ok()) << checked.message.toStdString();
        qint64 number = 0;
        ASSERT_TRUE(FundAdjustment_Save(t.db(), e, checked, "ANITA", number));
        EXPECT_EQ(Money::fromValue(stored(number, "DB_AMT"))->amountText(), c.debit) << c.typed;
        EXPECT_EQ(Money::fromValue(stored(number, "CR_AMT"))->amountText(), c.credit) << c.typed;
        EXPECT_TRUE(stored(number, "DOC_DESC").toString().startsWith(QString("RS %1 ADJUSTED AS ").arg(
            Money::fromText(c.typed)->amountText())));
    }
}

// A booking qualifies when it is billed to the party, approved, and not nil after rounding to
// whole rupees. A balance of 0.50 is nil and refused, while 0.51 and -0.51 pass, so an overpaid
// booking can be adjusted too.
TEST_F(FundAdjustmentTest, RefusesAPartyOrBookingThatDoesNotQualify)
{
    const QString party = "PLEASE ENTER PARTY CODE PROPERLY ...";
    const QString booking = "PLEASE ENTER CBPT NO PROPERLY ...";
    addBooking(t, 58, 8, "400.00");                // billed to another party
    addBooking(t, 59, 7, "400.00", "CNCL");        // cancelled
    addBooking(t, 60, 7, "100.50");
    addBookingRow(t, "FRCR01", 1, 7, 60, "0", "100.00");  // 0.50 left: nil
    addBooking(t, 61, 7, "100.51");
    addBookingRow(t, "FRCR01", 2, 7, 61, "0", "100.00");  // 0.51 left
    addBooking(t, 62, 7, "100.00");
    addBookingRow(t, "FRCR01", 3, 7, 62, "0", "100.51");  // -0.51 left
    const struct {
        const char *partyCode;
        const char *bookingNo;
        QString message;
        const char *field;
    } cases[] = {
        {"", "57", party, "txt_PartyCode"},     {"70", "57", party, "txt_PartyCode"},
        {"-", "57", party, "txt_PartyCode"},    {"7", "58", booking, "txt_CBPTNo"},
        {"7", "59", booking, "txt_CBPTNo"},     {"7", "60", booking, "txt_CBPTNo"},
        {"7", "", booking, "txt_CBPTNo"},       {"7", "5-7", booking, "txt_CBPTNo"},
        {"7", "61", "", ""},                    {"7", "62", "", ""},
        {"8", "58", "", ""},
    };
    for (const auto &c : cases) {
        FundAdjustmentEntry e = entry();
        e.partyCode = c.partyCode;
        e.bookingNo = c.bookingNo;
        const FundAdjustmentCheck checked = check(e);
        EXPECT_EQ(checked.message, c.message) << c.partyCode << " / " << c.bookingNo;
        // An accepted entry has neither a message nor a field, which is why those cases expect
        // empty texts.
        EXPECT_EQ(checked.field, c.field) << c.partyCode << " / " << c.bookingNo;
    }
    EXPECT_EQ(counter("FAAN01").toLongLong(), 0) << "no number drawn";
}

TEST_F(FundAdjustmentTest, WithoutTheBalanceListEveryBookingIsRefused)
{
    // Without the list no row counts, so booking 57 has a nil balance despite its 1000.00.
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
    EXPECT_EQ(check(entry()).message, "PLEASE ENTER CBPT NO PROPERLY ...");
}

TEST_F(FundAdjustmentTest, AnAmountThatIsNoNumberIsRefused)
{
    // These texts do not parse as an amount, unlike "0", which is a valid one.
    for (const char *typed : {"", "-", "1-2", "ABC"})
        EXPECT_EQ(check(entry(kAdjustDebit, typed)).field, "txt_Amount") << typed;
}

TEST_F(FundAdjustmentTest, AFailedSaveLeavesNoRowAndTheRetryStoresItOnceUnderItsNumber)
{
    const FundAdjustmentEntry e = entry();
    const FundAdjustmentCheck c = check(e);
    // The refusal strikes when the row is inserted, after the number has been drawn, which is the
    // point where a number could be lost or used twice.
    refuseLedgerRowsOf(t, "FAAN01");
    qint64 number = 0;
    EXPECT_FALSE(FundAdjustment_Save(t.db(), e, c, "ANITA", number));
    EXPECT_EQ(number, 1) << "the number drawn stays with the form";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01'"), 0);
    acceptLedgerRowsAgain(t);
    // The variable still holds 1, so the retry draws nothing: the counter stays at 1 and the row
    // appears under the number of the failed attempt.
    ASSERT_TRUE(FundAdjustment_Save(t.db(), e, c, "ANITA", number));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(counter("FAAN01").toLongLong(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01' AND DOC_NO = 1"), 1);
    // Saving the same number again never adds a second row nor changes the first.
    EXPECT_FALSE(FundAdjustment_Save(t.db(), entry(kAdjustDebit, "7"), c, "ANITA", number));
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01'"), 1);
    // The attempt was a debit of 7, so a row still reading as a credit shows that nothing was
    // overwritten.
    EXPECT_EQ(stored(1, "ADJ_TYPE").toString(), "CREDIT (-)");
}

TEST_F(FundAdjustmentTest, TwoConnectionsNeverShareANumber)
{
    // A second connection to the same database, standing for another user.
    QSqlDatabase peer = t.openPeer("faan_peer");
    const FundAdjustmentEntry e = entry();
    const FundAdjustmentCheck c = check(e);
    qint64 first = 0;
    qint64 second = 0;
    ASSERT_TRUE(FundAdjustment_Save(t.db(), e, c, "ANITA", first));
    // Both saves start from 0 and reuse one check, so the two numbers can differ only through the
    // counter in the database. The saves run one after the other, not at the same moment.
    ASSERT_TRUE(FundAdjustment_Save(peer, e, c, "RAVI", second));
    EXPECT_NE(first, second);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01'"), 2);
}
