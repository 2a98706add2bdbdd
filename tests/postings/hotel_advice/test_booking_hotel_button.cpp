/*
 * Checks that the hotel button of a saved booking opens a modal hotel note carrying that booking's
 * numbers. The booking is saved, its row is changed by SQL and the record is shown again before
 * the button is pressed.
 */
#include "booking/booking_form_fixture.h"
#include "postings/hotel_advice/frm_CBPT01_ANCP01.h"

namespace {

using BookingHotelButtonTest = BookingFormFixture;

} // namespace

TEST_F(BookingHotelButtonTest, TheHotelButtonOfAnApprovedBookingOpensTheNoteForThatBooking)
{
    open();
    showAll();
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17);
    EXPECT_FALSE(button("Cmd_AddHotel")->isEnabled()) << "the booking-status form has not opened hotel notes yet";

    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_ANCP01 = 'N' WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(number);
    ASSERT_TRUE(button("Cmd_AddHotel")->isEnabled());
    button("Cmd_AddHotel")->click();
    auto *note = topLevel<frm_CBPT01_ANCP01>("frm_CBPT01_ANCP01");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->isModal());
    EXPECT_EQ(child<QLabel>(note, "lbl_InDocNO")->text(), " 17");
    EXPECT_EQ(child<QLabel>(note, "lbl_QuotNO")->text(), " 40");
    note->close();
    // Closing leaves the deletion as a posted event; it is delivered here, so the look-up below
    // finds no form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(topLevel<frm_CBPT01_ANCP01>("frm_CBPT01_ANCP01"), nullptr);
    EXPECT_FALSE(button("Cmd_AddVehcile")->isEnabled()) << "the other documents come with other work";
}
