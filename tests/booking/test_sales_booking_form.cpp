/*
 * Drives the sales desk's booking form through its widgets, then reads the booking, quotation and
 * lead rows back by SQL, so that what is shown and what is stored are checked apart. The tests
 * work from lead 100 and quotation 40. They rest on order: rows are changed behind the form, the
 * booking is shown or refreshed, and then labels, messages and rows are compared. The last test
 * also opens the operations desk's form, as both desks book from the same quotation.
 */
#include "booking/booking_refresh.h"
#include "booking_form_fixture.h"

namespace {

using SalesBookingFormTest = BookingFormFixture;

// A column name cannot be a bound value, so it is put into the SQL text: pass only a literal name.
// The key is fixed to quotation 40.
QVariant quotationValue(const TestDatabase &t, const char *column)
{
    return t.scalar(QString("SELECT %1 FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40").arg(column));
}

// Leads and bookings share M_TBL_TRANSACTION and are told apart by DOC_CODE, so BLFC01 belongs in
// the key beside the number.
QVariant leadValue(const TestDatabase &t, const char *column)
{
    return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100").arg(column));
}

TEST_F(SalesBookingFormTest, OpensBlankWithTheSalesDesksShareOfTheBooking)
{
    openSales();
    EXPECT_EQ(form->objectName(), "frm_CBPT_SALES");
    EXPECT_EQ(form->windowTitle(), "CUSTOMER BOOKED FOR PACKAGE ( CBPT01 ) - SALES");
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_EQ(label("lbl_LckMR"), " N");
    EXPECT_EQ(label("lbl_Balance"), "BALANCE AMOUNT : 0.00");
    EXPECT_FALSE(widget("txt_DocDate")->isEnabled()) << "the sales desk never types the date";
    EXPECT_TRUE(toolButton(3)->isEnabled());
    EXPECT_FALSE(toolButton(5)->isEnabled());
    EXPECT_FALSE(button("Cmd_AddFR")->isEnabled());
    EXPECT_EQ(child<QTabWidget>(form.get(), "SSTab2")->count(), 3);
    EXPECT_EQ(child<QTabWidget>(form.get(), "SSTab2")->currentIndex(), 1);
    // Looked up by object name, so these must not exist on this form at all; a hidden or disabled
    // widget would still be found.
    for (const char *operationsOnly : {"FTGrid", "RFGrid", "GridOutstanding", "Cmd_AddFTRF", "Cmd_AddHotel"})
        EXPECT_EQ(form->findChild<QWidget *>(operationsOnly), nullptr) << operationsOnly;
    // Where a newcomer looks for the advice notes, the form says where they are made.
    const QString where = "The hotel and vehicle advice notes are entered on the operations desk's form, "
                          "TRANSACTION > CUSTOMER BOOKED FOR PACKAGED TOUR ( CBPT01 ) - OPS, with its Hotel and "
                          "Vehicle buttons.";
    EXPECT_EQ(button("Cmd_HotelVoucher")->toolTip(), "The letter to the hotel. " + where);
    auto *tabs = child<QTabWidget>(form.get(), "SSTab2");
    EXPECT_EQ(tabs->tabText(2), "LIST OF &ANCP");
    EXPECT_EQ(tabs->tabToolTip(2), "The booking's advice notes, listed. " + where);
    // The quotation's grids carry no remarks.
    EXPECT_EQ(grid("GridHotel")->columnCount(), 23);
    EXPECT_EQ(grid("GridVeh")->columnCount(), 9);
    EXPECT_EQ(grid("GridOthrChrg")->columnCount(), 9);
    EXPECT_EQ(grid("GridHotel")->textMatrix(0, 4), "PLACE NAME");
}

TEST_F(SalesBookingFormTest, SavedShownAgainAndRefreshedAsTheFormShowsIt)
{
    booking_test::addLine(t, 40, 1, "HOTEL", "2023-12-20", "1000", "LONG REMARKS");
    openSales();
    showAll();
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 3), "SEA VIEW");
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 4), "COCHIN") << "no remarks column";
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17);
    EXPECT_EQ(booking(number, "GRAND_TOTAL").toDouble(), 45000);
    // Saving also marks two other rows: the quotation takes the booking's number and the lead
    // moves to status 5.
    EXPECT_EQ(quotationValue(t, "CBPT_NO").toLongLong(), 17);
    EXPECT_EQ(leadValue(t, "LEADSTATUS_CODE").toLongLong(), 5);
    EXPECT_EQ(booking(number, "FILENO").toString(), "F-9");

    // Shown again by number, as the booking search does.
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_MONEYRCPT = 'N', FILENO = 'OWN-FILE' WHERE DOC_CODE = 'CBPT01'");
    // Saving left the status at 5. Set to 1 here, it shows below whether the refresh writes it, as
    // a second 5 would go unnoticed.
    t.exec("UPDATE M_TBL_TRANSACTION SET LEADSTATUS_CODE = 1 WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100");
    form->Show_Record(number);
    EXPECT_EQ(label("lbl_Status"), " APPRV");
    EXPECT_TRUE(button("Cmd_AddFR")->isEnabled());
    EXPECT_TRUE(box("txt_LeadNO")->isReadOnly());
    EXPECT_FALSE(widget("txt_DocDate")->isEnabled());
    ASSERT_TRUE(toolButton(5)->isEnabled());

    // The refresh writes what the form shows, typed tourist data included,
    // and reads nothing first: a quotation changed since is not taken.
    t.exec("UPDATE M_TBL_QUOTATION SET GRAND_TOTAL = 47000 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    typeInto(box("txt_TouristMob"), "99999");
    typeInto(box("txt_TouristPan"), "PAN77");
    // The booking now holds OWN-FILE and the box FORM-FILE, so the checks can tell which of the
    // two each row ends up with.
    typeInto(box("txt_FileNO"), "FORM-FILE");
    messages.shown.clear();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(booking(number, "TOURIST_MOBNO").toString(), "99999");
    EXPECT_EQ(booking(number, "TOURIST_PAN").toString(), "PAN77");
    EXPECT_EQ(booking(number, "GRAND_TOTAL").toDouble(), 45000);
    EXPECT_EQ(booking(number, "FILENO").toString(), "OWN-FILE") << "the booking's file number stays";
    EXPECT_EQ(booking(number, "DOC_STATUS").toString(), "APPRV");
    EXPECT_EQ(booking(number, "CREATED_BY").toString(), booking(number, "UPDATE_BY").toString());
    EXPECT_EQ(quotationValue(t, "TOURIST_MOBNO").toString(), "99999");
    EXPECT_EQ(leadValue(t, "TOURIST_MOBNO").toString(), "99999");
    EXPECT_EQ(leadValue(t, "FILENO").toString(), "FORM-FILE");
    EXPECT_EQ(leadValue(t, "LEADSTATUS_CODE").toLongLong(), 1) << "the lead's status is left alone";
    // The refresh writes first and then shows the booking afresh: the row keeps the 45000 the form
    // held, while the label takes the quotation's 47000.
    EXPECT_EQ(label("lbl_GrandTotal"), " 47000.00") << "shown again as the quotation now stands";

    // Money Receipt opens the receipt of this booking, captioned for the sales desk.
    button("Cmd_AddFR")->click();
    // The receipt is a window of its own, so it is found by object name among the application's
    // top-level widgets; the ASSERT stops the test before a null pointer is used.
    QWidget *receipt = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "frm_CBPT01_FRDB")
            receipt = w;
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->windowTitle(), "MONEY RECEIPT PACKAGE TOUR ( FRDB01 ) - SALES ");
    EXPECT_EQ(child<QLabel>(receipt, "lbl_InDocNO")->text(), " 17");
    delete receipt;

    // A receipt's row of FRGrid reprints it; the blank row prints nothing.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, TO_BANKID, "
           "PAY_MODEID, BANK_ID, GRAND_TOTAL, DB_AMT, CR_AMT, DOC_STATUS) VALUES ('FRDB01', 8, '2023-12-06 00:00:00', "
           "10, 'CBPT01', 17, 1, 1, 0, 5000, 5000, 0, 'APPRV')");
    // The receipt was inserted behind the form's back, tied to booking 17 by IN_DOCCODE and
    // IN_DOCNO, so the grid has to be loaded again.
    form->Load_FRGrid();
    EXPECT_EQ(grid("FRGrid")->textMatrix(1, 3), "8");
    // Only visible windows count, as a closed preview can still be listed among the top-level
    // widgets.
    const auto previews = [] {
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += w->objectName() == "ReportPreview" && w->isVisible() ? 1 : 0;
        return shown;
    };
    // One receipt fills row 1 and leaves row 2 blank. The blank row goes first, so the count must
    // stay at 0 and then reach 1.
    grid("FRGrid")->setCurrentCell(2, 3);
    QTest::keyClick(grid("FRGrid"), Qt::Key_Return);
    EXPECT_EQ(previews(), 0);
    grid("FRGrid")->setCurrentCell(1, 3);
    QTest::keyClick(grid("FRGrid"), Qt::Key_Return);
    EXPECT_EQ(previews(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "ReportPreview")
            w->close();

    // New clears every grid and the number.
    press(form.get(), 2);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_TRUE(grid("GridHotel")->textMatrix(1, 3).isEmpty());
}

