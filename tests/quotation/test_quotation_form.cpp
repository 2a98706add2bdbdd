/*
 * Exercises the quotation form from an empty opening to stored totals, driving its widgets and
 * reading both the labels and the database. The usual path is open, chooseLeadAndItinerary, then
 * saveNew, which gives the new number or 0 when nothing was saved. Lines are written straight into
 * the table with addLine, so the form's Load_ methods must run before its grids and totals know of
 * them. Load_GridSummary prices the total of the lines, and Save_Transaction stores what the form
 * then shows without asking. Answers to questions are put in messages.answers before the button is
 * pressed.
 */
#include "app/money.h"
#include "quotation_form_fixture.h"
#include "app/number_text.h"
#include "support/refused_rows.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <functional>

namespace {

using QuotationFormTest = QuotationFormFixture;

// Fixes the state of an untouched form, which later tests expect to return after New.
TEST_F(QuotationFormTest, OpensAsANewQuotation)
{
    open();
    EXPECT_EQ(form->objectName(), "frm_BusinessLeads_Quotation");
    EXPECT_EQ(label("lbl_DocCode"), " QGBL01");
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    // No space stands before this "N", unlike the " N" shown once a quotation has been loaded from
    // the database.
    EXPECT_EQ(label("lbl_LckQuot"), "N");
    EXPECT_EQ(label("lbl_Status"), "");
    EXPECT_EQ(box("txt_Adult")->text(), "0");
    // Pricing at zero, kind "%", the first tax by name with its code.
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_MrkOn")->currentText(), "%");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_TaxName")->currentText(), "GST");
    EXPECT_EQ(label("lbl_TaxCode"), " 1");
    EXPECT_EQ(label("lbl_GrandTotal"), " 0.00");
    EXPECT_EQ(box("txt_CommAmt")->text(), "0.00");
    // Under "%" the percent is typed and the amount worked out from it, so the amount box is
    // closed to typing. Kind "A" reverses the two.
    EXPECT_TRUE(box("txt_CommAmt")->isReadOnly());
    EXPECT_FALSE(box("txt_CommPer")->isReadOnly());
    // A new quotation cannot take lines or be priced; the search is always there.
    EXPECT_FALSE(widget("SSTab2")->isEnabled());
    EXPECT_FALSE(button("Cmd_AddHotel")->isEnabled());
    EXPECT_TRUE(button("Cmd_Src")->isEnabled());
    EXPECT_TRUE(form->findChild<QAction *>("Toolbar1_4")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_5")->isEnabled());
    EXPECT_FALSE(button("Cmd_Mod_Itn")->isEnabled());
    // Empty layouts: hotel grid of 33 columns, zero texts under amounts and counts.
    VbGrid *hotel = grid("GridHotel");
    EXPECT_EQ(hotel->columnCount(), 33);
    EXPECT_EQ(hotel->rowCount(), 2);
    EXPECT_EQ(hotel->textMatrix(0, 30), "TOTAL AMOUNT");
    EXPECT_EQ(hotel->textMatrix(1, 10), "0.00");
    EXPECT_EQ(hotel->textMatrix(1, 11), "0");
    EXPECT_EQ(hotel->textMatrix(1, 5), "");
    EXPECT_EQ(grid("GridVeh")->textMatrix(1, 8), "0.00");
    EXPECT_EQ(grid("Grid_OthrQuotation")->textMatrix(1, 10), "0.00");
    EXPECT_EQ(grid("Grid_Itinerary")->columnCount(), 9);
    EXPECT_EQ(label("lbl_HotelSumm"), " 0.00");
}

TEST_F(QuotationFormTest, OpeningClosesTheBookingForms)
{
    QWidget booking;
    // A plain widget with this object name is enough to be closed. It lives on the stack, so
    // closing it may hide it but must not delete it.
    booking.setObjectName("frm_CBPT01");
    booking.show();
    open();
    EXPECT_FALSE(booking.isVisible());
}

