/*
 * Checks how a booking is validated, confirmed and stored, from the input a form has gathered to
 * the rows of the booking, its quotation and its lead. Booking_Check judges the input alone, while
 * Booking_Save also reads the database again, draws a number for a new booking, and writes the
 * booking and its write-backs together. The input carries state between calls: booking number 0
 * means new, and a save fills in the drawn number so that the next call is an edit or a retry.
 * Many tests therefore build the input first and change the tables afterwards, to see what the
 * save finds out for itself.
 */
#include "booking_logic_fixture.h"
#include "db/dialect.h"
#include "support/window_waits.h"
#include <QSqlError>
#include <QSqlQuery>

namespace {

class BookingSaveTest : public BookingLogicFixture {
protected:
    // A fixed clock, handed to the save as an argument, so that the stored dates and the
    // description can be compared exactly.
    const QDateTime now{QDate(2023, 12, 15), QTime(11, 30)};
};

TEST_F(BookingSaveTest, ANewBookingIsStoredWithTheQuotationsFiguresAndWrittenBack)
{
    setGrandTotal(40, "45000");
    // Without arguments the input is for party 10, lead 100 and quotation 40, as the look-ups
    // found them. The fields set below stand for what a user types over it.
    BookingSaveInput in = shownInput();
    in.touristName = " RAVI K ";
    in.touristPan = " abcde1234f ";  // stored as typed, blanks aside
    in.touristPassport = "P-77";
    const Outcome saved = Booking_Save(t.db(), in, "ANITA", now);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // The counter stands at 16 before the save, so the first number drawn is 17. It comes back
    // through the input.
    EXPECT_EQ(in.bookingNo, 17);
    EXPECT_EQ(counter("CBPT01").toLongLong(), 17);

    // The description is put together from the grand total with two decimals, the number just
    // drawn and the document date, so it can only be built once the number is known.
    EXPECT_EQ(booking(17, "DOC_DESC").toString(), "RS 45000.00 AGAINST PACKAGE VIDE CBPT NO : 17, DT15/12/2023");
    // The booking names itself in these two columns: its own document code and its own number.
    EXPECT_EQ(booking(17, "IN_DOCCODE").toString(), "CBPT01");
    EXPECT_EQ(booking(17, "IN_DOCNO").toLongLong(), 17);
    EXPECT_EQ(booking(17, "DOC_STATUS").toString(), "APPRV");
    EXPECT_EQ(booking(17, "PARTY_CODE").toLongLong(), 10);
    EXPECT_EQ(booking(17, "LEAD_NO").toLongLong(), 100);
    EXPECT_EQ(booking(17, "QUOTATION_NO").toLongLong(), 40);
    EXPECT_EQ(booking(17, "FILENO").toString(), "F-9");
    EXPECT_EQ(booking(17, "TOURIST_NAME").toString(), "RAVI K");
    EXPECT_EQ(booking(17, "TOURIST_PAN").toString(), "abcde1234f");
    EXPECT_EQ(booking(17, "TOURIST_PASSPORT").toString(), "P-77");
    EXPECT_EQ(booking(17, "TOUR_DAYS").toString(), "3 N / 4 D");
    EXPECT_EQ(booking(17, "NOOF_PAX").toInt(), 2);
    EXPECT_EQ(booking(17, "NOOF_CHILD").toInt(), 1);
    EXPECT_EQ(dialect::dateFrom(booking(17, "START_DT")), QDate(2023, 12, 20));
    EXPECT_EQ(dialect::dateFrom(booking(17, "DOC_DATE")), QDate(2023, 12, 15));
    EXPECT_EQ(Money::fromValue(booking(17, "COMM_PER"))->plainText(), "12.5");
    // The figures agree with one another: 12.5 per cent of 1250.00 is 156.25, and 18 per cent of
    // 1406.25 is 253.125, stored as 253.13.
    EXPECT_EQ(Money::fromValue(booking(17, "TAX_AMT"))->amountText(), "253.13");
    // The whole grand total stands on the debit side, with the credit side at zero.
    EXPECT_EQ(Money::fromValue(booking(17, "DB_AMT"))->amountText(), "45000.00");
    EXPECT_EQ(Money::fromValue(booking(17, "CR_AMT"))->amountText(), "0.00");
    EXPECT_EQ(booking(17, "AMT_INWORDS").toString(), "Fourty Five Thousand Rupees Only /-");
    EXPECT_EQ(booking(17, "CREATED_BY").toString(), "ANITA");
    // The locks wait for the booking-status form; the booking lock reads open.
    EXPECT_TRUE(booking(17, "LCK_MONEYRCPT").isNull());
    EXPECT_TRUE(booking(17, "LCK_PAYMENT").isNull());

    EXPECT_EQ(quotation(40, "CBPT_NO").toLongLong(), 17);
    EXPECT_EQ(quotation(40, "TOURIST_NAME").toString(), "RAVI K");
    EXPECT_EQ(lead(100, "FILENO").toString(), "F-9");
    EXPECT_EQ(lead(100, "TOURIST_NAME").toString(), "RAVI K");
    EXPECT_EQ(lead(100, "BOOKED_BY").toString(), "MANOJ");
    // The lead starts with status 1. The save moves it to 5, the status that locks a lead.
    EXPECT_EQ(lead(100, "LEADSTATUS_CODE").toLongLong(), 5);
}

// The grand total counts in whole rupees, a half to the even neighbour.
TEST_F(BookingSaveTest, GrandTotalZeroCheckAndWordsRoundHalfToEven)
{
    // Traced: 0.40 and 0.50 both round to 0 and are refused, 1.50 rounds to 2, and 45000.75 rounds
    // to 45001. Only 0.50 tells this rounding from one that takes every half upwards.
    const struct {
        const char *total;
        bool refused;
        const char *words;
    } cases[] = {{"0.40", true, ""},
                 {"0.50", true, ""},
                 {"1.50", false, "Two Rupees Only /-"},
                 {"45000.75", false, "Fourty Five Thousand and One Rupees Only /-"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        setGrandTotal(40, c.total);
        // Frees quotation 40 from the booking the row before may have stored, and makes the count
        // of 0 in the refused rows mean something.
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01'");
        BookingSaveInput in = shownInput();
        const BookingCheck check = Booking_Check(in);
        if (c.refused) {
            EXPECT_EQ(check.message, "QUOTATION AMOUNT CANNOT BE ZERO..., PLEASE ENTER QUOTATION NO PROPERLY ....");
            EXPECT_EQ(check.focus, "txt_QuotationNO");
            // The save refuses the same input by itself, so a caller that leaves out the check
            // still cannot store a zero booking.
            EXPECT_FALSE(Booking_Save(t.db(), in, "ANITA", now).ok);
            EXPECT_EQ(bookings(), 0);
            continue;
        }
        ASSERT_TRUE(check.ok()) << check.message.toStdString();
        ASSERT_TRUE(Booking_Save(t.db(), in, "ANITA", now).ok);
        // The rounding serves the zero check and the words only. The stored total keeps its
        // decimals, so 1.50 stays 1.50 beside "Two Rupees".
        EXPECT_EQ(Money::fromValue(booking(in.bookingNo, "GRAND_TOTAL"))->amountText(),
                  Money::fromText(c.total)->amountText());
        EXPECT_EQ(booking(in.bookingNo, "AMT_INWORDS").toString(), c.words);
    }
}

TEST_F(BookingSaveTest, TheSaveNeedsWhatTheLookUpsFoundAndTheBoxesStillHold)
{
    const auto checkOf = [](const BookingSaveInput &in) { return Booking_Check(in); };
    BookingSaveInput in = shownInput("11");  // a party without its state row is not found
    EXPECT_EQ(checkOf(in).message, "CANNOT PROCEED, PLEASE ENTER BILL TO PARTY CODE ....");
    EXPECT_EQ(checkOf(in).focus, "txt_BillPartyCode");

    in = shownInput("10", "101", "40");
    // Lead 101 is not found, and so neither is its quotation, yet the message is about the lead:
    // the lead is judged before the quotation.
    EXPECT_EQ(checkOf(in).message, "CANNOT PROCEED, PLEASE LEAD NO PROPERLY ....");
    EXPECT_EQ(checkOf(in).focus, "txt_LeadNO");

    in = shownInput("10", "100", "41");
    EXPECT_EQ(checkOf(in).message, "CANNOT PROCEED, PLEASE ENTER QUOTATION NO PROPERLY .....");

    // A lead box typed over after the quotation was shown: the quotation is not the lead's.
    in = shownInput();
    // The lead and the text of its box change together, so the lead is valid in itself. What no
    // longer fits is the quotation, which was read for lead 100.
    in.lead = readBookingLead(t.db(), "102").value();
    in.typedLead = "102";
    EXPECT_EQ(checkOf(in).focus, "txt_QuotationNO");
    // A party box typed over without its look-up counts as no party.
    in = shownInput();
    // Only the typed text changes, and the input still holds party 10 from the look-up. The two
    // must agree, or the booking would go to a party the box no longer shows.
    in.typedParty = "12";
    EXPECT_EQ(checkOf(in).focus, "txt_BillPartyCode");

    // The quotation takes the tourist data back and never holds them blank.
    in = shownInput();
    // Blanks alone count as nothing typed.
    in.touristMobile = "  ";
    EXPECT_EQ(checkOf(in).message, "PLEASE MENTION TOURIST MOBILE NO, ITS COMPULSORY ......");
    EXPECT_EQ(checkOf(in).focus, "txt_TouristMob");

    // Typed texts the columns cannot take.
    in = shownInput();
    // Twenty-one characters are more than the column takes. The check catches this ahead of the
    // database and names the box to go to.
    in.touristAadhar = QString(21, '9');
    EXPECT_EQ(checkOf(in).focus, "txt_TouristAadhar");
    in = shownInput();
    // The character cannot be seen on screen, so the message gives its code.
    in.bookedBy = "MANOJ\x01";
    EXPECT_EQ(checkOf(in).message, "BOOKED BY HOLDS A CONTROL CHARACTER (U+0001), WHICH CANNOT BE STORED ....");

    // The untouched input passes, which ties each refusal above to the one change made before it.
    EXPECT_TRUE(checkOf(shownInput()).ok());
    EXPECT_EQ(bookings(), 0);
}

TEST_F(BookingSaveTest, ConfirmationNamesWhatIsSaved)
{
    // Half a rupee would be refused as zero by the check, yet the question still shows 0.50: the
    // text only reports the input and neither rounds nor judges it.
    setGrandTotal(40, "0.5");
    EXPECT_EQ(Booking_ConfirmText(shownInput()),
              " YOU ARE ABOUT TO PERFORM CUSTOMER BOOKING FOR PACKAGE TOUR ...\r\n BILL TO PARTY :10\r\n"
              " BILL TO PARTY NAME : SUNRISE TRAVELS\r\n LEAD NO : 100\r\n QUOTATION NO : 40\r\n"
              " GRAND TOTAL : 0.50\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
}

TEST_F(BookingSaveTest, ASavedBookingKeepsItsNumberAndCreationWhenSavedAgain)
{
    BookingSaveInput in = shownInput();
    ASSERT_TRUE(Booking_Save(t.db(), in, "ANITA", now).ok);
    // Read before the second save, so the later comparison is with the value the first save
    // stored.
    const QVariant created = booking(17, "CREATED_ON");

    BookingSaveInput again = shownInput();
    // A number above 0 turns the save into an edit of that booking. With 0 a second number would
    // be drawn, or the quotation would be reported as already booked.
    again.bookingNo = 17;
    again.touristMobile = "99999";
    // A different user and day, so that a creation field overwritten by mistake would show.
    const Outcome saved = Booking_Save(t.db(), again, "BIJU", now.addDays(1));
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(again.bookingNo, 17);
    EXPECT_EQ(counter("CBPT01").toLongLong(), 17) << "no number drawn";
    EXPECT_EQ(bookings(), 1);
    EXPECT_EQ(booking(17, "CREATED_BY").toString(), "ANITA");
    EXPECT_EQ(booking(17, "CREATED_ON"), created);
    EXPECT_EQ(booking(17, "UPDATE_BY").toString(), "BIJU");
    EXPECT_EQ(quotation(40, "TOURIST_MOBNO").toString(), "99999");
}

// The booking, its write-backs and the lead's status are one transaction.
TEST_F(BookingSaveTest, AFailedLeadWriteLeavesNoBookingAndTheNumberStaysDrawn)
{
    BookingSaveInput in = shownInput();
    // Renumbers the lead after the input has read it. The check still passes, and the failure
    // comes only when the save writes to lead 100.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_NO = 900 WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100");
    const Outcome saved = Booking_Save(t.db(), in, "ANITA", now);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, "LEAD NO : 100 WAS NOT FOUND, NOTHING WAS SAVED ....");
    EXPECT_EQ(bookings(), 0);
    // The quotation does not point at booking 17 either: its write-back was undone together with
    // the booking.
    EXPECT_EQ(quotation(40, "CBPT_NO").toLongLong(), 0);
    // The number outlives the failed transaction and stays in the input, so that a retry uses it
    // and leaves no gap.
    EXPECT_EQ(in.bookingNo, 17);

    // The lead back: the next save stores under the number already drawn.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_NO = 100 WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 900");
    // The input now has number 17 but no such row exists, so the save has to add the booking
    // rather than treat the number as proof of an edit.
    ASSERT_TRUE(Booking_Save(t.db(), in, "ANITA", now).ok);
    EXPECT_EQ(in.bookingNo, 17);
    EXPECT_EQ(counter("CBPT01").toLongLong(), 17);
    EXPECT_EQ(booking(17, "DOC_STATUS").toString(), "APPRV");
}

TEST_F(BookingSaveTest, AMissingQuotationHeaderStoresNothing)
{
    BookingSaveInput in = shownInput();
    // Removed after the input was built, so the input still holds a complete quotation and only
    // the write can find it gone.
    t.exec("DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    const Outcome saved = Booking_Save(t.db(), in, "ANITA", now);
    EXPECT_EQ(saved.error, "QUOTATION NO : 40 OF LEAD NO : 100 WAS NOT FOUND, NOTHING WAS SAVED ....");
    EXPECT_EQ(bookings(), 0);
    // The lead keeps its first status, so a missing quotation stops the lead's write-back as well.
    EXPECT_TRUE(lead(100, "LEADSTATUS_CODE").toLongLong() == 1);
}

// Without a locking lead status the lead cannot be marked booked: the save is
// refused before a number is drawn, never stored with status 0.
TEST_F(BookingSaveTest, NoLockingLeadStatusIsAClearRefusal)
{
    t.exec("UPDATE M_TBL_LEADSTATUS SET LEAD_LOCK = 'N'");
    BookingSaveInput in = shownInput();
    const Outcome saved = Booking_Save(t.db(), in, "ANITA", now);
    EXPECT_EQ(saved.error, Booking_NoLockingStatusText());
    // The input still counts as a new booking, and the counter below stays at 16: this condition
    // is tested ahead of the draw.
    EXPECT_EQ(in.bookingNo, 0);
    EXPECT_EQ(counter("CBPT01").toLongLong(), 16);
    EXPECT_EQ(bookings(), 0);
    EXPECT_EQ(lead(100, "LEADSTATUS_CODE").toLongLong(), 1);
}

TEST_F(BookingSaveTest, AQuotationIsBookedOnceUnlessItsBookingWasCancelled)
{
    booking_test::addBooking(t, 3, 40, "CNCL");
    BookingSaveInput first = shownInput();
    ASSERT_TRUE(Booking_Save(t.db(), first, "ANITA", now).ok) << "a cancelled booking frees its quotation";

    // Building the input for a booked quotation works. It is the save that looks for a live
    // booking, finds 17 and names it in the refusal.
    BookingSaveInput second = shownInput();
    const Outcome refused = Booking_Save(t.db(), second, "ANITA", now);
    EXPECT_EQ(refused.error, Booking_AlreadyBookedText("40", 17));
    EXPECT_EQ(second.bookingNo, 0);
    // The two are the cancelled booking 3 and booking 17; the refused save added none.
    EXPECT_EQ(bookings(), 2);

    // Nothing writes a cancelled booking back as approved.
    BookingSaveInput cancelled = shownInput();
    cancelled.bookingNo = 3;
    // Cancelling 17 leaves quotation 40 without a live booking. The refusal that follows can then
    // only come from the cancelled state of booking 3 itself.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 17");
    EXPECT_FALSE(Booking_Save(t.db(), cancelled, "ANITA", now).ok);
    EXPECT_EQ(booking(3, "DOC_STATUS").toString(), "CNCL");
}

// A form left open while another workstation locks or cancels the booking:
// the save is refused and neither the booking nor its write-backs change.
TEST_F(BookingSaveTest, ABookingLockedOrCancelledElsewhereAfterItWasShownIsNotSavedAgain)
{
    // Each row is a change made by another connection between showing and saving, with the text
    // the save must answer with.
    const struct {
        const char *what;
        const char *change;
        QString refusal;
    } cases[] = {{"locked", "UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'Y' WHERE DOC_CODE = 'CBPT01'",
                  kBookingLockedSaveText},
                 {"cancelled", "UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'",
                  kBookingCancelledSaveText}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01'");
        BookingSaveInput stored = shownInput();
        ASSERT_TRUE(Booking_Save(t.db(), stored, "ANITA", now).ok);
        // The first save set the locking status. Putting it back to 1 makes a second write by the
        // refused save visible.
        t.exec("UPDATE M_TBL_TRANSACTION SET LEADSTATUS_CODE = 1 WHERE DOC_CODE = 'BLFC01'");

        BookingSaveInput shown = shownInput();
        shown.bookingNo = stored.bookingNo;
        {
            // The inner block ends the query and the connection object before removeDatabase is
            // called, as Qt requires that nothing still uses a connection when it is removed.
            QSqlDatabase peer = t.openPeer("booking_save_peer");
            QSqlQuery change(peer);
            ASSERT_TRUE(change.exec(c.change)) << change.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("booking_save_peer");
        shown.touristMobile = "99999";
        // The changed mobile number and file number would reach the quotation and the lead through
        // the write-backs, so the old values found in all three places show that none of them ran.
        shown.fileNo = "F-NEW";
        const Outcome saved = Booking_Save(t.db(), shown, "BIJU", now.addDays(1));
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.error, c.refusal);
        EXPECT_EQ(booking(stored.bookingNo, "TOURIST_MOBNO").toString(), "94470");
        EXPECT_EQ(booking(stored.bookingNo, "UPDATE_BY").toString(), "ANITA");
        EXPECT_EQ(quotation(40, "TOURIST_MOBNO").toString(), "94470");
        EXPECT_EQ(lead(100, "FILENO").toString(), "F-9");
        EXPECT_EQ(lead(100, "LEADSTATUS_CODE").toLongLong(), 1) << "the lead keeps its status";
    }
}

} // namespace

// Made on the window's thread, a new booking (its checks read, its number
// drawn, its write-backs) and its edit are one hand-over each to the
// database layer's thread.
TEST_F(BookingSaveTest, ANewBookingAndItsEditAreOneHandOverEach)
{
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    // The input lives across both passes: the first save fills in the booking number, and that
    // makes the second pass an edit.
    BookingSaveInput in = shownInput();
    WindowWaits window;
    for (const char *name : {"RAVI K", "RAVI KUMAR"}) {
        // Evaluated before the save, while the number is still 0 in the first pass.
        SCOPED_TRACE(in.bookingNo == 0 ? "new" : "edited");
        in.touristName = name;
        const auto saved = WindowWaits::handedOver([&] { return Booking_Save(t.db(), in, "ANITA", now); });
        // One call covers the whole save. A read or a number draw sent separately from the
        // window's thread would raise the count.
        EXPECT_EQ(saved.calls, 1u);
        EXPECT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
        EXPECT_EQ(booking(in.bookingNo, "TOURIST_NAME").toString(), name);
    }
    // The second pass changed the first booking and did not add another.
    EXPECT_EQ(bookings(), 1);
}
