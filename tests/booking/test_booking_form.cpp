/*
 * Runs the booking form from look-up to save, re-display and clearing, and checks widgets,
 * messages and stored rows together. Most tests open the form, fill the party, lead and quotation,
 * and then save or change a row behind the form's back. Tool button 2 is New and 3 is Save. The
 * form does not notice changes made in the database by itself, so a test looks the number up or
 * shows the record again wherever the new values should appear. Labels carry one leading space
 * before their value, and edit boxes do not.
 */
#include "booking_form_fixture.h"
#include "support/refused_rows.h"
#include <QDialog>
#include <QPlainTextEdit>

namespace {

using BookingFormTest = BookingFormFixture;

// The first six are filled from the quotation's header and the Qt six belong to the quotation's
// lines, so a quotation without lines fills only the first six. All twelve go back to zero
// together.
const char *const kQuotationLabels[] = {"lbl_Amount",       "lbl_CommPer",     "lbl_CommAmt",   "lbl_TaxPer",
                                        "lbl_TaxAmt",       "lbl_GrandTotal",  "lbl_QtTotlAmount", "lbl_QtCommPer",
                                        "lbl_QtCommAmt",    "lbl_QtTaxPer",    "lbl_QtTaxAmt",  "lbl_QtGrandTotal"};

TEST_F(BookingFormTest, SavedFromAQuotationThenNewGivesTheBlankForm)
{
    open();
    EXPECT_EQ(form->objectName(), "frm_CBPT01");
    EXPECT_EQ(form->windowTitle(), "CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )");
    showAll();
    box("txt_TouristPan")->setText("ABCDE1234F");
    // The counter stands at 16 before the first save, so the booking gets number 17.
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.texts().last(), "UPDATION OF CUSTOMER BOOKING SUCCESSFULLY DONE ...");

    // Shown again from the stored row: approved, header locked, tourist boxes open.
    EXPECT_EQ(label("lbl_Status"), " APPRV");
    EXPECT_TRUE(label("lbl_CreatedOnBy").startsWith(" ANITA - "));
    // An empty name and an empty date still leave the separator: a space, nothing, \" - \",
    // nothing.
    EXPECT_EQ(label("lbl_CNCLOnBy"), "  - ");
    EXPECT_EQ(label("lbl_LckCBPT"), " N");
    EXPECT_EQ(label("lbl_LckMR"), kStatusMissingLock) << "the booking-status form has not set the flags yet";
    EXPECT_EQ(box("txt_TouristPan")->text(), "ABCDE1234F");
    EXPECT_EQ(label("lbl_GrandTotal"), " 45000.00");
    EXPECT_TRUE(box("txt_BillPartyCode")->isReadOnly());
    EXPECT_TRUE(box("txt_QuotationNO")->isReadOnly());
    EXPECT_FALSE(widget("txt_DocDate")->isEnabled());
    EXPECT_FALSE(box("txt_TouristName")->isReadOnly());
    EXPECT_FALSE(button("Cmd_SrcLeadNO")->isEnabled());
    EXPECT_TRUE(toolButton(3)->isEnabled());
    // The document buttons stay closed because their lock flags have not been set yet, although
    // the booking itself is approved and open.
    for (const char *document : {"Cmd_AddFR", "Cmd_AddHotel", "Cmd_AddVehcile", "Cmd_AddOthrChrg", "Cmd_AddFTCR"})
        EXPECT_FALSE(button(document)->isEnabled()) << document;
    EXPECT_EQ(form->identity().docNo, 17);
    EXPECT_EQ(form->identity().quotationNo, 40);
    EXPECT_EQ(form->identity().startDate, QDate(2023, 12, 20));