TEST_F(QuotationFormTest, LeadFillsDetailsAndTouristData)
{
    open();
    // Typed before the lead is loaded, to show that the lead's own name wins.
    box("txt_TouristName")->setText("TYPED BY HAND");
    box("txt_LeadCode")->setText("100");
    box("txt_LeadCode")->setFocus();
    // Putting the number in the box loads nothing by itself; Enter starts the look-up.
    QTest::keyClick(box("txt_LeadCode"), Qt::Key_Return);

    EXPECT_EQ(label("lbl_PartyCode"), " 10");
    EXPECT_EQ(label("lbl_PartyType"), " B2B");
    EXPECT_EQ(label("lbl_PartyName"), " SUNRISE TRAVELS");
    EXPECT_EQ(label("lbl_FileNO"), " F-9");
    EXPECT_EQ(label("lbl_ConsName"), " ASHA");
    EXPECT_EQ(label("lbl_LeadStatus"), " OPEN");
    EXPECT_EQ(label("lbl_NoOfPax"), " 2");
    EXPECT_EQ(label("lbl_TourDays"), " 5");
    EXPECT_EQ(label("lbl_StartDt"), " " + shortDate(QDate(2024, 3, 10)));
    // The first seven characters hold the user and the dash; the date and time behind them are
    // left out of the comparison.
    EXPECT_EQ(label("lbl_CreatedByOn").left(7), " OLD - ");
    // This lead was never updated, so user and date are both empty and only the leading space and
    // the dash remain.
    EXPECT_EQ(label("lbl_UpdateByOn"), "  - ");
    // The lead's tourist data replace what was typed; the party's address goes to the previews.
    EXPECT_EQ(box("txt_TouristName")->text(), "RAVI KUMAR");
    EXPECT_EQ(box("txt_BookBy")->text(), "MANOJ");
    EXPECT_EQ(box("txt_Adult")->text(), "2");
    EXPECT_EQ(box("txt_Children")->text(), "1");
    // Five days from 10 March, the first one counted, end on 14 March.
    EXPECT_EQ(child<QDateEdit>(form.get(), "txt_JEndDt")->date(), QDate(2024, 3, 14));
    EXPECT_EQ(box("txt_Email")->text(), "sun@x.in");
    EXPECT_EQ(box("txt_Email2")->text(), "sun@x.in");
    // Enter loads and stays in the box.
    EXPECT_TRUE(box("txt_LeadCode")->hasFocus());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A look-up that fails must not leave the previous lead's data beside a new number, where a save
// could mix the two.
TEST_F(QuotationFormTest, LeadNotFoundClearsEveryTraceOfTheLastOne)
{
    open();
    chooseLeadAndItinerary();
    // A missing consultant row, a number that does not exist and a blank box alike.
    for (const QString &number : {QString("101"), QString("999"), QString("")}) {
        // Each round starts from a fully loaded lead, thanks to the reload at the end of the loop;
        // otherwise the second and third numbers would be tried on a form that is already clear.
        box("txt_LeadCode")->setText(number);
        form->Show_LeadDetails();
        EXPECT_EQ(label("lbl_PartyCode"), "") << number.toStdString();
        EXPECT_EQ(label("lbl_NoOfPax"), " 0");
        EXPECT_EQ(box("txt_Adult")->text(), "0");
        EXPECT_EQ(box("txt_TouristName")->text(), "");
        // Without a lead the date box cannot be blank, so it falls back to today.
        EXPECT_EQ(child<QDateEdit>(form.get(), "txt_JStartDt")->date(), QDate::currentDate());
        EXPECT_EQ(box("txt_Email")->text(), "");
        EXPECT_EQ(box("txt_Email2")->text(), "");
        chooseLeadAndItinerary();
    }
    // The itinerary keeps its labels through the lead's changes.
    EXPECT_EQ(label("lbl_ItineraryName"), " KERALA DELIGHT");
    // An unknown itinerary clears the name and duration without a message; the refusal is left to
    // the save.
    box("txt_ItineraryNO")->setText("77");
    form->Show_ItineraryName();
    EXPECT_EQ(label("lbl_ItineraryName"), "");
    EXPECT_EQ(label("lbl_ItineraryDuration"), "");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(QuotationFormTest, HeaderFieldsFilterKeysAndFillBlankCounts)
{
    open();
    // The key filter of the number box lets digits and the minus sign through and drops the
    // letter.
    typeInto(box("txt_LeadCode"), "1a-2");
    EXPECT_EQ(box("txt_LeadCode")->text(), "1-2");
    typeInto(box("txt_TouristName"), "ravi");
    EXPECT_EQ(box("txt_TouristName")->text(), "RAVI");
    typeInto(box("txt_Adult"), "  ");
    // Moving the focus away is what turns a blank count into "0", so a later save finds a number
    // there.
    box("txt_Ages")->setFocus();
    EXPECT_EQ(box("txt_Adult")->text(), "0");
    // The box itself accepts a negative count. It is the save that refuses it, as the test of the
    // traveller figures shows.
    typeInto(box("txt_Children"), "-2");
    box("txt_Ages")->setFocus();
    EXPECT_EQ(box("txt_Children")->text(), "-2");
}

TEST_F(QuotationFormTest, SaveRefusesWithoutALeadAndWritesNothing)
{
    open();
    box("txt_LeadCode")->setText("100");  // typed, never loaded
    // Button 3 is the save. It relies on the lead that was looked up, and here none was, although
    // 100 is a lead that exists.
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...");
    EXPECT_TRUE(box("txt_LeadCode")->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
}

TEST_F(QuotationFormTest, FirstSaveNumbersCopiesAndShowsTheSavedQuotation)
{
    // The counter holds the last number given out, so 40 makes the next quotation 41.
    setCounter("QGBL01", 40);
    open();
    chooseLeadAndItinerary();
    box("txt_TouristMobNO")->setText("90000");
    // A save whose header is refused after the number was drawn shows no
    // number and opens nothing a stored quotation opens; the next save
    // stores the quotation under it.
    refuseRowsInto(t, "M_TBL_QUOTATION");
    // The header row is refused, so the label goes back to " 0" and the buttons that need a stored
    // quotation stay closed.
    EXPECT_EQ(saveNew(), 0);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_FALSE(button("Cmd_AddHotel")->isEnabled());
    acceptRowsIntoAgain(t, "M_TBL_QUOTATION");
    // The same form is saved again without being filled in anew, which shows that the failure kept
    // the lead and the itinerary.
    const qint64 number = saveNew();

    EXPECT_EQ(number, 41);
    EXPECT_EQ(counter("QGBL01").toLongLong(), 41) << "no second number drawn";
    EXPECT_TRUE(messages.texts().contains(
        " YOU ARE ABOUT TO GENERATE QUOTATION NO ....\r\n LEAD NO : 100\r\n ITINERARY NO : 5\r\n ARE YOU SURE "
        "WANT TO PROCEED (Y/N) ?"));
    EXPECT_TRUE(messages.last().contains(" QUOTATION NO : 41")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 41"), 1);
    // Traveller data typed in the header are written to the lead's own row (BLFC01) as well as
    // used for the quotation.
    EXPECT_EQ(t.scalar("SELECT TOURIST_MOBNO FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100")
                  .toString(),
              "90000");

    // Shown again as saved: lead locked, lines and pricing open.
    EXPECT_EQ(label("lbl_Status"), " QOFE");
    EXPECT_EQ(label("lbl_LckQuot"), " N");
    // Once saved, a quotation stays with its lead: the box is read-only and the search button
    // closed, while the itinerary may still be changed.
    EXPECT_TRUE(box("txt_LeadCode")->isReadOnly());
    EXPECT_FALSE(button("Cmd_Src")->isEnabled());
    EXPECT_FALSE(box("txt_ItineraryNO")->isReadOnly());
    EXPECT_TRUE(widget("SSTab2")->isEnabled());
    EXPECT_TRUE(button("Cmd_AddHotel")->isEnabled());
    EXPECT_TRUE(button("Cmd_PrintHotelVoucher")->isEnabled());
    EXPECT_TRUE(form->findChild<QAction *>("Toolbar1_3")->isEnabled());
    // The quotation's copy of the itinerary, in its grid.
    VbGrid *days = grid("Grid_Itinerary");
    // Four rows are the captions, the two copied days and the blank row at the end.
    EXPECT_EQ(days->rowCount(), 4);
    EXPECT_EQ(days->textMatrix(1, 3), "COCHIN");
    EXPECT_EQ(days->textMatrix(2, 5), "130");
    EXPECT_TRUE(button("Cmd_Mod_Itn")->isEnabled());
    // The lead's quotations, this one included.
    VbGrid *others = grid("Grid_OthrQuotation");
    // Captions, quotation 41 and the blank row: the new quotation appears in its lead's list at
    // once.
    EXPECT_EQ(others->rowCount(), 3);
    EXPECT_EQ(others->textMatrix(1, 3), "41");
    EXPECT_EQ(others->textMatrix(1, 7), "KERALA DELIGHT");

    // New returns to an empty, new quotation.
    press(form.get(), 2);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_FALSE(box("txt_LeadCode")->isReadOnly());
    EXPECT_EQ(grid("Grid_OthrQuotation")->rowCount(), 2);
}

// Follows the amounts from the single lines to the grand total. Hotels give 1000 + 2000.50 + 500 =
// 3500.50, and with 2501.00 for the vehicle and 0.50 for the other charge the total is 6002.00.
TEST_F(QuotationFormTest, GridsListLinesAndTheSummaryPricesTheirTotal)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    addLine(number, 1, "HOTEL", "2024-03-10", 1000);
    addLine(number, 3, "HOTEL", "2024-03-12", 2000.5);
    addLine(number, 4, "HOTEL", "2024-03-11", 500, 9);  // meal plan gone: not listed, still counted
    addLine(number, 2, "VEHICLE", "2024-03-10", 2501);
    addLine(number, 5, "OTHRCHRG", "2024-03-10", 0.5);
    // The percent is typed while the total is still zero, so the summary has to price it when the
    // lines are read.
    typeInto(box("txt_CommPer"), "10");

    form->Load_HotelGrid();
    form->Load_GridVeh();
    form->Load_GridOthrCost();
    form->Load_GridSummary();

    VbGrid *hotel = grid("GridHotel");
    // Of the three hotel lines two are listed; captions and the blank row make it four.
    EXPECT_EQ(hotel->rowCount(), 4);
    EXPECT_EQ(hotel->textMatrix(1, 1), "1");
    EXPECT_EQ(hotel->textMatrix(1, 2), "3");
    EXPECT_EQ(hotel->textMatrix(1, 3), shortDate(QDate(2024, 3, 12)));
    EXPECT_EQ(hotel->textMatrix(2, 2), "1");
    EXPECT_EQ(hotel->textMatrix(1, 7), "DELUXE");
    EXPECT_EQ(hotel->textMatrix(1, 8), "TWIN");
    // The rate times the count in column 11 gives the line's total: 1000.25 x 2 = 2000.50.
    EXPECT_EQ(hotel->textMatrix(1, 10), "1000.25");
    EXPECT_EQ(hotel->textMatrix(1, 11), "2");
    EXPECT_EQ(hotel->textMatrix(1, 30), "2000.50");
    EXPECT_TRUE(hotel->textMatrix(1, 31).startsWith("ANITA - ")) << hotel->textMatrix(1, 31).toStdString();
    EXPECT_EQ(hotel->textMatrix(3, 1), "");
    // The 500 of the line that is not listed is part of this sum, so the label can exceed what the
    // visible rows add up to.
    EXPECT_EQ(label("lbl_HotelSumm"), " 3500.50");

    VbGrid *vehicle = grid("GridVeh");
    EXPECT_EQ(vehicle->rowCount(), 3);
    EXPECT_EQ(vehicle->textMatrix(1, 5), "INNOVA");
    // Again the rate for one of two: 1250.50 x 2 = 2501.00.
    EXPECT_EQ(vehicle->textMatrix(1, 6), "1250.50");
    EXPECT_EQ(vehicle->textMatrix(1, 8), "2501.00");
    EXPECT_EQ(label("lbl_VehSumm"), " 2501.00");
    EXPECT_EQ(grid("GridOthrChrg")->textMatrix(1, 4), "GUIDE");
    EXPECT_EQ(grid("GridOthrChrg")->textMatrix(1, 7), "0.50");

    VbGrid *summary = grid("Grid1");
    // One row for each of the three kinds, in alphabetical order, between the captions and the
    // blank row.
    EXPECT_EQ(summary->rowCount(), 5);
    EXPECT_EQ(summary->textMatrix(1, 2), "HOTEL");
    EXPECT_EQ(summary->textMatrix(2, 2), "OTHRCHRG");
    EXPECT_EQ(summary->textMatrix(3, 2), "VEHICLE");
    EXPECT_EQ(summary->textMatrix(3, 3), "2501.00");
    EXPECT_EQ(label("lbl_TotlAmount"), " 6002.00");
    // Ten percent of 6002.00 is 600.20; the markup is kept in whole units, hence 600.00 and a
    // total of 6602.00.
    EXPECT_EQ(box("txt_CommAmt")->text(), "600.00");
    EXPECT_EQ(label("lbl_TotlAmount2"), " 6602.00");
    EXPECT_EQ(label("lbl_GrandTotal"), " 6602.00");

    // The last line goes: the total and the pricing fall back to zero, so the
    // silent save stores no stale grand total.
    t.exec("DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02'");
    form->Load_HotelGrid();
    // The summary must be read before the silent save. Save_Transaction stores the figures on the
    // form, which would still be the 6602.00 of the deleted lines.
    form->Load_GridSummary();
    form->Save_Transaction();
    EXPECT_EQ(grid("GridHotel")->rowCount(), 2);
    EXPECT_EQ(label("lbl_HotelSumm"), " 0.00");
    EXPECT_EQ(grid("Grid1")->rowCount(), 2);
    EXPECT_EQ(label("lbl_TotlAmount"), " 0.00");
    EXPECT_EQ(label("lbl_GrandTotal"), " 0.00");
    EXPECT_DOUBLE_EQ(
        t.scalar("SELECT GRAND_TOTAL FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?", {number})
            .toDouble(),
        0.0);
}

// Traces one total through markup and tax, then checks when the taxable amount stops following it.
TEST_F(QuotationFormTest, TaxableAmountFollowsTheTotalWhileTheMarkupIsTyped)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    addLine(number, 1, "HOTEL", "2024-03-10", 12345);
    form->Load_GridSummary();
    typeInto(box("txt_TaxPercent"), "18");
    typeInto(box("txt_CommPer"), "10");  // key by key: 1, then 10
    // Ten percent of 12345 is 1234.50, and the half is not rounded up: the markup becomes 1234 and
    // the total 12345 + 1234 = 13579.
    EXPECT_EQ(box("txt_CommAmt")->text(), "1234.00");
    EXPECT_EQ(label("lbl_TotlAmount2"), " 13579.00");
    // The box has followed both keys. Had it stopped after the "1", it would still hold the total
    // with a markup of one percent.
    EXPECT_EQ(box("txt_TaxibleAmt")->text(), "13579.00");
    // The tax keeps its decimals, 18% of 13579 = 2444.22, whereas the grand total drops them:
    // 16023.22 is shown as 16023.00.
    EXPECT_EQ(label("lbl_TaxAmount"), " 2444.22");
    EXPECT_EQ(label("lbl_GrandTotal"), " 16023.00");

    // An amount of the user's own stays put while the total moves.
    typeInto(box("txt_TaxibleAmt"), "10000");
    // Leaving the box completes the entry and gives it two decimals; the tax is now 18% of 10000 =
    // 1800.00.
    box("txt_TaxPercent")->setFocus();
    EXPECT_EQ(box("txt_TaxibleAmt")->text(), "10000.00");
    EXPECT_EQ(label("lbl_TaxAmount"), " 1800.00");
    typeInto(box("txt_CommPer"), "20");
    // The markup moves the total again, but a taxable amount that differs from the total belongs
    // to the user and is kept.
    EXPECT_EQ(box("txt_TaxibleAmt")->text(), "10000.00");

    // Kind "A": the percent follows the amount.
    child<QComboBox>(form.get(), "Cmb_MrkOn")->setCurrentText("A");
    EXPECT_TRUE(box("txt_CommPer")->isReadOnly());
    typeInto(box("txt_CommAmt"), "-500");
    // A discount is a negative markup: -500 / 12345 is -4.05 percent, and the total falls to 12345
    // - 500 = 11845.
    EXPECT_EQ(box("txt_CommPer")->text(), "-4.05");
    EXPECT_EQ(label("lbl_TotlAmount2"), " 11845.00");
}

// A markup of 1e308 once overflowed the total after markup and was stored as
// a grand total of 0.00, reported saved.
TEST_F(QuotationFormTest, AMarkupBeyondTheAmountColumnsIsRefusedAndNothingChanges)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    addLine(number, 1, "HOTEL", "2024-03-10", 12000);
    form->Load_GridSummary();
    child<QComboBox>(form.get(), "Cmb_MrkOn")->setCurrentText("A");
    typeInto(box("txt_CommAmt"), "500");
    // This first save puts sound figures in the table, 12000 + 500 = 12500, against which the
    // refused save is measured.
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    const QVariant grandTotal = t.scalar("SELECT GRAND_TOTAL FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?",
                                         {number});
    EXPECT_EQ(Money::fromValue(grandTotal)->amountText(), "12500.00");

    // A one followed by 308 zeros is still a finite double, so the limit that matters is that of
    // the amount columns.
    typeInto(box("txt_CommAmt"), "1" + QString(308, '0'));
    // Typed key by key: the pricing stops at the last figure that still read.
    EXPECT_EQ(label("lbl_TotlAmount2"), " 1000000012000.00");
    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    // The refusal names the box at fault, and the two queries after it show that neither the grand
    // total nor the markup was touched.
    EXPECT_EQ(messages.texts().last(), Money::tooLargeMessage("COMMISSION AMOUNT"));
    EXPECT_EQ(t.scalar("SELECT GRAND_TOTAL FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?", {number}),
              grandTotal);
    EXPECT_EQ(t.scalar("SELECT COMM_AMOUNT FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?", {number})
                  .toDouble(),
              500);
}

TEST_F(QuotationFormTest, ShowRecordRestoresTheStateAndHonoursTheLock)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    // A tax whose row is gone, and the lock set by the booking status.
    t.exec("UPDATE M_TBL_QUOTATION SET TAX_CODE = 99, LCK_QUOT = 'Y', LCK_UPDATEBY = 'BOSS' WHERE DOC_NO = ?",
           {number});
    // New empties the form first, so what is checked afterwards can come only from the stored row.
    press(form.get(), 2);
    form->Show_Record(number);

    EXPECT_EQ(box("txt_LeadCode")->text(), "100");
    EXPECT_EQ(label("lbl_LckQuot"), " Y");
    // A tax code without a row shows as no tax, blank with code 0, and not as the first tax in the
    // list.
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_TaxName")->currentText(), "");
    EXPECT_EQ(label("lbl_TaxCode"), " 0");
    EXPECT_FALSE(widget("SSTab1")->isEnabled());
    QAction *save = form->findChild<QAction *>("Toolbar1_3");
    EXPECT_FALSE(save->isEnabled());
    // F3 on a locked quotation does nothing; New, Search and Close stay.
    messages.shown.clear();
    // The key does not pass through the disabled toolbar button's click, so the lock has to hold
    // on this way as well. Without it a question or a refusal would be shown.
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(form->findChild<QAction *>("Toolbar1_2")->isEnabled());

    press(form.get(), 2);
    // The lock belongs to the quotation shown, so New must open the tabs and the save again.
    EXPECT_TRUE(widget("SSTab1")->isEnabled());
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(QuotationFormTest, AddHotelNeedsTheLeadsTouristName)
{
    t.exec("UPDATE M_TBL_TRANSACTION SET TOURIST_NAME = 'RAVI' WHERE DOC_NO = 100");
    open();
    chooseLeadAndItinerary();
    // Saving comes first for two reasons: Cmd_AddHotel is closed on an unsaved quotation, and a
    // save carries header data to the lead, which would blur whose name is being tested.
    saveNew();
    messages.shown.clear();
    // The name typed into the header does not count: the lead's does.
    box("txt_TouristName")->setText("RAVI KUMAR");
    button("Cmd_AddHotel")->click();
    // The lead's stored name is RAVI, and it is refused even though the header shows RAVI KUMAR.
    EXPECT_EQ(messages.last(), "CANNOT PROCEED AS TOURIST NAME IS COMPULSORY .... \r\n KINDLY MENTION TOURIST NAME "
                               "AND THEN PROCEED.....");
}

TEST_F(QuotationFormTest, DeleteItineraryAsksThenRemovesTheCopy)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    messages.shown.clear();
    messages.answers = {MsgAnswer::No};
    button("Cmd_DelItn")->click();
    // One message means the question alone: after No nothing is deleted and no success is
    // reported.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE QUOT_NO = ?", {number}), 2);

    messages.answers = {MsgAnswer::Yes};
    button("Cmd_DelItn")->click();
    EXPECT_EQ(messages.last(), "DELETION SUCCESSFULLY DONE ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE QUOT_NO = ?", {number}), 0);
    // The copied notes go together with the copied days; leaving either behind would keep half an
    // itinerary on the quotation.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE QUOT_NO = ?", {number}), 0);
    EXPECT_EQ(grid("Grid_Itinerary")->rowCount(), 2);
    // With no days left there is nothing to modify, so the button closes.
    EXPECT_FALSE(button("Cmd_Mod_Itn")->isEnabled());
}

