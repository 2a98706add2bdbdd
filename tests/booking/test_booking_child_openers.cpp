#include "booking/booking_child_openers.h"
#include "booking_form_fixture.h"

namespace {

using BookingChildOpenersTest = BookingFormFixture;

// Puts a stand-in in place of the hotel note's opener for one test and sets
// the one the start of the program gave back afterwards.
class HotelOpenerStandIn {
public:
    explicit HotelOpenerStandIn(BookingChildOpener standIn) : m_kept(bookingChildOpener(BookingChild::HotelNote))
    {
        bookingChildOpener(BookingChild::HotelNote) = std::move(standIn);
    }
    ~HotelOpenerStandIn() { bookingChildOpener(BookingChild::HotelNote) = m_kept; }

private:
    BookingChildOpener m_kept;
};

// The booking form reaches its documents only through the openers set at
// start: the button hands the opener the booking shown, and a button whose
// opener is not set opens nothing.
TEST_F(BookingChildOpenersTest, TheHotelButtonGoesThroughItsOpenerAndAnUnsetOneOpensNothing)
{
    open();
    showAll();
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17);
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_ANCP01 = 'N' WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(number);
    ASSERT_TRUE(button("Cmd_AddHotel")->isEnabled());

    QList<qint64> asked;
    {
        HotelOpenerStandIn standIn([&asked](AppContext &, BookingHost &host) -> QWidget * {
            asked << host.identity().docNo;
            return nullptr;
        });
        button("Cmd_AddHotel")->click();
    }
    EXPECT_EQ(asked, QList<qint64>{17});

    {
        HotelOpenerStandIn none{BookingChildOpener{}};
        button("Cmd_AddHotel")->click();
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->objectName() == "frm_CBPT01_ANCP01" && w->isVisible());
    }
    EXPECT_TRUE(bookingChildOpener(BookingChild::HotelNote)) << "the start's opener is back";
}

} // namespace
