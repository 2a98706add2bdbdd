/*
 * Checks the refresh that copies a changed quotation into a booking already saved from it and then
 * writes back to the quotation and the lead. Each test saves a booking first, changes stored rows
 * behind it, runs the refresh and reads the tables again. The order matters: the new prices must
 * come after the save, or the booking would already hold them and a refresh that did nothing would
 * pass. Refused cases are judged by what stayed unwritten as well as by their result.
 */
#include "booking/booking_refresh.h"
#include "booking_logic_fixture.h"
#include "db/dialect.h"

namespace {

// Adds to the shared fixture a fixed clock, a way to save the starting booking and a way to change
// its quotation afterwards.
class BookingRefreshTest : public BookingLogicFixture {
protected:
    const QDateTime now{QDate(2023, 12, 15), QTime(11, 30)};

    // Booking of quotation 40 (lead 100, file F-9) saved as the form saves it.
    qint64 saveBooking()
    {
        BookingSaveInput in = shownInput();
        in.touristPan = "PAN77";
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one. Booking_Save puts the drawn number into the input, which is how the
        // caller gets it.
        EXPECT_TRUE(Booking_Save(t.db(), in, "ANITA", now).ok);
        return in.bookingNo;
    }
    void reprice()
    {
        // The new figures add up: 40000 + 4000 + 8000.5 = 52000.5. The half rupee lets the tests
        // see rounding, and the tourist's name has blanks around it.
        t.exec("UPDATE M_TBL_QUOTATION SET GRAND_TOTAL = 52000.5, TOTAL_AMOUNT = 40000, COMM_AMOUNT = 4000, "
               "TAX_AMOUNT = 8000.5, NOOF_ADULT = 3, TOURIST_NAME = ' NEW NAME ', TOURIST_MOBNO = '900', "
               "JOURNEY_STRTDT = '2024-01-10 00:00:00' WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    }
    // Blanks at either end of a stored value do not count in comparisons made through this.
    QString text(const QVariant &v) { return v.toString().trimmed(); }
};

TEST_F(BookingRefreshTest, ARepricedQuotationIsCopiedIntoTheBookingAndWrittenBack)
{
    const qint64 number = saveBooking();
    reprice();
    // The save has already set this back-pointer, so it is cleared to show that the refresh writes
    // it again.
    t.exec("UPDATE M_TBL_QUOTATION SET CBPT_NO = 0 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    // The booking's file number now differs from the lead's F-9, which shows the direction of the
    // copy: the lead takes F-77 and the booking keeps it.
    t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = 'F-77' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?", {number});

    // Another user on the next day, so that the updating user can be told from ANITA, who created
    // the booking.
    const BookingRefresh done = Booking_Refresh(t.db(), number, "RAJ", now.addDays(1));
    ASSERT_TRUE(done.done()) << done.message.toStdString();

    EXPECT_EQ(Money::fromValue(booking(number, "GRAND_TOTAL"))->amountText(), "52000.50");
    EXPECT_EQ(Money::fromValue(booking(number, "DB_AMT"))->amountText(), "52000.50");
    EXPECT_EQ(Money::fromValue(booking(number, "TAX_AMT"))->amountText(), "8000.50");
    EXPECT_EQ(booking(number, "NOOF_PAX").toInt(), 3);
    EXPECT_EQ(text(booking(number, "AMT_INWORDS")), "Fifty Two Thousand Rupees Only /-") << "52000.50 rounds to even";
    EXPECT_TRUE(text(booking(number, "DOC_DESC")).startsWith("RS 52000.50 AGAINST PACKAGE VIDE CBPT NO : "));
    EXPECT_EQ(text(booking(number, "TOURIST_NAME")), "NEW NAME");
    EXPECT_EQ(dialect::dateFrom(booking(number, "START_DT")), QDate(2024, 1, 10));
    EXPECT_EQ(text(booking(number, "UPDATE_BY")), "RAJ");
    // What the refresh leaves alone.
    EXPECT_EQ(text(booking(number, "TOURIST_PAN")), "PAN77");
    EXPECT_EQ(booking(number, "PARTY_CODE").toLongLong(), 10);
    EXPECT_EQ(text(booking(number, "DOC_STATUS")), "APPRV");
    EXPECT_EQ(text(booking(number, "FILENO")), "F-77");
    EXPECT_EQ(text(booking(number, "CREATED_BY")), "ANITA");
    // The quotation points back at the booking; the lead takes its file number and the tourist.
    EXPECT_EQ(quotation(40, "CBPT_NO").toLongLong(), number);
    EXPECT_EQ(text(quotation(40, "TOURIST_NAME")), "NEW NAME");
    EXPECT_EQ(text(lead(100, "FILENO")), "F-77");
    EXPECT_EQ(text(lead(100, "TOURIST_MOBNO")), "900");
    EXPECT_EQ(lead(100, "LEADSTATUS_CODE").toLongLong(), 5) << "the lead's status stays";
}

TEST_F(BookingRefreshTest, ABookingWithoutFileNumberKeepsTheLeadsOwn)
{
    const qint64 number = saveBooking();
    // An empty file number must not travel to the lead, or it would wipe out F-9.
    t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = '' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?", {number});
    ASSERT_TRUE(Booking_Refresh(t.db(), number, "RAJ", now).done());
    EXPECT_EQ(text(lead(100, "FILENO")), "F-9");
    EXPECT_EQ(text(booking(number, "FILENO")), "");
}

TEST_F(BookingRefreshTest, RefusedOrMissingWritesNothing)
{
    using R = BookingRefresh::Result;
    const struct {
        const char *what;
        const char *change;
        R result;
        // Left empty where only the result is compared, as for the booking that is gone.
        QString message;
    } cases[] = {
        {"locked booking", "UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'Y' WHERE DOC_CODE = 'CBPT01'", R::Refused,
         kRefreshLockedText},
        {"cancelled booking", "UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'", R::Refused,
         kRefreshCancelledText},
        {"booking gone", "DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01'", R::Refused, {}},
        {"quotation gone", "DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40",
         R::QuotationMissing, "UNABLE TO FIND QUOTATION FOR LEAD : 100"},
    };
    for (const auto &c : cases) {
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01'");
        // The row before left the quotation at 52000.5. Without this reset the new booking would
        // be saved with that total and the count at the end would find it.
        setGrandTotal(40, "45000");
        const qint64 number = saveBooking();
        // Marked after the save, which itself writes the tourist to the lead. A refresh that got
        // as far as the lead would replace KEPT with the quotation's new name.
        t.exec("UPDATE M_TBL_TRANSACTION SET TOURIST_NAME = 'KEPT' WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100");
        reprice();
        // Applied last, so the refresh meets a booking or quotation that changed after everything
        // else was ready.
        t.exec(c.change);
        const BookingRefresh refused = Booking_Refresh(t.db(), number, "RAJ", now);
        EXPECT_EQ(refused.result, c.result) << c.what;
        if (!c.message.isEmpty())
            EXPECT_EQ(refused.message, c.message) << c.what;
        EXPECT_EQ(text(lead(100, "TOURIST_NAME")), "KEPT") << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND GRAND_TOTAL = 52000.5"),
                  0)
            << c.what << ": a vanished booking is not added again";
    }
}

} // namespace
