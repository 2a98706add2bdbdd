/*
 * Follows GST rates from the text typed to the figure stored. Formatting is tested first, then
 * saving, which adds a row or updates the one already held for the same name, then the refusal of
 * rates that are no number or too large, and last the form, where leaving a box formats its rate
 * and a save clears the boxes and refills the grid.
 */
#include "masters/frm_GSTMaintenance.h"
#include "app/money.h"
#include "masters/gst_master.h"
#include "masters_fixture.h"
#include <QAction>
#include <QSignalSpy>

namespace {
class GstRates : public MastersFixture {};
} // namespace

TEST_F(GstRates, RateFormatting)
{
    // Blank text counts as zero and a third decimal is rounded, 1234.567 to 1234.57. Text that is
    // no number comes back unchanged, so that it can still be refused on saving.
    const QList<QPair<QString, QString>> cases = {
        {"9", "9.00"}, {".5", "0.50"}, {"12.5", "12.50"}, {"", "0.00"}, {"  ", "0.00"}, {"1234.567", "1234.57"},
        {"abc", "abc"}};
    for (const auto &[typed, shown] : cases)
        EXPECT_EQ(Gst_FormatRate(typed), shown) << typed.toStdString();
}

TEST_F(GstRates, SaveAddsThenUpdatesKeepingCreation)
{
    GstRecord r;
    r.gstFor = " HOTEL ";
    r.sacCode = " 9963 ";
    r.cgst = "6.00";
    r.sgst = "6.00";
    r.igst = "12.00";
    ASSERT_TRUE(Gst_Save(t.db(), r, "FIRST").ok);
    t.exec("UPDATE M_TBL_GSTMAINTENANCE SET CREATED_ON = '2020-01-02 03:04:05'");
    // The name still has its blanks around it, yet the second save must find the row stored as
    // HOTEL. Otherwise the count below would be 2.
    r.cgst = "2.5";
    r.sgst = "2.5";
    r.igst = "5";
    ASSERT_TRUE(Gst_Save(t.db(), r, "SECOND").ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE"), 1);
    const auto read = Gst_Read(t.db(), "HOTEL");
    ASSERT_TRUE(read.isFound());
    EXPECT_EQ(read->sacCode, "9963");
    EXPECT_EQ(read->cgst, "2.50");
    EXPECT_EQ(read->igst, "5.00");
    EXPECT_EQ(read->createdBy.toString(), "FIRST");
    EXPECT_EQ(read->updateBy.toString(), "SECOND");
    EXPECT_DOUBLE_EQ(t.scalar("SELECT IGST_PER FROM M_TBL_GSTMAINTENANCE").toDouble(), 5.0);

    // A new name with a bad rate: the count staying at 1 shows that the refused record was not
    // added.
    r.gstFor = "TOUR";
    r.cgst = "abc";
    const Outcome bad = Gst_Save(t.db(), r, "SECOND");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE"), 1);
    GstRecord blank;
    blank.gstFor = "   ";
    EXPECT_EQ(Gst_Check(blank).message, "PLEASE ENTER GST FOR ....");
}

TEST_F(GstRates, RatesBeyondTheColumnAreRefusedNamingTheRate)
{
    GstRecord r;
    r.gstFor = "HOTEL";
    r.igst = QString(20, '9');
    EXPECT_EQ(Gst_FormatRate(r.igst), r.igst) << "left as typed for the user to mend";
    const Outcome refused = Gst_Save(t.db(), r, "FIRST");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, Money::tooLargeMessage("IGST (%)"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE"), 0);

    // A rate is stored as shown, to two decimals, on every engine.
    r.igst = "12.345";
    // The third decimal of 12.345 is a half and goes up, giving 12.35 both in the record read back
    // and in the column itself.
    ASSERT_TRUE(Gst_Save(t.db(), r, "FIRST").ok);
    EXPECT_EQ(Gst_Read(t.db(), "HOTEL")->igst, "12.35");
    EXPECT_EQ(Money::fromValue(t.scalar("SELECT IGST_PER FROM M_TBL_GSTMAINTENANCE"))->plainText(), "12.35");
}

TEST_F(GstRates, FormSavesShowsAndClears)
{
    frm_GSTMaintenance form(context);
    showActive(&form);
    auto *gstFor = child<QLineEdit>(&form, "txt_GSTFor");
    auto *cgst = child<QLineEdit>(&form, "txt_CGST");
    auto *sgst = child<QLineEdit>(&form, "txt_SGST");
    auto *grid = child<VbGrid>(&form, "Grid1");
    EXPECT_EQ(cgst->text(), "0.00");
    // An empty grid has two rows, the heading and the blank last row, so one saved record makes
    // three.
    EXPECT_EQ(grid->rowCount(), 2);

    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER GST FOR ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE"), 0);

    typeInto(gstFor, "hotel stay");
    EXPECT_EQ(gstFor->text(), "HOTEL STAY");
    typeInto(cgst, "12.5");
    sgst->setFocus();  // leaving the rate box formats it
    EXPECT_EQ(cgst->text(), "12.50");
    // An emptied rate box also turns into 0.00 when the focus leaves it.
    typeInto(sgst, "");
    gstFor->setFocus();
    EXPECT_EQ(sgst->text(), "0.00");
    press(&form, 3);
    EXPECT_EQ(messages.last(), "UPDATION OF GST SUCCESSFULLY DONE ....");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_TRUE(gstFor->text().isEmpty());
    EXPECT_EQ(cgst->text(), "0.00");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 1)->text(), "HOTEL STAY");
    EXPECT_EQ(grid->item(1, 3)->text(), "12.50");
    EXPECT_TRUE(grid->item(1, 6)->text().startsWith("ANITA - "));

    openRow(grid, 2);  // the blank last row
    EXPECT_TRUE(gstFor->text().isEmpty());
    openRow(grid, 1);
    EXPECT_EQ(gstFor->text(), "HOTEL STAY");
    EXPECT_EQ(cgst->text(), "12.50");
    EXPECT_TRUE(child<QLabel>(&form, "lbl_CreatedByOn")->text().startsWith(" ANITA - "));

    // F3 presses "Save Record { F3 }", as its caption says.
    const int shown = messages.shown.size();
    // The spy shows that the key triggers the toolbar's action exactly once. The message count
    // then shows that the action did its work, whichever message it gave.
    QSignalSpy saved(form.findChild<QAction *>("Toolbar1_3"), &QAction::triggered);
    QTest::keyClick(gstFor, Qt::Key_F3);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_GT(messages.shown.size(), shown);
}
