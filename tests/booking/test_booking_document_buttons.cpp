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

// A saved booking waits for its accounts status: its buttons say which
// status is missing and where it is set, as do their locks, until the status
// form has set the flags; a flag the status closes says nothing of the kind.
TEST_F(BookingDocumentButtonsTest, AButtonWaitingForTheAccountsStatusSaysWhereItIsSet)
{
    open();
    showAll();
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17);
    const QString text = Booking_StatusMissingText();
    EXPECT_TRUE(text.startsWith("BOOKING ACCOUNTS STATUS NOT SET ....")) << text.toStdString();
    EXPECT_TRUE(text.contains("QUERIES > UN-MATCH CBPT QUOTATION ANCP")) << text.toStdString();
    EXPECT_TRUE(text.contains("MASTER > CBPT STATUS - ACCOUNTS")) << text.toStdString();
    const QList<QPair<const char *, const char *>> buttons = {{"Cmd_AddFR", "lbl_LckMR"},
                                                              {"Cmd_AddHotel", "lbl_LckANCP01"},
                                                              {"Cmd_AddVehcile", "lbl_LckANCP02"},
                                                              {"Cmd_AddOthrChrg", "lbl_LckANCP03"},
                                                              {"Cmd_AddFTCR", "lbl_LckPAYMENT"}};
    for (const auto &[name, lock] : buttons) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
        EXPECT_EQ(button(name)->toolTip(), text) << name;
        EXPECT_EQ(label(lock), kStatusMissingLock) << lock;
        EXPECT_EQ(child<QLabel>(form.get(), lock)->toolTip(), text) << lock;
    }

    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_MONEYRCPT = 'N', LCK_ANCP01 = 'N', LCK_ANCP02 = 'N', LCK_ANCP03 = 'N', "
           "LCK_PAYMENT = 'Y' WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(number);
    for (const auto &[name, lock] : buttons) {
        // A button the status closed says so instead.
        EXPECT_EQ(button(name)->toolTip(),
                  button(name)->isEnabled() ? QString() : QString("Closed by the booking's accounts status"))
            << name;
        EXPECT_TRUE(child<QLabel>(form.get(), lock)->toolTip().isEmpty()) << lock;
    }
    EXPECT_EQ(label("lbl_LckPAYMENT"), " Y");
    EXPECT_FALSE(button("Cmd_AddFTCR")->isEnabled());
    EXPECT_TRUE(button("Cmd_AddFR")->isEnabled());

    // The sales desk's one document button says the same.
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_MONEYRCPT = NULL WHERE DOC_CODE = 'CBPT01'");
    openSales()->Show_Record(number);
    EXPECT_FALSE(button("Cmd_AddFR")->isEnabled());
    EXPECT_EQ(button("Cmd_AddFR")->toolTip(), text);
    EXPECT_EQ(label("lbl_LckMR"), kStatusMissingLock);
}

} // namespace
