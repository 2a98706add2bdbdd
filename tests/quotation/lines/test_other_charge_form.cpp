/*
 * Drives the form that adds, changes and deletes the other charges of a quotation, checking its
 * labels, its list and the stored rows together. Tests type a quantity and a charge through enter,
 * save, and then compare the table, the messages and the calls the host received. The line number
 * in lbl_QOCCode steers the form: 0 means a new line, which gets its number at the save, while
 * another value makes the save rewrite that line and the deletion remove it. The message answers
 * have to be in place before a button that asks is pressed.
 */
#include "app/money.h"
#include "app/vb_grid.h"
#include "line_form_fixture.h"
#include "quotation/lines/frm_BQ_AddOthrCharges.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include <QLocale>

namespace {

const QString kOther = "OTHRCHRG";

class OtherChargeFormTest : public LineFormFixture {
protected:
    // The heads are added with GUIDE first, so the tests that expect ENTRY TICKETS on opening do
    // not merely see the order of insertion.
    OtherChargeFormTest()
    {
        addHead("G1", "GUIDE");
        addHead("E1", "ENTRY TICKETS");
        addHead("X9", "AIRFARE", "QGBL01");  // a head of another document: never offered
    }

    // Assigning a new form destroys the former one only after the new one is built, so tests that
    // reopen call form.reset() first to keep the two from overlapping.
    frm_BQ_AddOthrCharges *open()
    {
        form = std::make_unique<frm_BQ_AddOthrCharges>(context, host);
        form->show();
        return form.get();
    }
    QComboBox *head() { return child<QComboBox>(form.get(), "Cmb_OthrCharge"); }
    VbGrid *list() { return child<VbGrid>(form.get(), "GridOthrChrg"); }
    // The Return at the end leaves the charge box, which formats the charge to two decimals: 1500
    // becomes 1500.00.
    void enter(const QString &quantity, const QString &charge)
    {
        typeInto(box(form.get(), "txt_NoOfQty"), quantity);
        typeInto(box(form.get(), "txt_OthrCharge"), charge);
        QTest::keyClick(box(form.get(), "txt_OthrCharge"), Qt::Key_Return);
    }

    std::unique_ptr<frm_BQ_AddOthrCharges> form;
};

TEST_F(OtherChargeFormTest, OpensOnANewLineWithTheFirstHead)
{
    open();
    EXPECT_EQ(form->windowTitle(), "ADD OTHER CHARGES");
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 0");
    EXPECT_EQ(child<QDateEdit>(form.get(), "txt_TourDt")->date(), QDate(2027, 1, 10));
    EXPECT_EQ(head()->count(), 2);
    EXPECT_EQ(head()->currentText(), "ENTRY TICKETS");
    EXPECT_EQ(label(form.get(), "lbl_OthrChrgCode"), " E1");
    EXPECT_EQ(box(form.get(), "txt_NoOfQty")->text(), "0");
    EXPECT_EQ(box(form.get(), "txt_OthrCharge")->text(), "0.00");
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 0.00");
    // An empty list is the header and one filler row, which shows zeros in its figure columns.
    ASSERT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->textMatrix(1, 5), "0.00");
    EXPECT_EQ(list()->textMatrix(1, 6), "0");
    EXPECT_EQ(list()->textMatrix(1, 7), "0.00");
    // Opening the filler row must not recall anything, so the number stays 0.
    openRow(list(), 1);
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 0");
}