    // New has to undo everything a shown booking leaves behind: values, read-only boxes, the
    // disabled date, locks and grids. A widget missed here would carry data of booking 17 into the
    // next one.
    press(form.get(), 2);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_EQ(label("lbl_DocCode"), " CBPT01");
    EXPECT_EQ(child<QDateEdit>(form.get(), "txt_DocDate")->date(), QDate::currentDate());
    EXPECT_TRUE(widget("txt_DocDate")->isEnabled());
    for (const char *name : {"txt_FileNO", "txt_BillPartyCode", "txt_LeadNO", "txt_QuotationNO", "txt_TouristName",
                             "txt_TouristPan", "txt_BookBy"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_FALSE(box("txt_BillPartyCode")->isReadOnly());
    for (const char *name : {"lbl_Status", "lbl_CreatedOnBy", "lbl_BillPartyName", "lbl_LeadDate", "lbl_ItineraryName",
                             "lbl_MrkUpOn", "lbl_QtMrkUp", "lbl_LckUpdByOn"})
        EXPECT_TRUE(label(name).isEmpty()) << name;
    for (const char *name : kQuotationLabels)
        EXPECT_EQ(label(name), " 0.00") << name;
    for (const char *name : {"lbl_LckCBPT", "lbl_LckMR", "lbl_LckANCP01", "lbl_LckANCP02", "lbl_LckANCP03", "lbl_LckPAYMENT"})
        EXPECT_EQ(label(name), " N") << name;
    EXPECT_EQ(label("lbl_Balance"), "BALANCE AMOUNT : 0.00");
    EXPECT_EQ(label("lbl_TotlFTCR"), "TOTAL AMOUNT : 0.00");
    EXPECT_EQ(label("lbl_HotelANCP_Summ"), " 0.00");
    // Each grid is checked for its column count, and its two rows are the heading and one blank
    // row.
    const struct {
        const char *grid;
        int columns;
    } layouts[] = {{"GridHotel", 24},     {"GridVeh", 10},         {"GridOthrChrg", 10},     {"GridSumm", 4},
                   {"FRGrid", 12},        {"GridANCPHotel", 37},   {"GridANCPVeh", 12},      {"GridANCPOthrchrg", 12},
                   {"GridOutstanding", 7}, {"FTGrid", 13},         {"RFGrid", 13},           {"GridFAAN", 7},
                   {"GridOutstanding_Summ", 4}};
    for (const auto &l : layouts) {
        EXPECT_EQ(grid(l.grid)->columnCount(), l.columns) << l.grid;
        EXPECT_EQ(grid(l.grid)->rowCount(), 2) << l.grid;
    }
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 9), "0.00");
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 10), "0");
    EXPECT_EQ(grid("GridHotel")->textMatrix(0, 21), "TOTAL AMOUNT");
    EXPECT_FALSE(toolButton(5)->isEnabled());
}