TEST_F(QuotationFormTest, SilentSaveReportsAFailure)
{
    open();
    chooseLeadAndItinerary();
    saveNew();
    messages.shown.clear();
    t.exec("DROP TABLE M_TBL_QUOTATION");
    // The table is gone, so the save has to fail. Silent means that it asks nothing; the one
    // message expected is the failure itself.
    form->Save_Transaction();
    EXPECT_EQ(messages.shown.size(), 1);
}

} // namespace

namespace {

// Passing through the taxable box (Tab, a tab switch, a message box taking the
// focus) leaves it following the total: each later line change re-prices the
// tax and the grand total, stores them and carries them to the booking.
TEST_F(QuotationFormTest, PassingThroughTheTaxableBoxKeepsItFollowingTheTotal)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    // Booking 12 points to this quotation, which lets the test see the stored figures arrive there
    // too.
    addBooking(12, number);
    addLine(number, 1, "HOTEL", "2024-03-10", 10000);
    form->Load_GridSummary();
    typeInto(box("txt_TaxPercent"), "10");
    QLineEdit *taxable = box("txt_TaxibleAmt");
    // Runs along with the lines in the table, so the expected figures of each pass can be worked
    // out from it.
    double total = 10000;
    auto *lineTabs = child<QTabWidget>(form.get(), "SSTab2");

