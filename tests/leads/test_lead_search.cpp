/*
 * Tests the lead search at two levels: the query itself, by role and filter, and the dialog that
 * lists the leads and hands a picked number back to its caller. The constructor stores six leads,
 * five of them in May 2024. Query tests go through search() without a form; dialog tests call
 * openSearch(), then showMay() to set the dates and press Show, and then pick a row by signal or
 * key. The last test follows the whole path from the entry form to the search and back.
 */
#include "app/vb_grid.h"
#include "leads/frm_BusinessLead_Add.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_search.h"
#include "leads_fixture.h"
#include <QDateEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class LeadSearchTest : public LeadsFixture {
protected:
    // Lead 5 lies in June and so outside the searches for May. Lead 3 has a blank description for
    // the row height check, and lead 6 belongs to consultant 5, whose role is unknown. Leads 3, 5
    // and 6 get no file number.
    LeadSearchTest()
    {
        addLead(1, 7, 1, QDate(2024, 5, 1), "ASHA OLD");
        addLead(2, 7, 2, QDate(2024, 5, 3), "ASHA NEW", 11);
        addLead(3, 8, 1, QDate(2024, 5, 3), "");
        addLead(4, 9, 3, QDate(2024, 5, 2), "CHIEF");
        addLead(5, 7, 1, QDate(2024, 6, 10), "LATER");
        addLead(6, 5, 1, QDate(2024, 5, 4), "LOWER");
        t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = 'AB12' WHERE DOC_NO = 1");
        // Contains AB but does not begin with it, which tells a prefix search from one that looks
        // anywhere.
        t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = 'XAB' WHERE DOC_NO = 2");
        t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = 'AB99' WHERE DOC_NO = 4");
    }

    // Runs the query for May 2024 and returns the lead numbers in the order found. The column
    // constant counts grid columns; 2 is taken off because the fixed column and the serial number
    // stand before the row's own cells.
    QStringList search(qint64 user, LeadSearchOption option, const QString &typed = {}, const QString &status = "%")
    {
        LeadSearchFilter filter;
        filter.from = QDate(2024, 5, 1);
        filter.to = QDate(2024, 5, 31);
        filter.status = status;
        filter.option = option;
        // The typed text goes into all three filter values, so the option alone decides which of
        // them counts.
        filter.consultantCode = filter.fileNo = filter.leadNo = typed;
        QStringList numbers;
        for (const LeadListRow &row : Lead_Search(t.db(), Lead_Access(t.db(), user), filter).value())
            numbers << row.cells.text(lead_search::kLeadCodeColumn - 2);
        return numbers;
    }

    // The login's code must be set before the form is built, since the role fixes the consultant
    // filter at opening. A further call replaces the form, so pointers to its widgets must be
    // fetched again.
    frm_SearchLead *openSearch(qint64 user, int caller, frm_SearchLead::PickHandler onPick = {})
    {
        login.User_ConsultantCode = user;
        form = std::make_unique<frm_SearchLead>(context, caller, std::move(onPick));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form.get();
    }
    VbGrid *grid() { return child<VbGrid>(form.get(), "Grid1"); }
    // Takes the dialog as an argument because the entry form opens a search of its own, which is
    // not the one held in form.
    void showMay(QWidget *search)
    {
        child<QDateEdit>(search, "txt_FrmDate")->setDate(QDate(2024, 5, 1));
        child<QDateEdit>(search, "txt_ToDate")->setDate(QDate(2024, 5, 31));
        child<QPushButton>(search, "Cmd_Show")->click();
    }

    std::unique_ptr<frm_SearchLead> form;
};