TEST_F(BookingFormTest, KeysAndBoxes)
{
    open();
    // Number boxes take digits, "-" and backspace only.
    typeInto(box("txt_LeadNO"), "1a0-0");
    // The letter is dropped while typing, but a \"-\" is taken in any position, so the box can
    // hold text that is not a number.
    EXPECT_EQ(box("txt_LeadNO")->text(), "10-0");
    // Enter in a tourist box or the file number stays there and looks nothing up.
    box("txt_TouristName")->setFocus();
    QTest::keyClick(box("txt_TouristName"), Qt::Key_Return);
    EXPECT_TRUE(box("txt_TouristName")->hasFocus());
    // F3 with nothing looked up refuses; F5 on a new booking does nothing.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(messages.shown.isEmpty());
    // The party code is the first entry the save misses on an empty form, so its message comes and
    // the focus moves to its box.
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE ENTER BILL TO PARTY CODE ....");
    EXPECT_TRUE(box("txt_BillPartyCode")->hasFocus());
    // Both the booking search and the quotation search are offered.
    EXPECT_TRUE(toolButton(4)->isEnabled());
    EXPECT_TRUE(button("Cmd_SrcQNO")->isEnabled());
    EXPECT_TRUE(button("Cmd_SrcBillPartyCode")->isEnabled());
    // Esc closes at once, entries not saved and all.
    typeInto(box("txt_TouristName"), "UNSAVED");
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BookingFormTest, LookUpsFillTheHeader)
{
    open();
    enter("txt_BillPartyCode", "10");
    EXPECT_EQ(label("lbl_BillPartyName"), " SUNRISE TRAVELS");
    EXPECT_EQ(label("lbl_StateName"), " KERALA");
    EXPECT_EQ(label("lbl_StateCode"), " 32");
    // A party whose state row is missing shows nothing, without a message.
    enter("txt_BillPartyCode", "11");
    // The name of party 10 was on display, so an empty label proves that a failed look-up clears
    // the earlier result.
    EXPECT_TRUE(label("lbl_BillPartyName").isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());

    // The lead's file number fills an empty box and never replaces one there.
    enter("txt_LeadNO", "100");
    EXPECT_EQ(label("lbl_LeadFileNO"), " F-9");
    EXPECT_EQ(box("txt_FileNO")->text(), "F-9");
    EXPECT_EQ(label("lbl_Consultant"), " ASHA");
    EXPECT_EQ(label("lbl_PartyType"), " B2B");
    // The box holds a value of its own when the same lead is looked up a second time, which must
    // leave it alone.
    box("txt_FileNO")->setText("OWN-1");
    enter("txt_LeadNO", "100");
    EXPECT_EQ(box("txt_FileNO")->text(), "OWN-1");

    // The lead is entered first because the quotation is searched for within the lead in its box.
    enter("txt_QuotationNO", "40");
    EXPECT_EQ(label("lbl_ItineraryName"), " KERALA DELIGHT");
    EXPECT_EQ(label("lbl_Duration"), " 3 N / 4 D");
    EXPECT_EQ(label("lbl_NoOfAdults"), " 2");
    EXPECT_EQ(label("lbl_Amount"), " 1250.00");
    // Percentages are shown without trailing zeros, as 12.5 and 18, while amounts have two
    // decimals.
    EXPECT_EQ(label("lbl_CommPer"), " 12.5");
    EXPECT_EQ(label("lbl_TaxPer"), " 18");
    EXPECT_EQ(label("lbl_GrandTotal"), " 45000.00");
    EXPECT_EQ(label("lbl_StrtDate"), " " + QLocale::system().toString(QDate(2023, 12, 20), QLocale::ShortFormat));
    EXPECT_EQ(box("txt_TouristName")->text(), "RAVI KUMAR");
    EXPECT_EQ(box("txt_BookBy")->text(), "MANOJ");
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The quotation search answers the booking form: the picked number goes into
// the quotation box and the form looks it up with the lead in its lead box.
TEST_F(BookingFormTest, TheQuotationSearchHandsItsPickToTheBooking)
{
    open();
    enter("txt_LeadNO", "100");
    // The ASSERT inside this lambda leaves only the lambda, not the test. If no row carries the
    // number, no pick is sent, and the check that the search has closed fails.
    const auto pick = [this](const QString &number) {
        button("Cmd_SrcQNO")->click();
        auto *search = topLevel<QDialog>("frm_SearchQuotation");
        ASSERT_NE(search, nullptr);
        // Both ends of the range are set to the same day, so the quotations picked must be found
        // on 1 December 2023.
        for (const char *date : {"txt_FrmDate", "txt_ToDate"})
            child<QDateEdit>(search, date)->setDate(QDate(2023, 12, 1));
        child<QPushButton>(search, "Cmd_Show")->click();
        auto *list = child<VbGrid>(search, "Grid1");
        for (int row = 1; row < list->rowCount(); ++row)
            if (list->textMatrix(row, 3) == number)
                emit list->rowPicked(row);
        EXPECT_FALSE(search->isVisible());
    };

    // Quotation 41 belongs to lead 102, not to the lead in the box.
    pick("41");
    EXPECT_EQ(box("txt_QuotationNO")->text(), "41");
    EXPECT_EQ(messages.last(), "UNABLE TO FIND QUOTATION FOR LEAD : 100");
    EXPECT_TRUE(label("lbl_ItineraryName").isEmpty());

    // Emptied so that the last check proves the second pick gave no message; the refusal of 41
    // would otherwise still be in the list.
    messages.shown.clear();
    pick("40");
    EXPECT_EQ(box("txt_QuotationNO")->text(), "40");
    EXPECT_EQ(label("lbl_ItineraryName"), " KERALA DELIGHT");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(BookingFormTest, ARefusedQuotationEmptiesEveryFigureAndGrid)
{
    // The vehicle line gives quotation 40 something in its grid and figures, which the refusal has
    // to clear. Quotation 43 belongs to the same lead, so it is refused for booking 9 and not for
    // its lead.
    booking_test::addLine(t, 40, 1, "VEHICLE", "2023-12-20", "3000");
    booking_test::addQuotation(t, 43, 100, "2000");
    booking_test::addBooking(t, 9, 43, "APPRV");
    open();
    showAll();
    ASSERT_EQ(grid("GridVeh")->rowCount(), 3);
    ASSERT_EQ(label("lbl_QtGrandTotal"), " 45000.00");

    enter("txt_QuotationNO", "43");
    EXPECT_EQ(messages.last(), " QUOTATION NO : 43\r\n CBPT NO : 9\r\n ALREADY GENERATED, UNABLE TO PROCEED ....");
    for (const char *name : kQuotationLabels)
        EXPECT_EQ(label(name), " 0.00") << name;
    EXPECT_TRUE(label("lbl_MrkUpOn").isEmpty());
    EXPECT_TRUE(box("txt_TouristName")->text().isEmpty());
    EXPECT_EQ(grid("GridVeh")->rowCount(), 2);
    EXPECT_EQ(grid("GridSumm")->textMatrix(1, 2), "");
    // The refused number stays in the box for correction, but the form's identity no longer holds
    // a quotation. The save goes by what was looked up, not by the text in the box, and so
    // refuses.
    EXPECT_EQ(box("txt_QuotationNO")->text(), "43");
    EXPECT_FALSE(form->identity().quotationNo);

    // The save refuses what is no longer shown.
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE ENTER QUOTATION NO PROPERLY .....");

    // A quotation of another lead is not found; the focus goes to its box.
    enter("txt_QuotationNO", "41");
    EXPECT_EQ(messages.last(), "UNABLE TO FIND QUOTATION FOR LEAD : 100");
    EXPECT_TRUE(box("txt_QuotationNO")->hasFocus());
}

// Six lines of three kinds check the order, the row heights and the sums of the grids. The dates,
// remarks and meal plan differ on purpose, so that each expectation below depends on one of them.
TEST_F(BookingFormTest, QuotationLinesAndTheirSummary)
{
    const QString longRemarks = "PICK UP FROM THE AIRPORT AT NOON, DROP AT THE HOTEL, THEN A CITY TOUR WITH A GUIDE "
                                "WHO SPEAKS HINDI, AND BACK TO THE HOTEL BEFORE DINNER ON THE FIRST DAY";
    booking_test::addLine(t, 40, 1, "VEHICLE", "2023-12-20", "3000");
    booking_test::addLine(t, 40, 2, "VEHICLE", "2023-12-22", "1500", longRemarks);
    booking_test::addLine(t, 40, 3, "VEHICLE", "2023-12-21", "1500", "   ");
    booking_test::addLine(t, 40, 4, "HOTEL", "2023-12-20", "1000");
    booking_test::addLine(t, 40, 5, "HOTEL", "2023-12-21", "700", {}, /*no meal plan row*/ 2);
    booking_test::addLine(t, 40, 6, "OTHRCHRG", "2023-12-21", "500");
    open();
    showAll();

    VbGrid *vehicles = grid("GridVeh");
    ASSERT_EQ(vehicles->rowCount(), 5) << "three lines and a blank row";
    EXPECT_EQ(vehicles->textMatrix(1, 1), "1");
    EXPECT_EQ(vehicles->textMatrix(1, 2), "2") << "the latest tour date first";
    EXPECT_EQ(vehicles->textMatrix(2, 2), "3");
    EXPECT_EQ(vehicles->textMatrix(3, 2), "1");
    EXPECT_EQ(vehicles->textMatrix(1, 4), "INNOVA");
    EXPECT_EQ(vehicles->textMatrix(1, 6), "1500.00");
    EXPECT_EQ(vehicles->textMatrix(1, 9), "ANITA - " + QLocale::system().toString(QDateTime(QDate(2023, 12, 1), QTime(14, 5)),
                                                                               QLocale::ShortFormat));
    EXPECT_TRUE(vehicles->textMatrix(4, 1).isEmpty());
    // Rows as high as their remarks; blank remarks give the plain height.
    EXPECT_EQ(vehicles->rowHeight(2), 17);
    EXPECT_EQ(vehicles->rowHeight(3), 17);
    const int line = QFontMetrics(vehicles->font()).lineSpacing();
    // The text of about 150 characters cannot fit on one or two lines of a column that is 3500 /
    // 1440, or about 2.4 inches, wide. The height is compared with the font's line spacing because
    // it varies with the font.
    EXPECT_GE(vehicles->rowHeight(1), 3 * line) << "wrapped over several lines in the 3500-twip column";

    // A hotel line whose meal plan has no master row is left out of its grid, not of the summary.
    EXPECT_EQ(grid("GridHotel")->rowCount(), 3);
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 3), "SEA VIEW");
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 6), "DELUXE");
    EXPECT_EQ(grid("GridHotel")->textMatrix(1, 7), "TWIN");
    EXPECT_EQ(grid("GridOthrChrg")->textMatrix(1, 4), "GUIDE");
    VbGrid *summary = grid("GridSumm");
    // Heading, three kinds in alphabetical order and the blank last row.
    ASSERT_EQ(summary->rowCount(), 5);
    EXPECT_EQ(summary->textMatrix(1, 2), "HOTEL");
    // 1000 + 700 = 1700: the line without a meal plan row counts here although its grid leaves it
    // out. The vehicles likewise add up to 3000 + 1500 + 1500 = 6000.
    EXPECT_EQ(summary->textMatrix(1, 3), "1700.00");
    EXPECT_EQ(summary->textMatrix(2, 2), "OTHRCHRG");
    EXPECT_EQ(summary->textMatrix(3, 2), "VEHICLE");
    EXPECT_EQ(summary->textMatrix(3, 3), "6000.00");
    EXPECT_EQ(label("lbl_QtCommPer"), " 12.5");
    // The percent sign is shown even with no mark-up value before it, while a quotation without
    // lines leaves this label empty.
    EXPECT_EQ(label("lbl_QtMrkUp"), " %");
}