// The quotation is deleted after the booking was added, so there is still a booking to show. Both
// the showing and the refresh must report the loss, and the booking and the lead must keep their
// values.
TEST_F(SalesBookingFormTest, ARefreshWithoutItsQuotationWritesNothing)
{
    booking_test::addBooking(t, 30, 40, "APPRV");
    t.exec("UPDATE M_TBL_TRANSACTION SET TOURIST_NAME = 'KEPT', GRAND_TOTAL = 45000 WHERE DOC_CODE = 'CBPT01'");
    t.exec("DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    openSales();
    form->Show_Record(30);
    EXPECT_EQ(messages.last(), "UNABLE TO FIND QUOTATION FOR LEAD : 100");
    ASSERT_TRUE(toolButton(5)->isEnabled());
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), "UNABLE TO FIND QUOTATION FOR LEAD : 100");
    EXPECT_EQ(booking(30, "TOURIST_NAME").toString(), "KEPT");
    EXPECT_EQ(booking(30, "GRAND_TOTAL").toDouble(), 45000);
    EXPECT_TRUE(booking(30, "UPDATE_BY").isNull());
    EXPECT_EQ(leadValue(t, "TOURIST_NAME").toString(), "LEAD TOURIST");
}

// Booking 30 is tried in two states. A lock disables the whole SSTab1, a cancelled status makes
// the boxes read-only, and in either state the refresh button is pressed and must answer with that
// state's own text.
TEST_F(SalesBookingFormTest, LockedAndCancelledBookingsAreNotRewritten)
{
    booking_test::addBooking(t, 30, 40, "APPRV");
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'Y' WHERE DOC_CODE = 'CBPT01'");
    openSales();
    form->Show_Record(30);
    EXPECT_FALSE(widget("SSTab1")->isEnabled());
    EXPECT_FALSE(toolButton(3)->isEnabled());
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), kRefreshLockedText);
    EXPECT_TRUE(booking(30, "UPDATE_BY").isNull());

    // The lock is taken off in the same statement, so the refusal that follows can only come from
    // the CNCL status.
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'N', DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(30);
    EXPECT_FALSE(toolButton(3)->isEnabled());
    EXPECT_TRUE(box("txt_TouristName")->isReadOnly());
    EXPECT_TRUE(box("txt_QuotationNO")->isReadOnly());
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), kRefreshCancelledText);
    EXPECT_EQ(booking(30, "DOC_STATUS").toString(), "CNCL");
    EXPECT_EQ(quotationValue(t, "CBPT_NO").toLongLong(), 0);
}