    // The passes are run one after another on the same form, so a box that stopped following in
    // one would fail in those after it too. They capture by reference and see the total of their
    // own round.
    const std::pair<const char *, std::function<void()>> passes[] = {
        {"Tab", [&] { QTest::keyClick(taxable, Qt::Key_Tab); }},
        {"another tab", [&] { lineTabs->setCurrentIndex(1); }},
        {"a message box",
         [&] {
             // Showing a second window takes the focus from the box; the form is made active again
             // before the line changes.
             QDialog question;
             showActive(&question);
             EXPECT_FALSE(taxable->hasFocus());
             question.close();
             showActive(form.get());
         }},
        // Typing the amount it follows hands it back to the total as well.
        {"the followed amount typed",
         [&] {
             // By the fourth pass three lines of 1000 have been added, so 13000 is typed, exactly
             // the amount the box already follows.
             typeInto(taxable, QString::number(qRound64(total)));  // the box takes digits only
             box("txt_Ages")->setFocus();
         }},
    };
    qint64 line = 1;
    for (const auto &[how, pass] : passes) {
        SCOPED_TRACE(how);
        // The second pass leaves another tab in front, where the taxable box could not take the
        // focus.
        lineTabs->setCurrentIndex(0);
        taxable->setFocus();
        // Without the focus a pass would leave nothing, and the checks below would hold without
        // proving anything.
        ASSERT_TRUE(taxable->hasFocus());
        pass();
        // A line change, as the line dialogs make it.
        addLine(number, ++line, "HOTEL", "2024-03-11", 1000);
        total += 1000;
        // The order matters: the grids and the summary read the new line and re-price it, and the
        // save then stores the result.
        form->Load_HotelGrid();
        form->Load_GridSummary();
        form->Save_Transaction();

        // The tax is ten percent. In the first pass the total is 11000, the tax 1100 and the grand
        // total 12100.
        const double tax = total / 10;
        EXPECT_EQ(taxable->text(), amountText(total));
        EXPECT_EQ(label("lbl_TaxAmount"), " " + amountText(tax));
        EXPECT_EQ(label("lbl_GrandTotal"), " " + amountText(total + tax));
        const auto stored = [&](const char *column) {
            return t.scalar(QString("SELECT %1 FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?")
                                .arg(column),
                            {number})
                .toDouble();
        };
        EXPECT_DOUBLE_EQ(stored("TAXIBLE_AMT"), total);
        EXPECT_DOUBLE_EQ(stored("TAX_AMOUNT"), tax);
        EXPECT_DOUBLE_EQ(stored("GRAND_TOTAL"), total + tax);
        const auto booked = [&](const char *column) {
            return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 12")
                                .arg(column))
                .toDouble();
        };
        EXPECT_DOUBLE_EQ(booked("TAX_AMT"), tax);
        EXPECT_DOUBLE_EQ(booked("GRAND_TOTAL"), total + tax);
        // The booking's debit equals its grand total, so both have to move with each line.
        EXPECT_DOUBLE_EQ(booked("DB_AMT"), total + tax);
    }
}