TEST_F(LeadSearchTest, RoleAndOptionDecideWhichLeadsAreFound)
{
    using O = LeadSearchOption;
    struct Case {
        const char *what;
        qint64 user;
        O option;
        QString typed, status;
        QStringList expected;
    };
    // The leads by date are 6, 3, 2, 4 and 1, with the higher number first on 3 May. A typed file
    // number gets a wildcard at its end: AB finds AB12 and AB99, %AB finds XAB too, and an empty
    // box finds each lead that has a file number, which leaves out 3 and 6. A lead number still
    // has to meet the dates, the status and the role.
    const QList<Case> cases = {
        {"admin sees all, newest first", 9, O::Status, "", "%", {"6", "3", "2", "4", "1"}},
        {"admin by status name", 9, O::Status, "", "OPEN", {"6", "3", "1"}},
        {"admin by consultant", 9, O::Consultant, "7", "%", {"2", "1"}},
        {"admin, empty consultant box", 9, O::Consultant, "", "%", {}},
        {"file number is a prefix", 9, O::FileNo, "AB", "%", {"4", "1"}},
        {"empty file number: every lead with one", 9, O::FileNo, "", "%", {"2", "4", "1"}},
        {"typed wildcard kept", 9, O::FileNo, "%AB", "%", {"2", "4", "1"}},
        {"quote in the file number is a value", 9, O::FileNo, "' OR 1=1 --", "%", {}},
        {"lead number", 9, O::LeadNo, "2", "%", {"2"}},
        {"lead number outside the dates", 9, O::LeadNo, "5", "%", {}},
        {"lead number of another status", 9, O::LeadNo, "2", "OPEN", {}},
        {"lead number not a number", 9, O::LeadNo, "-", "%", {}},
        {"operator sees his own", 7, O::Status, "", "%", {"2", "1"}},
        {"operator's consultant box is ignored", 7, O::Consultant, "8", "%", {"2", "1"}},
        {"other operator", 8, O::Status, "", "%", {"3"}},
        {"operator by file number", 7, O::FileNo, "AB", "%", {"1"}},
        {"operator, another's lead number", 7, O::LeadNo, "3", "%", {}},
        {"unknown role counts as operator", 5, O::Status, "", "%", {"6"}},
        {"blank role sees none", 6, O::Status, "", "%", {}},
        {"no consultant row sees none", 42, O::Status, "", "%", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(search(c.user, c.option, c.typed, c.status), c.expected) << c.what;
}

TEST_F(LeadSearchTest, ListShowsLeadsInStatusColoursWithTheLastCurrent)
{
    // The stored leads are from 2024, so opening on the current date finds none, and the grid has
    // its caption row and one blank row.
    openSearch(9, frm_SearchLead::kMenuCaller);
    // Opens empty on today's dates.
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->columnCount(), 24);
    EXPECT_EQ(grid()->textMatrix(1, 12), "0");
    EXPECT_EQ(grid()->textMatrix(1, 16), "0");
    EXPECT_EQ(grid()->textMatrix(1, 3), "");

    showMay(form.get());
    // Captions, five leads and the blank row make seven; the leads in rows 1 to 5 are 6, 3, 2, 4
    // and 1.
    ASSERT_EQ(grid()->rowCount(), 7);
    EXPECT_EQ(grid()->textMatrix(2, 1), "2");
    EXPECT_EQ(grid()->textMatrix(2, 3), "3");
    EXPECT_EQ(grid()->textMatrix(3, 5), "ASHA");
    EXPECT_EQ(grid()->textMatrix(3, 7), "B2C");
    EXPECT_EQ(grid()->textMatrix(3, 11), "ASHA NEW");
    EXPECT_EQ(grid()->textMatrix(3, 21), "FOLLOW UP");
    EXPECT_TRUE(grid()->textMatrix(3, 22).startsWith("OLD - "));
    // Lead 2 was never updated, so both the name and the time are blank and just the dash between
    // them remains.
    EXPECT_EQ(grid()->textMatrix(3, 23), " - ");
    EXPECT_EQ(grid()->textMatrix(6, 3), "");
    // Row 5 is the last lead, not the blank row 6 below it, so Return on a fresh list picks a real
    // lead.
    EXPECT_EQ(grid()->currentRow(), 5);
    // The status colours cover the data cells, not the fixed column nor the blank row.
    EXPECT_EQ(grid()->item(1, 1)->background().color(), QColor(255, 200, 200));
    EXPECT_EQ(grid()->item(1, 23)->foreground().color(), QColor(0, 0, 128));
    EXPECT_NE(grid()->item(1, 0)->background().color(), QColor(255, 200, 200));
    // The blank row may have no item in this cell at all, so the pointer is tested before its
    // colour is read.
    const auto blank = grid()->item(6, 1);
    EXPECT_TRUE(!blank || blank->background().color() != QColor(255, 200, 200));
    // A blank description gives a low row; a description keeps the default height.
    EXPECT_EQ(grid()->rowHeight(2), 17);
    EXPECT_EQ(grid()->rowHeight(1), grid()->verticalHeader()->defaultSectionSize());
    // A second search starts afresh.
    child<QRadioButton>(form.get(), "Option4")->setChecked(true);
    typeInto(child<QLineEdit>(form.get(), "txt_LeadNO"), "4");
    child<QPushButton>(form.get(), "Cmd_Show")->click();
    // Captions, the one lead found and the blank row: the five rows of the first search are gone.
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->textMatrix(1, 3), "4");
}

