/*
 * Checks cancelling a booking: it is read for display, refused or cancelled, and its lead moved
 * back one status. Booking_Cancel works from the BookingToCancel read earlier, so the tests change
 * the database between reading and cancelling to see whether the state is checked again at the
 * moment of writing. A refusal must leave the booking's status and cancellation stamp as they
 * were.
 */
#include "booking/accounts_test_data.h"
#include "booking/booking_cancel.h"
#include "booking_logic_fixture.h"
#include "db/ledger.h"
#include <QSqlQuery>

namespace {

class BookingCancelTest : public BookingLogicFixture {
protected:
    BookingCancelTest()
    {
        // The locking lead status is code 7; the booked lead carries it.
        t.exec("UPDATE M_TBL_LEADSTATUS SET LEADSTATUS_CODE = 7 WHERE LEAD_LOCK = 'Y'");
        // The lead starts on the locking code, 7, so a successful cancellation is visible as 6.
        t.exec("UPDATE M_TBL_TRANSACTION SET LEADSTATUS_CODE = 7 WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100");
        accounts_test::addBooking(t, {20, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-9"});
    }
    // A fatal assertion is not allowed in a function that returns a value, so a failed read is
    // recorded here and the caller goes on with an empty booking.
    BookingToCancel shown(const QString &number = "20")
    {
        const ReadResult<BookingToCancel> read = readBookingToCancel(t.db(), number);
        EXPECT_TRUE(read.isFound()) << number.toStdString();
        return read.isFound() ? read.value() : BookingToCancel{};
    }
    QString status() { return booking(20, "DOC_STATUS").toString().trimmed(); }
};

TEST_F(BookingCancelTest, ShowsTheBookingWithItsContext)
{
    // The blanks around the number are accepted, as typed input may carry them.
    const BookingToCancel b = shown(" 20 ");
    EXPECT_EQ(b.partyName, "SUNRISE TRAVELS");
    EXPECT_EQ(b.consultant, "ASHA");
    EXPECT_EQ(b.itineraryName, "KERALA DELIGHT");
    EXPECT_EQ(b.fileNo, "F-9");
    EXPECT_EQ(b.grandTotal, "100.00");
    // A booking that is not cancelled has neither name nor time, so only the separator remains.
    EXPECT_EQ(b.cancelledByOn, " - ");
    // Index 4 is the fifth line of the confirmation text, whose lines end in CR LF.
    EXPECT_EQ(Booking_CancelConfirmText(b).split("\r\n").value(4), " LEAD NO :100");

    // Not found: no such number, not a number, a lead whose consultant is gone.
    accounts_test::addBooking(t, {21, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-10"});
    t.exec("UPDATE M_TBL_TRANSACTION SET LEAD_NO = 101 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 21");
    for (const char *number : {"99", "2x", "", "21"})
        EXPECT_TRUE(readBookingToCancel(t.db(), number).isNotFound()) << number;

    // The approved documents by code and number; cancelled ones and the booking itself are left out.
    accounts_test::addPosting(t, {"FRDB01", 4, 20, 10, "300", "0", "300"});
    accounts_test::addPosting(t, {"FRCR01", 4, 20, 10, "0", "300", "300"});
    accounts_test::addPosting(t, {"ANCP02", 2, 20, 10, "0", "50", "50", "CNCL"});
    const ReadResult<GridRows> documents = approvedDocuments(t.db(), 20);
    ASSERT_TRUE(documents.isFound());
    ASSERT_EQ(documents->size(), 2);
    // FRCR01 was posted after FRDB01 but sorts before it by code.
    EXPECT_EQ(documents.value()[0][2], "FRCR01");
    EXPECT_EQ(documents.value()[1][3], "4");
    EXPECT_EQ(documents.value()[1][4], "300.00");
    // A booking without approved documents is reported as not found, not as an empty list.
    EXPECT_TRUE(approvedDocuments(t.db(), 21).isNotFound());
}

TEST_F(BookingCancelTest, CancelsTheBookingAndStepsTheLeadBack)
{
    const Outcome done = Booking_Cancel(t.db(), shown(), "  CUSTOMER WENT ELSEWHERE ", "ANITA");
    ASSERT_TRUE(done.ok) << done.error.toStdString();
    EXPECT_EQ(status(), "CNCL");
    EXPECT_EQ(booking(20, "CNCL_BY").toString(), "ANITA");
    EXPECT_EQ(booking(20, "REASON_CNCL").toString(), "CUSTOMER WENT ELSEWHERE");
    EXPECT_FALSE(booking(20, "CNCL_ON").isNull());
    // One step below the locking code: 7 - 1 = 6.
    EXPECT_EQ(lead(100, "LEADSTATUS_CODE").toLongLong(), 6);
    EXPECT_EQ(quotation(40, "CBPT_NO").toLongLong(), 0) << "the quotation is left alone";
    EXPECT_EQ(shown().status, "CNCL");
}

TEST_F(BookingCancelTest, RefusalsWriteNothing)
{
    const struct {
        const char *what;
        // Runs between reading the booking and cancelling it, standing in for a change made while
        // the user looks at the form.
        std::function<void()> meanwhile;  // after the booking was shown
        QString message;
    } cases[] = {
        {"an approved document",
         [&] { accounts_test::addPosting(t, {"ANCP01", 1, 20, 10, "0", "500", "500"}); },
         Booking_HasApprovedDocumentsText(20)},
        {"a document approved on another workstation",
         [&] {
             // The row is written through a second connection, so the check has to find work that
             // did not pass through this one.
             QSqlDatabase peer = t.openPeer("cancel_peer");
             QSqlQuery insert(peer);
             ASSERT_TRUE(insert.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, IN_DOCCODE, IN_DOCNO, "
                                     "PARTY_CODE, DOC_STATUS) VALUES ('FRDB01', 3, 0, 'CBPT01', 20, 10, 'APPRV')"));
         },
         Booking_HasApprovedDocumentsText(20)},
        {"cancelled meanwhile",
         [&] { t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'"); },
         ledger::notCancelledText("CBPT01", 20)},
        {"no locking lead status", [&] { t.exec("UPDATE M_TBL_LEADSTATUS SET LEAD_LOCK = 'N'"); },
         Booking_NoLockingStatusText()},
        {"the lead update fails", [&] { t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'"); },
         "LEAD NO : 100 WAS NOT FOUND, NOTHING WAS CANCELLED ...."},
    };
    for (const auto &c : cases) {
        // Undoes the earlier cases: their documents, the cancelled status and the cleared lock
        // flag.
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('ANCP01', 'FRDB01')");
        t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'APPRV' WHERE DOC_CODE = 'CBPT01'");
        t.exec("UPDATE M_TBL_LEADSTATUS SET LEAD_LOCK = 'Y' WHERE LEADSTATUS_CODE = 7");
        const BookingToCancel b = shown();
        c.meanwhile();
        // Taken after the change, because one case sets the status to CNCL itself. The test is
        // that the refused call changes nothing further.
        const QString before = status();
        const Outcome refused = Booking_Cancel(t.db(), b, "WRONG", "ANITA");
        EXPECT_FALSE(refused.ok) << c.what;
        EXPECT_EQ(refused.error, c.message) << c.what;
        EXPECT_EQ(status(), before) << c.what;
        EXPECT_TRUE(booking(20, "CNCL_BY").isNull()) << c.what;
    }
}

TEST_F(BookingCancelTest, ASecondCancellationIsRefusedAndStampsNothing)
{
    // Read once and used for both calls, so the second one works from a copy that still shows the
    // booking as not cancelled.
    const BookingToCancel b = shown();
    ASSERT_TRUE(Booking_Cancel(t.db(), b, "FIRST", "ANITA").ok);
    // The first cancellation left the lead on 6. Putting it back to 7 makes a second step back
    // show up as 6.
    t.exec("UPDATE M_TBL_TRANSACTION SET LEADSTATUS_CODE = 7 WHERE DOC_CODE = 'BLFC01'");
    const Outcome twice = Booking_Cancel(t.db(), b, "SECOND", "RAJ");
    EXPECT_FALSE(twice.ok);
    EXPECT_EQ(booking(20, "REASON_CNCL").toString(), "FIRST");
    EXPECT_EQ(lead(100, "LEADSTATUS_CODE").toLongLong(), 7) << "the lead is not stepped back twice";

    // Checks before anything is asked of the database.
    EXPECT_EQ(Booking_Cancel(t.db(), BookingToCancel{}, "X", "ANITA").error, kCancelPickFirstText);
    const BookingToCancel other = shown();
    // This booking is already cancelled, yet the message is about the blank reason, so the reason
    // is checked before the status.
    EXPECT_EQ(Booking_Cancel(t.db(), other, "   ", "ANITA").error, kCancelReasonText);
    EXPECT_FALSE(Booking_Cancel(t.db(), other, QString(101, 'A'), "ANITA").ok);
}

} // namespace