// The save stands on the lead and itinerary looked up and shown: a number
// typed over without Enter is refused, and the typed lead is left untouched.
TEST_F(QuotationFormTest, ANumberTypedOverWithoutEnterIsRefused)
{
    addLead(102, 7, "OTHER TOURIST");
    open();
    chooseLeadAndItinerary();
    // The labels still show lead 100 while the box reads 102; a save now would mix the traveller
    // of one with the number of the other.
    typeInto(box("txt_LeadCode"), "102");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...");
    EXPECT_TRUE(box("txt_LeadCode")->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    // The refusal comes before a number is drawn, so no counter row has been made.
    EXPECT_FALSE(counter("QGBL01").isValid());
    const auto leadColumn = [this](qint64 lead, const char *column) {
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = ?").arg(column),
                        {lead})
            .toString();
    };
    EXPECT_EQ(leadColumn(102, "TOURIST_NAME"), "OTHER TOURIST");

    // The same for the itinerary; once both are shown the save stands on them.
    QTest::keyClick(box("txt_LeadCode"), Qt::Key_Return);
    typeInto(box("txt_ItineraryNO"), "6");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE ENTER CORRECT ITINERARY NO ...");
    EXPECT_TRUE(box("txt_ItineraryNO")->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);

    // No Enter is needed here: 5 is the itinerary already looked up and shown, so box and labels
    // agree again.
    typeInto(box("txt_ItineraryNO"), "5");
    const qint64 number = saveNew();
    ASSERT_GT(number, 0);
    EXPECT_EQ(t.scalar("SELECT LEAD_NO FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?", {number})
                  .toLongLong(),
              102);
    // Each lead keeps its own tourist, so nothing loaded from lead 100 was written to 102.
    EXPECT_EQ(leadColumn(102, "TOURIST_NAME"), "OTHER TOURIST");
    EXPECT_EQ(leadColumn(100, "TOURIST_NAME"), "RAVI KUMAR");
}