// Having no lines is not an error: the look-up succeeds and the header's total is shown, while the
// grids and figures that come from lines stay as they were laid out.
TEST_F(BookingFormTest, AQuotationWithoutLinesKeepsTheEmptyGridsAndFigures)
{
    open();
    showAll();
    EXPECT_EQ(grid("GridSumm")->rowCount(), 2);
    EXPECT_EQ(grid("GridSumm")->textMatrix(1, 3), "0.00");
    EXPECT_EQ(label("lbl_QtGrandTotal"), " 0.00");
    EXPECT_TRUE(label("lbl_QtMrkUp").isEmpty());
    EXPECT_EQ(label("lbl_GrandTotal"), " 45000.00") << "the billing tab shows the header's figures";
}

TEST_F(BookingFormTest, SaveAsksFirstAndRefusesAZeroTotal)
{
    open();
    showAll();
    press(form.get(), 3);  // answered No
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(messages.shown[0].text.startsWith(" YOU ARE ABOUT TO PERFORM CUSTOMER BOOKING FOR PACKAGE TOUR ...\r\n"
                                                  " BILL TO PARTY :10\r\n"));
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    // The number is drawn only after the question is answered Yes, so a No leaves no gap in the
    // numbering.
    EXPECT_EQ(counter("CBPT01").toLongLong(), 16);

    // A total of 0.5 is refused like zero, so the check is not an exact comparison with 0. The
    // quotation is entered again because the form still holds the total of 45000 from before the
    // update.
    t.exec("UPDATE M_TBL_QUOTATION SET GRAND_TOTAL = 0.5 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    enter("txt_QuotationNO", "40");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "QUOTATION AMOUNT CANNOT BE ZERO..., PLEASE ENTER QUOTATION NO PROPERLY ....");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_TRUE(box("txt_QuotationNO")->hasFocus());
}

// A save whose row is refused after its number was drawn shows no number and
// hands none to the documents of the booking; the next save stores the
// booking under the number drawn.
TEST_F(BookingFormTest, AFailedSaveShowsNoNumberAndTheRetryStoresUnderTheOneDrawn)
{
    open();
    showAll();
    refuseLedgerRowsOf(t, "CBPT01");
    EXPECT_EQ(saveYes(), 0);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(form->identity().docNo, 0);
    // The counter moved from 16 to 17 although the row was refused, so the drawn number outlives
    // the failed save and the form has to keep it for the retry.
    EXPECT_EQ(counter("CBPT01").toLongLong(), 17);

    acceptLedgerRowsAgain(t);
    EXPECT_EQ(saveYes(), 17);
    EXPECT_EQ(counter("CBPT01").toLongLong(), 17) << "no second number drawn";
    EXPECT_EQ(booking(17, "DOC_STATUS").toString(), "APPRV");
}

// Another workstation booked the quotation after this form showed it.
TEST_F(BookingFormTest, ASecondStationBookingTheSameQuotationIsRefused)
{
    open();
    showAll();
    // The row is added after the look-up has already accepted quotation 40, so only a check made
    // during the save itself can find booking 30.
    booking_test::addBooking(t, 30, 40, "APPRV");
    EXPECT_EQ(saveYes(), 0);
    EXPECT_EQ(messages.last(), " QUOTATION NO : 40\r\n CBPT NO : 30\r\n ALREADY GENERATED, UNABLE TO PROCEED ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01'"), 1);
}

