/*
 * Drives the cancel form through its widgets as a user would: a booking number is typed and looked
 * up, a reason is entered, the question is answered, and the stored booking and its lead are read
 * back. Booking 20 has no documents and can be cancelled, while booking 21 has one that blocks it.
 * The answers have to be set before each click that asks.
 */
#include "booking/accounts_test_data.h"
#include "booking/frm_CNCL_CBPT01.h"
#include "booking_form_fixture.h"

namespace {

class BookingCancelFormTest : public BookingFormFixture {
protected:
    BookingCancelFormTest()
    {
        // Every locked lead status now has code 7, so the 6 expected after the cancellation cannot
        // be the code of a locked one.
        t.exec("UPDATE M_TBL_LEADSTATUS SET LEADSTATUS_CODE = 7 WHERE LEAD_LOCK = 'Y'");
        accounts_test::addBooking(t, {20, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-9"});
        accounts_test::addBooking(t, {21, "2023-12-06 00:00:00", "2023-12-20 00:00:00", "F-10"});
        accounts_test::addPosting(t, {"ANCP01", 1, 21, 10, "0", "500", "500"});
        // A document that is itself cancelled is not listed: booking 21 shows only its ANCP01 row.
        accounts_test::addPosting(t, {"ANCP02", 1, 21, 10, "0", "90", "90", "CNCL"});
        cancel = std::make_unique<frm_CNCL_CBPT01>(context);
        showActive(cancel.get());
    }
    QString shown(const char *name) { return child<QLabel>(cancel.get(), name)->text(); }
    QLineEdit *field(const char *name) { return child<QLineEdit>(cancel.get(), name); }
    QPushButton *cancelButton() { return child<QPushButton>(cancel.get(), "Cmd_CNCL"); }
    VbGrid *documents() { return child<VbGrid>(cancel.get(), "Grid1"); }
    // Return does the look-up, and a later edit of the number clears the result, so the number has
    // to be entered this way again after any edit.
    void showBooking(const QString &number)
    {
        typeInto(field("txt_CBPTNo"), number);
        QTest::keyClick(field("txt_CBPTNo"), Qt::Key_Return);
    }

    // As a member of the derived class, the form is destroyed before anything the fixture base
    // holds, including what it was given through context.
    std::unique_ptr<frm_CNCL_CBPT01> cancel;
};

TEST_F(BookingCancelFormTest, OpensEmptyAndRefusesWithoutABooking)
{
    EXPECT_EQ(shown("lbl_DocCode"), " CBPT01");
    EXPECT_EQ(shown("lbl_GrandTotal"), " 0.00");
    EXPECT_EQ(documents()->rowCount(), 2);
    EXPECT_EQ(documents()->textMatrix(1, 4), "0.00");
    EXPECT_TRUE(cancelButton()->isEnabled());
    cancelButton()->click();
    EXPECT_EQ(messages.last(), kCancelPickFirstText);
    EXPECT_TRUE(field("txt_CBPTNo")->hasFocus());
}

TEST_F(BookingCancelFormTest, ABookingWithAnApprovedDocumentCannotBeCancelled)
{
    showBooking("21");
    EXPECT_EQ(shown("lbl_BillPartyName"), " SUNRISE TRAVELS");
    // Heading, the one live document and the blank last row.
    ASSERT_EQ(documents()->rowCount(), 3);
    EXPECT_EQ(documents()->textMatrix(1, 2), "ANCP01");
    EXPECT_EQ(documents()->textMatrix(1, 4), "500.00");
    EXPECT_FALSE(cancelButton()->isEnabled());
}

TEST_F(BookingCancelFormTest, CancelsTheBookingShown)
{
    showBooking("20");
    EXPECT_EQ(shown("lbl_Status"), " APPRV");
    EXPECT_EQ(shown("lbl_ItineraryName"), " KERALA DELIGHT");
    EXPECT_EQ(shown("lbl_GrandTotal"), " 100.00");
    EXPECT_TRUE(cancelButton()->isEnabled());

    // Editing the number clears what was shown: nothing is cancelled for it.
    QTest::keyClick(field("txt_CBPTNo"), Qt::Key_1);
    EXPECT_TRUE(shown("lbl_BillPartyName").isEmpty());
    cancelButton()->click();
    EXPECT_EQ(messages.last(), kCancelPickFirstText);

    showBooking("20");
    cancelButton()->click();
    EXPECT_EQ(messages.last(), kCancelReasonText);
    EXPECT_TRUE(field("txt_Reason")->hasFocus());

    typeInto(field("txt_Reason"), "plans changed");
    EXPECT_EQ(field("txt_Reason")->text(), "PLANS CHANGED");
    // Answering No must leave the stored status alone, and the reason stays in its box for the
    // second attempt.
    messages.answers = {MsgAnswer::No};
    cancelButton()->click();
    EXPECT_EQ(booking(20, "DOC_STATUS").toString(), "APPRV");
    EXPECT_TRUE(messages.last().startsWith(" YOU ARE ABOUT TO CANCEL CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 ) ..."));

    messages.answers = {MsgAnswer::Yes};
    cancelButton()->click();
    EXPECT_EQ(messages.last(), kCancelledText);
    EXPECT_EQ(booking(20, "DOC_STATUS").toString(), "CNCL");
    EXPECT_EQ(booking(20, "REASON_CNCL").toString(), "PLANS CHANGED");
    // Cancelling reaches beyond the booking and also changes the status on the row of lead 100.
    EXPECT_EQ(t.scalar("SELECT LEADSTATUS_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100")
                  .toLongLong(),
              6);
    EXPECT_EQ(shown("lbl_Status"), " CNCL");
    EXPECT_TRUE(shown("lbl_CnclByOn").startsWith(" ANITA - "));
    // The reason is stored as typed but shown with a leading space, as the form then displays the
    // stored booking again.
    EXPECT_EQ(field("txt_Reason")->text(), " PLANS CHANGED");
    EXPECT_FALSE(cancelButton()->isEnabled());

    QTest::keyClick(field("txt_Reason"), Qt::Key_Escape);
    EXPECT_FALSE(cancel->isVisible());
}

} // namespace
