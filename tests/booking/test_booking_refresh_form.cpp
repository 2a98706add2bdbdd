#include "booking/booking_refresh.h"
#include "booking_form_fixture.h"

namespace {

using BookingRefreshFormTest = BookingFormFixture;

// F5 on a shown booking rewrites it from its quotation as it now stands and
// shows it again; a booking that may not be refreshed says why.
TEST_F(BookingRefreshFormTest, F5RewritesTheBookingFromItsQuotation)
{
    open();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(messages.shown.isEmpty()) << "nothing to refresh on a new booking";

    showAll();
    const qint64 number = saveYes();
    ASSERT_GT(number, 0);
    EXPECT_TRUE(toolButton(5)->isEnabled());
    t.exec("UPDATE M_TBL_QUOTATION SET GRAND_TOTAL = 47000, TOURIST_NAME = 'NEW NAME' WHERE DOC_CODE = 'QGBL01' AND "
           "DOC_NO = 40");
    // What was typed since the booking was shown is not written.
    typeInto(box("txt_TouristPan"), "TYPED");
    messages.shown.clear();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(label("lbl_GrandTotal"), " 47000.00");
    EXPECT_EQ(box("txt_TouristName")->text(), "NEW NAME");
    EXPECT_EQ(booking(number, "GRAND_TOTAL").toDouble(), 47000);
    EXPECT_EQ(booking(number, "TOURIST_NAME").toString(), "NEW NAME");
    EXPECT_NE(booking(number, "TOURIST_PAN").toString(), "TYPED");

    // A locked booking is shown with the refresh offered, and refused.
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'Y' WHERE DOC_CODE = 'CBPT01'");
    t.exec("UPDATE M_TBL_QUOTATION SET GRAND_TOTAL = 48000 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    form->Show_Record(number);
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), kRefreshLockedText);
    EXPECT_EQ(booking(number, "GRAND_TOTAL").toDouble(), 47000);
}

} // namespace