// Two ways of closing a booking are compared: the lock disables the whole tab widget, while a
// cancelled booking keeps its tabs usable for reading and makes the boxes read-only. Save is off
// in both cases.
TEST_F(BookingFormTest, TheBookingLockClosesTheTabsAndACancelledBookingOpensReadOnly)
{
    open();
    showAll();
    const qint64 number = saveYes();
    ASSERT_EQ(number, 17);

    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'Y', LCK_UPDATEBY = 'ACCOUNTS' WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(number);
    EXPECT_FALSE(widget("SSTab1")->isEnabled());
    EXPECT_FALSE(toolButton(3)->isEnabled());
    EXPECT_TRUE(toolButton(2)->isEnabled());
    EXPECT_TRUE(label("lbl_LckUpdByOn").startsWith(" ACCOUNTS - "));
    QTest::keyClick(form.get(), Qt::Key_F3);
    // The message of the earlier save is still the last one, so F3 neither asked nor refused
    // anything.
    EXPECT_EQ(messages.last(), "UPDATION OF CUSTOMER BOOKING SUCCESSFULLY DONE ...") << "F3 did nothing";

    // The lock is opened in the same update, so the closed Save button that follows can come only
    // from the cancelled status.
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_CBPT = 'N', DOC_STATUS = 'CNCL', CNCL_BY = 'BOSS', REMARKS = 'WELL LOOKED AFTER' "
           "WHERE DOC_CODE = 'CBPT01'");
    form->Show_Record(number);
    EXPECT_EQ(label("lbl_Status"), " CNCL");
    EXPECT_TRUE(widget("SSTab1")->isEnabled());
    EXPECT_FALSE(toolButton(3)->isEnabled());
    for (const char *name : {"txt_TouristName", "txt_TouristDrvLicense", "txt_FileNO", "txt_BookBy", "txt_LeadNO"})
        EXPECT_TRUE(box(name)->isReadOnly()) << name;
    EXPECT_TRUE(label("lbl_CNCLOnBy").startsWith(" BOSS - "));
    EXPECT_EQ(child<QPlainTextEdit>(form.get(), "txt_FeedBack")->toPlainText(), "WELL LOOKED AFTER");

    // A number without a booking row: the form is cleared but for the code and number.
    form->Show_Record(55);
    // The number asked for is shown even though no row was found, so the label alone does not
    // prove that a booking exists.
    EXPECT_EQ(label("lbl_DocNO"), " 55");
    EXPECT_EQ(label("lbl_DocCode"), " CBPT01");
    EXPECT_TRUE(box("txt_BillPartyCode")->text().isEmpty());
    EXPECT_TRUE(label("lbl_Status").isEmpty());
    EXPECT_FALSE(toolButton(5)->isEnabled());
}

} // namespace
