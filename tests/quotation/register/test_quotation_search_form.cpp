/*
 * Checks the quotation search: what it shows on opening, how its boxes and options narrow the
 * list, and what a picked row does for different callers. The constructor seeds three quotations,
 * a test opens the form with openSearch, and grid() reads the list of whichever form is open at
 * that moment. A pick travels from the grid through the handler given at opening, and the caller
 * number decides whether the handler is called and whether the form stays open.
 */
#include "quotation/register/frm_SearchQuotation.h"
#include "register_form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <memory>

namespace {

// Quotations 7 (lead 200) and 8 (lead 201) made today; quotation 9 yesterday.
class QuotationSearchFormTest : public RegisterFormFixture {
protected:
    // The rows have to exist before a form is opened, because the status box is filled on opening.
    // Quotation 9, a day old, is there to be missed by the default range.
    QuotationSearchFormTest()
    {
        data.addQuotation(7, 200, QDate::currentDate());
        data.addQuotation(8, 201, QDate::currentDate(), "PND");
        data.addQuotation(9, 200, QDate::currentDate().addDays(-1));
    }

    // Each call replaces the form opened before, so pointers to the earlier form or its widgets
    // must not be kept.
    frm_SearchQuotation *openSearch(int caller, frm_SearchQuotation::PickHandler onPick = {})
    {
        search = std::make_unique<frm_SearchQuotation>(context, caller, std::move(onPick));
        showActive(search.get());
        return search.get();
    }
    VbGrid *grid() { return child<VbGrid>(search.get(), "Grid1"); }

    std::unique_ptr<frm_SearchQuotation> search;
};

TEST_F(QuotationSearchFormTest, OpensOnTodayWithEveryStatusAndAnEmptyList)
{
    openSearch(frm_SearchQuotation::kMenuCaller);
    EXPECT_EQ(search->windowTitle(), "SEARCH QUOTATION");
    EXPECT_EQ(child<QDateEdit>(search.get(), "txt_FrmDate")->date(), QDate::currentDate());
    EXPECT_EQ(child<QDateEdit>(search.get(), "txt_ToDate")->date(), QDate::currentDate());
    auto *status = child<QComboBox>(search.get(), "Cmb_Status");
    EXPECT_EQ(status->currentText(), "%");
    // The statuses come from the stored quotations: PND from number 8, QOFE from those added
    // without a status.
    EXPECT_EQ(status->count(), 3); // "%", PND, QOFE
    EXPECT_TRUE(child<QRadioButton>(search.get(), "Option1")->isChecked());
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(rowOf(grid(), 1), (QStringList{"", "", "", "", "", "", "0.00", "", "", ""}));

    // Today's quotations, whatever their status, the highest number first;
    // a second press gives the same list.
    click(search.get(), "Cmd_Show");
    click(search.get(), "Cmd_Show");
    // Quotation 9 is missing since both dates stand on today.
    EXPECT_EQ(columnOf(grid(), 3), (QStringList{"8", "7", ""}));
    EXPECT_EQ(columnOf(grid(), 1), (QStringList{"1", "2", ""}));
}

TEST_F(QuotationSearchFormTest, WithoutQuotationsTheStatusBoxStaysEmpty)
{
    // Removes the seeded rows before the form opens; afterwards it would be too late to empty the
    // status box.
    t.exec("DELETE FROM M_TBL_QUOTATION");
    openSearch(frm_SearchQuotation::kMenuCaller);
    EXPECT_EQ(child<QComboBox>(search.get(), "Cmb_Status")->count(), 0);
    data.addQuotation(7, 200, QDate::currentDate());
    // The new quotation is of today, but the status box was left empty at opening, without even
    // the "%" that matches every status, so the list finds nothing.
    click(search.get(), "Cmd_Show");
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->textMatrix(1, 3), "");
}

TEST_F(QuotationSearchFormTest, BoxesTakeNumbersAndChooseTheirOption)
{
    openSearch(frm_SearchQuotation::kMenuCaller);
    // Pairs each box with the option that typing into it must select.
    const QList<std::pair<const char *, const char *>> boxes = {
        {"txt_LeadNO", "Option2"}, {"txt_PartyCode", "Option3"}, {"txt_QuotationNO", "Option4"}};
    for (const auto &[boxName, optionName] : boxes) {
        SCOPED_TRACE(boxName);
        auto *box = child<QLineEdit>(search.get(), boxName);
        typeInto(box, "a1b-2");
        // Letters are dropped while digits and the minus sign pass, so "a1b-2" leaves "1-2".
        EXPECT_EQ(box->text(), "1-2");
        EXPECT_TRUE(child<QRadioButton>(search.get(), optionName)->isChecked());
    }
    // The link works the other way too: clicking the option moves the focus into its box.
    child<QRadioButton>(search.get(), "Option2")->click();
    EXPECT_TRUE(child<QLineEdit>(search.get(), "txt_LeadNO")->hasFocus());

    // The box counts only under its option.
    child<QLineEdit>(search.get(), "txt_LeadNO")->setText("201");
    click(search.get(), "Cmd_Show");
    EXPECT_EQ(columnOf(grid(), 3), (QStringList{"8", ""}));
    child<QRadioButton>(search.get(), "Option1")->click();
    click(search.get(), "Cmd_Show");
    EXPECT_EQ(columnOf(grid(), 3), (QStringList{"8", "7", ""}));
}

TEST_F(QuotationSearchFormTest, APickHandsTheNumberBackByCaller)
{
    // One caller number with its two expected results: whether the picked number reaches the
    // handler, and whether the form is still visible afterwards.
    struct Case {
        int caller;
        bool handsBack;
        bool staysOpen;
    };
    // The menu caller keeps the form open and receives nothing. Caller 9 matches none of the named
    // ones: the form closes, yet no number is handed over.
    const QList<Case> cases = {
        {frm_SearchQuotation::kMenuCaller, false, true},
        {frm_SearchQuotation::kQuotationFormCaller, true, false},
        {frm_SearchQuotation::kOperationsBookingCaller, true, false},
        {frm_SearchQuotation::kAgentCombinationCaller, true, false},
        {frm_SearchQuotation::kSalesBookingCaller, true, false},
        {9, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caller);
        QStringList handed;
        // The handler refers to a list that lives for one round of the loop, so it may only be
        // fired before the round ends.
        openSearch(c.caller, [&handed](const QString &number) { handed << number; });
        click(search.get(), "Cmd_Show");
        // The blank row after the last quotation picks nothing.
        emit grid()->rowPicked(3);
        // Row 0 holds the captions, rows 1 and 2 quotations 8 and 7, and row 3 is the blank one.
        // Picking it must neither call the handler nor close the form.
        EXPECT_TRUE(handed.isEmpty());
        EXPECT_TRUE(search->isVisible());

        grid()->setFocus();
        // Row 2 holds quotation 7, the older number, so a form that handed back the first row
        // would be caught.
        grid()->setCurrentCell(2, 1);
        QTest::keyClick(grid(), Qt::Key_Return);
        EXPECT_EQ(handed, c.handsBack ? QStringList{"7"} : QStringList{});
        EXPECT_EQ(search->isVisible(), c.staysOpen);
    }
}

} // namespace
