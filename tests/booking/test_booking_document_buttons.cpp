#include "booking_form_fixture.h"

namespace {

using BookingDocumentButtonsTest = BookingFormFixture;

// The booking's receipt, payment, vehicle and other-charge buttons open their
// documents for the booking on display, each while its lock flag is open.
TEST_F(BookingDocumentButtonsTest, EachButtonOpensItsDocumentForTheBookingShown)
{
    open();
    showAll();
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17);
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_MONEYRCPT = 'N', LCK_ANCP01 = 'N', LCK_ANCP02 = 'N', LCK_ANCP03 = 'N', "
           "LCK_PAYMENT = 'Y' WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(number);
    EXPECT_FALSE(button("Cmd_AddFTCR")->isEnabled()) << "its lock is closed";
    EXPECT_TRUE(button("Cmd_AddHotel")->isEnabled()) << "its lock is open";

    const QList<QPair<const char *, const char *>> documents = {{"Cmd_AddFR", "frm_CBPT01_FRDB"},
                                                                {"Cmd_AddVehcile", "frm_CBPT01_ANCP02"},
                                                                {"Cmd_AddOthrChrg", "frm_CBPT01_ANCP03"}};
    for (const auto &[name, formName] : documents) {
        ASSERT_TRUE(button(name)->isEnabled()) << name;
        button(name)->click();
        QWidget *document = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == formName && w->isVisible())
                document = w;
        ASSERT_NE(document, nullptr) << formName;
        EXPECT_EQ(child<QLabel>(document, "lbl_InDocNO")->text(), " 17") << formName;
        document->close();
        QApplication::processEvents();
    }
}

} // namespace