// An operator's look-up finds his own leads only, as in the lead forms.
TEST_F(QuotationFormTest, AnOperatorIsRefusedAnotherConsultantsLead)
{
    // Set before the form is opened, so that the look-up runs with the operator's own consultant
    // code.
    login.User_ConsultantCode = 8;  // BIJU, an operator
    addLead(103, 8, "OWN TOURIST");
    open();
    chooseLeadAndItinerary("100");
    // The refused lead looks just like one that does not exist: every label about it stays empty.
    EXPECT_EQ(label("lbl_PartyCode"), "");
    EXPECT_EQ(label("lbl_ConsName"), "");
    EXPECT_EQ(box("txt_TouristName")->text(), "");
    // Fills the header by hand, so there is something a wrongly accepted save would write into
    // lead 100.
    for (const char *name : {"txt_BookBy", "txt_TouristName", "txt_TouristMobNO", "txt_TouristEmail"})
        box(name)->setText("TYPED");
    box("txt_Adult")->setText("9");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    // The lead still counts 2 travellers and not the 9 typed above.
    EXPECT_EQ(t.scalar("SELECT NOOF_PAX FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100")
                  .toLongLong(),
              2);

    chooseLeadAndItinerary("103");
    EXPECT_EQ(label("lbl_ConsName"), " BIJU");
    // Lead 103 belongs to consultant 8, so the same operator can load it and save a quotation on
    // it.
    EXPECT_GT(saveNew(), 0);
}

