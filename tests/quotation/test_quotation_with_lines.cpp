#include "quotation_form_fixture.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include <QApplication>
#include <QDateEdit>

namespace {

class QuotationWithLinesTest : public QuotationFormFixture {
protected:
    // The dialog that a button of the quotation form has just shown.
    template <typename T>
    T *shownDialog()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<T *>(top); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
};

// A vehicle line added through the quotation form's own button reaches its
// grid, its total and the stored header, priced with the form's markup and tax.
TEST_F(QuotationWithLinesTest, ALineSavedInItsDialogRepricesTheOpenQuotation)
{
    setCounter("QGBL01", 40);
    open();
    chooseLeadAndItinerary();
    ASSERT_EQ(saveNew(), 41);
    typeInto(box("txt_TaxPercent"), "18");
    typeInto(box("txt_CommPer"), "10");

    button("Cmd_AddVehicle")->click();
    auto *dialog = shownDialog<frm_BQ_AddVehicle>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel *>("lbl_DocNO")->text(), " 41");
    EXPECT_EQ(dialog->findChild<QLabel *>("lbl_LeadNO")->text(), " 100");
    dialog->findChild<QDateEdit *>("txt_TourDt")->setDate(QDate(2024, 3, 10));
    dialog->findChild<QDateEdit *>("txt_EndDate")->setDate(QDate(2024, 3, 12));
    typeInto(dialog->findChild<QLineEdit *>("txt_NoOfVeh"), "3");
    typeInto(dialog->findChild<QLineEdit *>("txt_VehRate"), "4115");
    messages.answers = {MsgAnswer::Yes};
    press(dialog, 3);
    EXPECT_EQ(messages.last(), "VEHICLE COST SUCCESSFULLY UPDATED ...");

    // The quotation form under the dialog follows at once.
    EXPECT_EQ(grid("GridVeh")->rowCount(), 3);
    EXPECT_EQ(label("lbl_VehSumm").trimmed(), "12345.00");
    EXPECT_EQ(label("lbl_TotlAmount"), " 12345.00");
    EXPECT_EQ(box("txt_CommAmt")->text(), "1234.00");  // 1234.5 goes to the even neighbour
    EXPECT_EQ(label("lbl_TotlAmount2"), " 13579.00");
    EXPECT_EQ(label("lbl_GrandTotal"), " 16023.00");
    // ...and so does the stored header, through the silent save.
    EXPECT_DOUBLE_EQ(t.scalar("SELECT TOTAL_AMOUNT FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 41")
                         .toDouble(),
                     12345);
    EXPECT_DOUBLE_EQ(t.scalar("SELECT GRAND_TOTAL FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 41")
                         .toDouble(),
                     16023);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03' AND DOC_NO = 41"), 3);

    // Deleting the only line brings the quotation back to nothing.
    messages.answers = {MsgAnswer::Yes};
    press(dialog, 4);
    EXPECT_EQ(grid("GridVeh")->rowCount(), 2);
    EXPECT_EQ(label("lbl_TotlAmount"), " 0.00");
    EXPECT_DOUBLE_EQ(t.scalar("SELECT GRAND_TOTAL FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 41")
                         .toDouble(),
                     0);
    dialog->close();
}

} // namespace