// A quotation carries one live booking, whichever desk made it: the second desk is refused with
// the first one's number until that booking is cancelled.
TEST_F(SalesBookingFormTest, AQuotationBookedOnOneDeskIsRefusedOnTheOther)
{
    openSales();
    showAll();
    ASSERT_EQ(saveYes(), 17);

    open();  // the operations desk's form
    showAll();
    EXPECT_EQ(messages.last(), " QUOTATION NO : 40\r\n CBPT NO : 17\r\n ALREADY GENERATED, UNABLE TO PROCEED ....");
    // Label texts start with a blank, as the last check here shows, so the text is trimmed before
    // it is called empty.
    EXPECT_TRUE(label("lbl_ItineraryName").trimmed().isEmpty());

    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'");
    openSales();
    // A quotation box without a whole number loads nothing.
    enter("txt_LeadNO", "100");
    // Were the minus dropped, 4-0 would read as 40 and load the real quotation, so the empty label
    // shows that the text is not read that way.
    enter("txt_QuotationNO", "4-0");
    EXPECT_TRUE(label("lbl_ItineraryName").trimmed().isEmpty());
    EXPECT_EQ(grid("GridSumm")->textMatrix(1, 2), "");
    // Once the booking is cancelled the quotation is free again.
    enter("txt_QuotationNO", "40");
    EXPECT_EQ(label("lbl_ItineraryName"), " KERALA DELIGHT");
}

} // namespace