// Traveller figures the lead form would refuse never reach the lead.
TEST_F(QuotationFormTest, TravellerFiguresTheLeadRefusesAreRefused)
{
    open();
    chooseLeadAndItinerary();
    // The number box lets the minus sign through, so the check at the save is what stops it.
    typeInto(box("txt_Children"), "-1");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER NO OF CHILD PROPERLY ....");
    EXPECT_TRUE(box("txt_Children")->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    // The lead keeps its one child, since the figures are checked before anything is written.
    EXPECT_EQ(t.scalar("SELECT NOOF_CHILD FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100")
                  .toLongLong(),
              1);
}

// A line whose charge head was deleted still counts, so the grid lists it.
TEST_F(QuotationFormTest, AnOtherChargeWhoseHeadWasDeletedStaysInTheGrid)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    addLine(number, 1, "OTHRCHRG", "2024-03-10", 300);
    addLine(number, 2, "OTHRCHRG", "2024-03-11", 200, 9);  // head 9 is no head of QFOC01
    form->Load_GridOthrCost();
    VbGrid *others = grid("GridOthrChrg");
    // Captions, both charges and the blank row. A hotel line without its meal plan is left out of
    // its grid, but here the line stays.
    ASSERT_EQ(others->rowCount(), 4);
    // Both rows are gathered first, so the test does not depend on their order.
    const QStringList heads = {others->textMatrix(1, 4), others->textMatrix(2, 4)};
    EXPECT_TRUE(heads.contains("GUIDE")) << heads.join(" | ").toStdString();
    EXPECT_TRUE(heads.contains("9 (HEAD NO LONGER LISTED)")) << heads.join(" | ").toStdString();
    // The sum covers both charges, 300 + 200, in agreement with the rows listed.
    EXPECT_EQ(label("lbl_OthrChrgSumm"), " 500.00");
}

} // namespace