TEST_F(LeadSearchTest, RoleSetsTheConsultantFilterAtOpening)
{
    openSearch(7, 0);
    auto *code = child<QLineEdit>(form.get(), "txt_ConsCode");
    // An operator's own code is filled in and locked, yet the status option stays the chosen one,
    // since the role limits the leads anyway.
    EXPECT_EQ(code->text(), "7");
    EXPECT_TRUE(code->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(form.get(), "Cmd_SrcCons")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option1")->isChecked());

    openSearch(9, 0);
    // Fetched again because the second openSearch destroyed the form that the old pointer belonged
    // to.
    code = child<QLineEdit>(form.get(), "txt_ConsCode");
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_FALSE(code->isReadOnly());
    EXPECT_TRUE(child<QPushButton>(form.get(), "Cmd_SrcCons")->isEnabled());
    // Letters are refused; Enter looks the name up.
    typeInto(code, "x8");
    EXPECT_EQ(code->text(), "8");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(label(form.get(), "lbl_ConsName"), " BINU");
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isChecked());

    // No consultant row: nothing can be listed or chosen but the consultant option.
    openSearch(42, 0);
    // Consultant 42 has no row. The consultant option stays enabled, but its box is locked and
    // Show is off, so it leads to no search.
    EXPECT_FALSE(child<QPushButton>(form.get(), "Cmd_Show")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(form.get(), "Option1")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(form.get(), "Option3")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(form.get(), "Option4")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(form.get(), "txt_ConsCode")->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(form.get(), "Cmd_SrcCons")->isEnabled());
}

TEST_F(LeadSearchTest, ConsultantPickerFillsTheBoxAndKeepsTheSearchOpen)
{
    openSearch(9, 1, [](const QString &) {});
    child<QPushButton>(form.get(), "Cmd_SrcCons")->click();
    auto *consultants = topLevel<QDialog>("frm_SearchConsultant");
    ASSERT_NE(consultants, nullptr);
    // The wildcard is part of the typed name here; the row is then found by its code, so the test
    // does not depend on where it stands in the list.
    child<QLineEdit>(consultants, "txt_Name")->setText("BIN%");
    child<QPushButton>(consultants, "Cmd_Show")->click();
    auto *list = child<VbGrid>(consultants, "Grid1");
    int binu = -1;
    for (int r = 1; r < list->rowCount(); ++r)
        if (list->textMatrix(r, 3).trimmed() == "8")
            binu = r;
    // Row 0 holds the captions and -1 means not found, so a usable row is above zero.
    ASSERT_GT(binu, 0);
    emit list->rowPicked(binu);
    EXPECT_EQ(child<QLineEdit>(form.get(), "txt_ConsCode")->text(), "8");
    EXPECT_EQ(label(form.get(), "lbl_ConsName"), " BINU");
    // Filling the box through the picker does not select the consultant option, whereas typing in
    // the box does.
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option1")->isChecked());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(topLevel<QDialog>("frm_SearchConsultant"), nullptr);
}

TEST_F(LeadSearchTest, PickHandsTheNumberBackByCaller)
{
    // From the menu a pick changes nothing and the search stays open; Esc closes it.
    openSearch(9, frm_SearchLead::kMenuCaller);
    showMay(form.get());
    // Sends the grid's own signal, which stands in for the user's pick of a row.
    emit grid()->rowPicked(1);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());

    // A caller with a hand-back: the blank row does nothing, a lead is handed back and closes.
    QStringList handed;
    openSearch(9, 1, [&](const QString &number) { handed << number; });
    showMay(form.get());
    // Five leads are listed, so row 6 is the blank one and has no number to hand back; the dialog
    // must stay open for another choice.
    emit grid()->rowPicked(6);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(form->isVisible());
    // Return goes to the grid only while it has the focus, and it picks the current row, which
    // after a search is the last lead.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Return); // the current row: the oldest lead
    EXPECT_EQ(handed, QStringList{"1"});
    EXPECT_FALSE(form->isVisible());

    // A number no form answers to closes without handing anything back.
    handed.clear();
    // The handler is given here as well, so the empty list shows that the caller number decides
    // whether it is called.
    openSearch(9, 42, [&](const QString &number) { handed << number; });
    showMay(form.get());
    emit grid()->rowPicked(1);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LeadSearchTest, EntryFormShowsThePickedLead)
{
    login.User_ConsultantCode = 9;
    // Built without the optional arguments and kept apart from the form member, which stays empty
    // in this test.
    auto entry = std::make_unique<frm_BusinessLead_Add>(context);
    entry->show();
    QAction *searchLead = tool(entry.get(), 4);
    ASSERT_TRUE(searchLead->isEnabled());
    searchLead->trigger();
    auto *search = topLevel<frm_SearchLead>("frm_SearchLead");
    ASSERT_NE(search, nullptr);
    showMay(search);
    auto *list = child<VbGrid>(search, "Grid1");
    // Stops the test if row 3 is not lead 2, because the checks after the pick would then compare
    // the wrong lead.
    ASSERT_EQ(list->textMatrix(3, 3), "2");
    emit list->rowPicked(3);
    // The number handed back makes the entry form load the lead, so its number label and
    // description both change, and the search has closed.
    EXPECT_EQ(label(entry.get(), "lbl_DocNO"), " 2");
    EXPECT_EQ(child<QPlainTextEdit>(entry.get(), "txt_Desc")->toPlainText(), "ASHA NEW");
    EXPECT_EQ(topLevel<frm_SearchLead>("frm_SearchLead"), nullptr);
}

} // namespace