TEST_F(OtherChargeFormTest, SavesQuantityTimesChargeAndRewritesTheSameLine)
{
    open();
    head()->setCurrentText("GUIDE");
    EXPECT_EQ(label(form.get(), "lbl_OthrChrgCode"), " G1");
    typeInto(box(form.get(), "txt_OthrCharge"), "12.5");  // no point from the keyboard
    // The point is dropped and the digits close up, so 12.5 is read as 125.
    EXPECT_EQ(box(form.get(), "txt_OthrCharge")->text(), "125");
    enter("3", "1500");
    EXPECT_EQ(box(form.get(), "txt_OthrCharge")->text(), "1500.00");
    // 3 times 1500.
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 4500.00");

    save(form.get());
    EXPECT_EQ(messages.texts().first(),
              " YOU ARE ABOUT TO ADD OTHER COSTING .... \r\n TOUR DT : " +
                  QLocale::system().toString(QDate(2027, 1, 10), QLocale::ShortFormat) +
                  "\r\n OTHER CHARGE : GUIDE\r\n NOOF QTY : 3\r\n OTHER CHARGE : 1500.00\r\n"
                  " TOTAL AMOUNT : 4500.00\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last(), "OTHER COST SUCCESSFULLY UPDATED ...");
    // A successful save has the host reload the charge list, then the summary, then save the
    // transaction, in this order.
    EXPECT_EQ(host.calls, (QStringList{"Load_GridOthrCost", "Load_GridSummary", "Save_Transaction"}));
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 1");
    EXPECT_EQ(lineValue(kOther, 1, "OTHRCHRG_CODE").toString(), "G1");
    EXPECT_EQ(lineValue(kOther, 1, "NOOF_OTHRCHRG").toInt(), 3);
    EXPECT_DOUBLE_EQ(lineValue(kOther, 1, "OTHRCHRG_RATE").toDouble(), 1500);
    EXPECT_DOUBLE_EQ(lineValue(kOther, 1, "TOTL_OTHRCHRG").toDouble(), 4500);
    EXPECT_DOUBLE_EQ(lineValue(kOther, 1, "TOTAL_AMOUNT").toDouble(), 4500);
    // Other charges have a single row under QGBL02 and no rows per day under QGBL03, as vehicles
    // have.
    EXPECT_EQ(rows("QGBL03", kOther), 0);
    EXPECT_EQ(list()->textMatrix(1, 4), "GUIDE");
    EXPECT_EQ(list()->textMatrix(1, 7), "4500.00");

    // The changed creator acts as a marker: a save that replaced the row with a fresh stamp would
    // lose it.
    t.exec("UPDATE M_TBL_QUOTATION SET CREATED_BY = 'OLD'");
    enter("4", "1500");
    save(form.get());
    EXPECT_EQ(rows("QGBL02", kOther), 1);
    EXPECT_EQ(lineValue(kOther, 1, "CREATED_BY").toString(), "OLD");
    // 4 times 1500, written to the same line since the form still holds number 1.
    EXPECT_DOUBLE_EQ(lineValue(kOther, 1, "TOTAL_AMOUNT").toDouble(), 6000);

    // New, then another line: the next number.
    press(form.get(), 2);
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 0");
    EXPECT_EQ(head()->currentText(), "ENTRY TICKETS");
    enter("2", "50");
    save(form.get());
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 2");
    // Header, two lines and the filler row.
    EXPECT_EQ(list()->rowCount(), 4);
}

TEST_F(OtherChargeFormTest, RefusesWithoutAHeadOrWithFiguresThatAreNotNumbers)
{
    open();
    // A minus can be typed into the quantity box, so text such as "3-" reaches the save and has to
    // be refused there.
    const QList<std::pair<QString, QString>> cases{
        {"-", "PLEASE ENTER NO OF QTY. PROPERLY ...."},
        {"3-", "PLEASE ENTER NO OF QTY. PROPERLY ...."},
    };
    for (const auto &[quantity, message] : cases) {
        typeInto(box(form.get(), "txt_NoOfQty"), quantity);
        save(form.get());
        EXPECT_EQ(messages.last(), message) << quantity.toStdString();
    }
    typeInto(box(form.get(), "txt_NoOfQty"), "3");
    typeInto(box(form.get(), "txt_OthrCharge"), "-");
    QTest::keyClick(box(form.get(), "txt_OthrCharge"), Qt::Key_Return);
    EXPECT_EQ(box(form.get(), "txt_OthrCharge")->text(), "-");  // a lone minus is left as typed
    save(form.get());
    EXPECT_EQ(messages.last(), "PLEASE ENTER CHRG COST PROPERLY ....");
    typeInto(box(form.get(), "txt_NoOfQty"), "2");
    // 1e308 still fits a double but twice that does not. The message names the charge and not the
    // total, so the charge is judged on its own.
    typeInto(box(form.get(), "txt_OthrCharge"), "1" + QString(308, '0'));
    save(form.get());
    EXPECT_EQ(messages.last(), Money::tooLargeMessage("OTHER CHARGE"));

    form.reset();
    // With no account heads left, the form opens with an empty list and shows where heads are
    // added.
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB");
    open();
    EXPECT_EQ(head()->count(), 0);
    EXPECT_EQ(label(form.get(), "lbl_OthrChrgCode"), "");
    const QString where = "No account heads of QFOC01 yet: an administrator adds them in MASTER > DOCUMENT-A/C "
                          "CODES COMBINATION.";
    EXPECT_EQ(head()->placeholderText(), "None yet: see DOCUMENT-A/C CODES COMBINATION");
    EXPECT_EQ(head()->toolTip(), where);
    save(form.get());
    // The hint follows the refusal because the list is empty; with heads to choose from, the same
    // refusal comes without it.
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE SELECT OTHER CHARGE FROM THE LIST ...\n\n" + where);

    // None of the refused saves above stored a line, used up a number or called the host.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER2"), 0);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(OtherChargeFormTest, NoToTheQuestionWritesNothing)
{
    open();
    enter("1", "10");
    messages.answers = {MsgAnswer::No};
    press(form.get(), 3);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    // The counter is touched only after a Yes, so a declined save leaves no gap in the numbering.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER2"), 0);
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 0");
}

TEST_F(OtherChargeFormTest, ARecalledLineShowsItsStoredAmountButIsSavedAtQuantityTimesCharge)
{
    open();
    enter("2", "100");
    save(form.get());
    // The stored amounts are set apart from 2 times 100, so the test can tell a displayed amount
    // from a calculated one.
    t.exec("UPDATE M_TBL_QUOTATION SET TOTL_OTHRCHRG = 999, TOTAL_AMOUNT = 999, REMARKS = 'OLD PRICE'");
    press(form.get(), 2);
    openRow(list(), 1);
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 1");
    // Recalling the line shows the stored 999, while the save below works out 200 again and stores
    // that.
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 999.00");
    EXPECT_EQ(box(form.get(), "txt_Remarks")->text(), "OLD PRICE");
    save(form.get());
    EXPECT_DOUBLE_EQ(lineValue(kOther, 1, "TOTL_OTHRCHRG").toDouble(), 200);
    EXPECT_DOUBLE_EQ(lineValue(kOther, 1, "TOTAL_AMOUNT").toDouble(), 200);
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 200.00");
}

TEST_F(OtherChargeFormTest, ALineWhoseHeadWasRemovedStaysListedAndEditable)
{
    open();
    head()->setCurrentText("GUIDE");
    enter("1", "700");
    save(form.get());
    // Only the head leaves the list of allowed heads; the stored line keeps its code G1.
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'G1'");
    form.reset();
    open();
    ASSERT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(list()->textMatrix(1, 4), "G1 (HEAD NO LONGER LISTED)");
    EXPECT_EQ(list()->textMatrix(1, 7), "700.00");

    openRow(list(), 1);
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 1");
    // No head is selected in place of the missing one, so the save is refused until the user
    // chooses, and the line cannot change its head unnoticed.
    EXPECT_EQ(head()->currentIndex(), -1);
    EXPECT_EQ(label(form.get(), "lbl_OthrChrgCode"), "");
    EXPECT_EQ(box(form.get(), "txt_OthrCharge")->text(), "700.00");
    save(form.get());
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE SELECT OTHER CHARGE FROM THE LIST ...");
    EXPECT_EQ(lineValue(kOther, 1, "OTHRCHRG_CODE").toString(), "G1");

    head()->setCurrentText("ENTRY TICKETS");
    save(form.get());
    EXPECT_EQ(messages.last(), "OTHER COST SUCCESSFULLY UPDATED ...");
    EXPECT_EQ(lineValue(kOther, 1, "OTHRCHRG_CODE").toString(), "E1");
    // The new head was written to the same line, not to a second one.
    EXPECT_EQ(rows("QGBL02", kOther), 1);
}

TEST_F(OtherChargeFormTest, DeletesTheLineAndSaysWhenItWasAlreadyGone)
{
    open();
    // The number is still 0 here, so there is no line to delete and the form asks no question.
    press(form.get(), 4);
    EXPECT_EQ(messages.last(), "PLEASE SELECT RECORD PROPERLY FOR DELETION ....");

    enter("3", "20");
    save(form.get());
    // The save has already called the host; clearing the list leaves the calls of the deletion
    // alone.
    host.calls.clear();
    remove(form.get());
    // The question is the message before the last, as the result is shown after it.
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].text,
              " YOU ARE ABOUT TO DELETE OTHER CHARGES ... \r\n TOUR DATE : " +
                  QLocale::system().toString(QDate(2027, 1, 10), QLocale::ShortFormat) +
                  "\r\n OTHER CHARGES : ENTRY TICKETS\r\n NO. OF QTY : 3\r\n RATE : 20.00\r\n"
                  " TOTAL AMOUNT : 60.00\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last(), "OTHER COST SUCCESSFULLY DELETE ...");
    EXPECT_EQ(rows("QGBL02", kOther), 0);
    EXPECT_EQ(host.calls, (QStringList{"Load_GridOthrCost", "Load_GridSummary", "Save_Transaction"}));
    // The deleted line's number stays on the form. That is why a second deletion finds nothing,
    // and why a save after it brings the line back as number 1.
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 1");

    host.calls.clear();
    remove(form.get());
    EXPECT_EQ(messages.last(), "NOTHING DELETED, THIS OTHER COST IS NO LONGER IN THE QUOTATION ...");
    // With nothing deleted, the host has nothing to reload or save.
    EXPECT_TRUE(host.calls.isEmpty());

    // Saving the deleted line writes it back under its number.
    save(form.get());
    EXPECT_EQ(rows("QGBL02", kOther, 1), 1);
}

TEST_F(OtherChargeFormTest, VehicleAndOtherChargeLinesShareOneSequence)
{
    addBrand(1, "INNOVA");
    {
        // The vehicle form lives only in this block, so it is gone before the other form opens. It
        // takes number 1, and the charge saved next gets 2.
        frm_BQ_AddVehicle vehicle(context, host);
        typeInto(box(&vehicle, "txt_NoOfVeh"), "1");
        save(&vehicle);
        EXPECT_EQ(label(&vehicle, "lbl_QOVCode"), " 1");
    }
    open();
    enter("1", "5");
    save(form.get());
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 2");
    // The open form follows the changed number, so it reads the quotation from the host after it
    // was built.
    host.id.docNo = "8";  // another quotation numbers its own lines
    press(form.get(), 2);
    save(form.get());
    EXPECT_EQ(label(form.get(), "lbl_QOCCode"), " 1");
}

} // namespace
