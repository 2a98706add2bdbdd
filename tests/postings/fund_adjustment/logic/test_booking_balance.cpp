/*
 * Checks how the balance of a booking is found and when it counts as open. A balance is the debits
 * less the credits of one party's approved rows on one booking, limited to the document codes read
 * from the LDOP list. BookingBalance_Of gives it for a single booking, and BookingBalance_Open
 * gives the bookings of a party whose balance is not nil; both take the same codes, so they must
 * agree.
 */
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/fund_adjustment/booking_ledger_data.h"
#include "support/database_fixture.h"

class BookingBalanceTest : public DatabaseFixture {
protected:
    void SetUp() override { addBookingLedgerMasters(t); }
    // The codes are read anew on each call, so a test may change the list first. A failed read is
    // reported and gives a zero Money, and the test goes on.
    Money balance(qint64 booking, qint64 party)
    {
        const ReadResult<Money> read = BookingBalance_Of(t.db(), BookingBalance_Codes(t.db()), booking, party);
        EXPECT_TRUE(read.isFound()) << read.error().toStdString();
        return read.isFound() ? *read : Money();
    }
};

// Nil means that the balance rounds to 0 whole rupees: 0.50 goes to the even 0, while 0.51 goes to
// 1 and 1.50 to 2. The sign makes no difference.
TEST(BookingBalanceNil, HalvesGoToTheEvenRupee)
{
    const struct {
        const char *balance;
        bool nil;
    } cases[] = {{"0", true},      {"0.50", true},  {"-0.50", true}, {"0.51", false},
                 {"-0.51", false}, {"1.50", false}, {"-2.49", false}};
    for (const auto &c : cases)
        EXPECT_EQ(BookingBalance_IsNil(*Money::fromText(c.balance)), c.nil) << c.balance;
}

TEST_F(BookingBalanceTest, CountsOnlyApprovedListedRowsOfTheParty)
{
    addBooking(t, 57, 7, "1000.00");
    addBookingRow(t, "FRCR01", 1, 7, 57, "0", "300.25");
    addBookingRow(t, "FAAN01", 1, 7, 57, "50", "0");
    addBookingRow(t, "FRCR01", 2, 7, 57, "0", "999", "CNCL");  // cancelled
    addBookingRow(t, "APCM01", 1, 7, 57, "0", "500");          // not in the list
    addBookingRow(t, "FRCR01", 3, 8, 57, "0", "100");          // another party
    addBookingRow(t, "FRCR01", 4, 7, 58, "0", "100");          // another booking
    // 1000.00 + 50 - 300.25 = 749.75. For party 8 just its own credit of 100 counts, so the
    // balance goes below zero.
    EXPECT_EQ(balance(57, 7).amountText(), "749.75");
    EXPECT_EQ(balance(57, 8).amountText(), "-100.00");
    EXPECT_TRUE(balance(99, 7).isZero()) << "no counted row gives 0";
}

TEST_F(BookingBalanceTest, WithoutTheListNothingCounts)
{
    addBooking(t, 57, 7, "1000.00");
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
    EXPECT_TRUE(balance(57, 7).isZero());
    const ReadResult<QList<OpenBooking>> open = BookingBalance_Open(t.db(), BookingBalance_Codes(t.db()), 7);
    ASSERT_TRUE(open.isFound());
    EXPECT_TRUE(open->isEmpty());
}

// The grouped read of the bulk posting agrees with the rule booking by booking.
TEST_F(BookingBalanceTest, GroupedBalancesEqualTheRuleForEachBooking)
{
    addBooking(t, 101, 7, "500.00");
    addBooking(t, 102, 7, "800.00", "APPRV", "MS ASHA");
    addBookingRow(t, "FTCR01", 1, 7, 102, "0", "800.00");          // settled: not listed
    addBooking(t, 103, 7, "100.00");
    addBookingRow(t, "FAAN01", 2, 7, 103, "0", "150.00");          // negative: listed
    addBookingRow(t, "FRCR01", 5, 7, 104, "0", "20.00");           // no booking row: blank guest
    addBooking(t, 105, 8, "700.00");                                // another party
    addBooking(t, 106, 7, "40.00", "CNCL");                         // cancelled booking row
    // This credit names booking 101 but another party, so 101 keeps its 500.00 for party 7.
    addBookingRow(t, "FRCR01", 6, 55, 101, "0", "10.00");          // a party that has no row

    const CodeList codes = BookingBalance_Codes(t.db());
    const ReadResult<QList<OpenBooking>> open = BookingBalance_Open(t.db(), codes, 7);
    ASSERT_TRUE(open.isFound()) << open.error().toStdString();
    QList<qint64> numbers;
    for (const OpenBooking &booking : *open) {
        numbers << booking.bookingNo;
        EXPECT_EQ(booking.balance, balance(booking.bookingNo, 7)) << booking.bookingNo;
    }
    // The order is descending by number. 102 is missing as 800 - 800 = 0, 105 belongs to party 8,
    // and 106 has no approved row.
    EXPECT_EQ(numbers, (QList<qint64>{104, 103, 101}));
    EXPECT_EQ(open->at(1).balance.amountText(), "-50.00");
    EXPECT_EQ(open->at(2).guestName, "MR GUEST");
    EXPECT_EQ(open->at(2).startDate, QDate(2026, 4, 10));
    EXPECT_EQ(open->at(2).endDate, QDate(2026, 4, 15));
    // Booking 104 exists just through its receipt, so there is no row to take a guest or dates
    // from; it is listed all the same with -20.00.
    EXPECT_TRUE(open->at(0).guestName.isEmpty());
    EXPECT_FALSE(open->at(0).startDate.isValid());

    // The fourth argument narrows the read to one booking under the same conditions.
    const ReadResult<QList<OpenBooking>> one = BookingBalance_Open(t.db(), codes, 7, 103);
    ASSERT_TRUE(one.isFound());
    ASSERT_EQ(one->size(), 1);
    EXPECT_EQ(one->first().bookingNo, 103);
    EXPECT_TRUE(BookingBalance_Open(t.db(), codes, 7, 102)->isEmpty()) << "a nil balance is no open booking";
    // Party 55 has a balance of -10.00 on booking 101, so the empty result comes from the absent
    // party row.
    EXPECT_TRUE(BookingBalance_Open(t.db(), codes, 55)->isEmpty()) << "the party must have a row";
}
