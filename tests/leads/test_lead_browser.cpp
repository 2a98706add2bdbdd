/*
 * Tests the lead list window: which leads a login may see, how the filters narrow them, how rows
 * are coloured and sized, and how the list works with the entry and action forms it opens. Each
 * test opens the window for a consultant code, sets filters and presses the show button, then
 * reads the lead codes back from the grid. The role found for the login limits the list before the
 * filters do, and a link changed in the database is picked up when the window opens or a button is
 * pressed.
 */
#include "app/vb_grid.h"
#include "leads/frm_BusinessLeads.h"
#include "leads/lead_grid.h"
#include "support/locked_fields.h"
#include "leads_fixture.h"
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

namespace {

class LeadBrowserTest : public LeadsFixture {
protected:
    // Leads 2 and 3 share 3 May to test the order within a day, and lead 4, dated between them and
    // lead 1, proves that the date outranks the number. Consultant 7 owns two leads, 8 and 9 one
    // each.
    LeadBrowserTest()
    {
        addLead(1, 7, 1, QDate(2024, 5, 1), "ASHA OLD", 10, "old@x.in");
        addLead(2, 7, 2, QDate(2024, 5, 3), "ASHA NEW", 11, "rahul@mail.in");
        addLead(3, 8, 1, QDate(2024, 5, 3), "BINU", 10, "binu@x.in");
        addLead(4, 9, 3, QDate(2024, 5, 2), "CHIEF", 10, "chief@x.in");
    }
    // The consultant code is set before the form is built because opening already decides the
    // role. The dates span all of May 2024, which covers the seeded leads; nothing is listed until
    // show() is called. A second call replaces the earlier form.
    frm_BusinessLeads *open(int consultant)
    {
        login.User_ConsultantCode = consultant;
        form = std::make_unique<frm_BusinessLeads>(context);
        form->show();
        child<QDateEdit>(form.get(), "txt_FrmDate")->setDate(QDate(2024, 5, 1));
        child<QDateEdit>(form.get(), "txt_ToDate")->setDate(QDate(2024, 5, 31));
        return form.get();
    }
    VbGrid *grid() { return child<VbGrid>(form.get(), "Grid1"); }
    void show() { child<QPushButton>(form.get(), "Cmd_Show")->click(); }
    void choose(int option) { child<QRadioButton>(form.get(), QString("Option%1").arg(option).toLatin1())->setChecked(true); }
    // Starts at row 1 because row 0 is the heading. The blank closing row is included, so expected
    // lists end in "" and an empty result reads {""}.
    QStringList listed()
    {
        QStringList codes;
        for (int r = 1; r < grid()->rowCount(); ++r)
            codes << grid()->textMatrix(r, lead_grid::kLeadCodeColumn);
        return codes;
    }

    std::unique_ptr<frm_BusinessLeads> form;
};

TEST_F(LeadBrowserTest, OpensEmptyAndListsOnShowRecordNewestFirst)
{
    open(9);
    // One heading row and one blank row.
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->columnCount(), 25);
    EXPECT_EQ(label(form.get(), "lbl_LeadCode"), " 0");
    // Tool 3 opens the action form and needs a selected lead; tool 2 adds a lead and does not.
    EXPECT_FALSE(tool(form.get(), 3)->isEnabled());
    EXPECT_TRUE(tool(form.get(), 2)->isEnabled());
    show();
    // Same day by number, highest first; one blank row ends the list.
    EXPECT_EQ(listed(), (QStringList{"3", "2", "4", "1", ""}));
    EXPECT_EQ(grid()->textMatrix(1, 1), "1");
    EXPECT_EQ(grid()->textMatrix(1, 5), "BINU");
    EXPECT_EQ(grid()->textMatrix(1, 22), "OPEN");
    EXPECT_TRUE(grid()->textMatrix(1, 23).startsWith("OLD - "));
    // The seeded leads were never updated, so only the separator between user and time is left.
    EXPECT_EQ(grid()->textMatrix(1, 24), " - ");
}

TEST_F(LeadBrowserTest, AnOperatorSeesHisOwnLeadsWhateverTheFilter)
{
    open(7);
    auto *code = child<QLineEdit>(form.get(), "txt_ConsCode");
    EXPECT_EQ(code->text(), "7");
    EXPECT_TRUE(code->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(form.get(), "Cmd_SrcCons")->isEnabled());
    EXPECT_TRUE(label(form.get(), "lbl_ConsName").isEmpty());
    show();
    EXPECT_EQ(listed(), (QStringList{"2", "1", ""}));
    // Read-only stops typing but not setText, so code 8 really gets into the box. The list still
    // holds leads 2 and 1 of consultant 7, which shows that the role limit does not depend on the
    // field being locked.
    choose(2);
    code->setText("8");
    show();
    EXPECT_EQ(listed(), (QStringList{"2", "1", ""}));
    // The other operator sees only his.
    open(8);
    // Consultant 8's role is stored with blanks around it, and he is still held to his own leads.
    show();
    EXPECT_EQ(listed(), (QStringList{"3", ""}));
}

TEST_F(LeadBrowserTest, RolesDecideWhatIsListed)
{
    // Gives consultant 5 a lead to find. Dated 10 May, it comes first in the administrator's list.
    addLead(6, 5, 1, QDate(2024, 5, 10));
    struct Case {
        int consultant;
        QStringList leads;
    };
    // ADMIN all; "operator" in small letters only his own; blank role and no row nothing.
    const QList<Case> cases = {
        {9, {"6", "3", "2", "4", "1", ""}}, {5, {"6", ""}}, {6, {""}}, {0, {""}}};
    for (const Case &c : cases) {
        open(c.consultant);
        show();
        EXPECT_EQ(listed(), c.leads) << c.consultant;
    }
}

TEST_F(LeadBrowserTest, WithoutAConsultantRowAddingIsRefusedAndMostFiltersAreLocked)
{
    open(0);
    ASSERT_TRUE(tool(form.get(), 2)->isEnabled()) << "Add New Lead decides when pressed";
    tool(form.get(), 2)->trigger();
    EXPECT_EQ(topLevel<QDialog>("frm_BusinessLead_Add"), nullptr);
    EXPECT_EQ(messages.last(), kNoLeadRole + ". An administrator links the login to a tour consultant in "
                                             "REGISTRATION > TOUR CONSULTANT.");
    for (const char *option : {"Option1", "Option3", "Option4"})
        EXPECT_FALSE(child<QRadioButton>(form.get(), option)->isEnabled()) << option;
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(form.get(), "txt_PartyCode")->isReadOnly());
    EXPECT_FALSE(child<QLineEdit>(form.get(), "txt_MailAddress")->isReadOnly());
    EXPECT_EQ(lockedFieldsAmiss(form.get(), {"Cmb_LeadStatus"}), QStringList()) << "locked, its entry readable";
}

// The consultant register of another workstation links the login that is
// logged on here to a consultant, then takes the link away: the list follows
// each change when it next decides (opening, "Show Record", "Add New Lead"),
// without a new logon.
TEST_F(LeadBrowserTest, FollowsAConsultantLinkChangedOnAnotherWorkstation)
{
    t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME) VALUES (3, 'RAVI', '', 'RAVI')");
    login.User_LoginID = 3;
    // A null QVariant is bound as SQL NULL, which takes the link away.
    auto linkTo = [this](const QVariant &consultant) {
        t.exec("UPDATE MST_LOGINDETAILS SET CONSULTANT_CODE = ? WHERE LOGIN_ID = 3", {consultant});
    };
    open(0);
    EXPECT_TRUE(child<QLineEdit>(form.get(), "txt_PartyCode")->isReadOnly());

    // Linked while the form stays open: pressing the button decides afresh.
    linkTo(9);
    tool(form.get(), 2)->trigger();
    auto *first = topLevel<QDialog>("frm_BusinessLead_Add");
    ASSERT_NE(first, nullptr) << "Add New Lead decides when pressed";
    // Pressing the button also writes the link it found back into the shared login, where open(0)
    // had put 0.
    EXPECT_EQ(login.User_ConsultantCode, 9);
    EXPECT_FALSE(child<QLineEdit>(form.get(), "txt_PartyCode")->isReadOnly()) << "the filters follow";
    first->close();
    QApplication::processEvents();
    show();
    EXPECT_EQ(listed(), (QStringList{"3", "2", "4", "1", ""}));

    // Opened again, with the logon's own code still 0, the list finds the link.
    form.reset();
    // Sets the login's code back to 0, so the unlocked filter can only come from the link stored
    // in the database.
    open(0);
    EXPECT_FALSE(child<QLineEdit>(form.get(), "txt_PartyCode")->isReadOnly()) << "opening decides afresh";
    tool(form.get(), 2)->trigger();
    auto *entry = topLevel<QDialog>("frm_BusinessLead_Add");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(tool(entry, 3)->isEnabled()) << "the lead form may save";
    entry->close();
    QApplication::processEvents();

    // The link taken away: the button still on refuses when pressed, saying why.
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    linkTo(QVariant());
    tool(form.get(), 2)->trigger();
    EXPECT_EQ(topLevel<QDialog>("frm_BusinessLead_Add"), nullptr);
    // The button stays on after a refusal, so that a later press can decide again.
    EXPECT_TRUE(tool(form.get(), 2)->isEnabled());
    EXPECT_EQ(login.User_ConsultantCode, 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.last().startsWith(kNoLeadRole)) << messages.last().toStdString();
}

TEST_F(LeadBrowserTest, FiltersNarrowTheList)
{
    open(9);
    auto *from = child<QDateEdit>(form.get(), "txt_FrmDate");
    auto *to = child<QDateEdit>(form.get(), "txt_ToDate");
    // Both ends of the range count: from and to on 3 May still list that day's two leads.
    from->setDate(QDate(2024, 5, 3));
    to->setDate(QDate(2024, 5, 3));
    show();
    EXPECT_EQ(listed(), (QStringList{"3", "2", ""}));
    // From 4 May to 3 May is a reversed range, which lists nothing and raises no error here.
    from->setDate(QDate(2024, 5, 4));
    show();
    EXPECT_EQ(listed(), QStringList{""});
    from->setDate(QDate(2024, 5, 1));
    to->setDate(QDate(2024, 5, 31));

    child<QComboBox>(form.get(), "Cmb_LeadStatus")->setCurrentText("OPEN");
    show();
    EXPECT_EQ(listed(), (QStringList{"3", "1", ""}));
    // The status filter combines with the others, so it goes back to "%", meaning any status. Left
    // on OPEN it would hide leads 2 and 4 from the cases below.
    child<QComboBox>(form.get(), "Cmb_LeadStatus")->setCurrentText("%");

    struct Case {
        int option;
        const char *box;
        QString typed;
        QStringList leads;
    };
    // An empty lead number lists nothing rather than everything. The mail address is matched as a
    // whole pattern: "rahul@mail" finds nothing, the full address finds lead 2, and "%@x.in" finds
    // the three leads ending that way.
    const QList<Case> cases = {
        {2, "txt_ConsCode", "8", {"3", ""}},
        {3, "txt_PartyCode", "11", {"2", ""}},
        {4, "txt_LeadNO", "4", {"4", ""}},
        {4, "txt_LeadNO", "", {""}},
        {5, "txt_MailAddress", "rahul@mail", {""}},
        {5, "txt_MailAddress", "rahul@mail.in", {"2", ""}},
        {5, "txt_MailAddress", "%@x.in", {"3", "4", "1", ""}},
    };
    // Boxes keep their text from case to case, and only the chosen option's box counts: with 8
    // still in the consultant box, party 11 finds lead 2, which belongs to consultant 7.
    for (const Case &c : cases) {
        child<QLineEdit>(form.get(), c.box)->setText(c.typed);
        choose(c.option);
        show();
        EXPECT_EQ(listed(), c.leads) << c.box << " " << c.typed.toStdString();
    }
}

TEST_F(LeadBrowserTest, RowsTakeTheirStatusColoursAndDescriptionHeight)
{
    // Twelve times 29 characters gives 348, enough to wrap. Both descriptions are changed before
    // show() because the row heights follow from the text listed.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_DESC = ? WHERE DOC_NO = 3",
           {QString("A LONG DESCRIPTION OF A TOUR ").repeated(12)});
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_DESC = NULL WHERE DOC_NO = 2");
    open(9);
    show();
    // Lead 3 is OPEN: back RGB(255, 200, 200), text RGB(0, 0, 128); column 0 keeps its own.
    EXPECT_EQ(grid()->item(1, 5)->background().color(), QColor(255, 200, 200));
    EXPECT_EQ(grid()->item(1, 24)->foreground().color(), QColor(0, 0, 128));
    EXPECT_NE(grid()->item(1, 0)->background().color(), QColor(255, 200, 200));
    // Row 3 is lead 4, whose status BOOKED has the back colour 200, 200, 255.
    EXPECT_EQ(grid()->item(3, 5)->background().color(), QColor(200, 200, 255));
    // At 15 twips to a pixel, 255 twips make 17 pixels.
    EXPECT_EQ(grid()->rowHeight(2), 17);   // 255 twips for no description
    EXPECT_GT(grid()->rowHeight(1), 40);   // wrapped over several lines
    // The exact height depends on the font and the column width, so it is worked out from the
    // grid's own values instead of being written as a number.
    EXPECT_EQ(grid()->rowHeight(1),
              rowHeightOfText(lead_grid::descriptionHeights(8, true), grid()->font(), grid()->columnWidth(8),
                              grid()->textMatrix(1, 8), grid()->verticalHeader()->defaultSectionSize()));
}

TEST_F(LeadBrowserTest, AClickSelectsALeadForTheActionForm)
{
    open(9);
    show();
    // The signal is emitted directly in place of a mouse click. Row 2 holds lead 2, since lead 3
    // of the same day stands above it.
    emit grid()->cellClicked(2, 4);
    EXPECT_EQ(label(form.get(), "lbl_LeadCode"), " 2");
    EXPECT_TRUE(tool(form.get(), 3)->isEnabled());
    // A refill under other filters keeps the selection.
    child<QLineEdit>(form.get(), "txt_LeadNO")->setText("1");
    choose(4);
    show();
    EXPECT_EQ(label(form.get(), "lbl_LeadCode"), " 2");
    // Only lead 1 is listed now, so the same cell that selected lead 2 before clears the
    // selection.
    emit grid()->cellClicked(2, 4);  // the blank row
    EXPECT_EQ(label(form.get(), "lbl_LeadCode"), " 0");
    EXPECT_FALSE(tool(form.get(), 3)->isEnabled());
}

TEST_F(LeadBrowserTest, OpensTheEntryAndActionFormsAndIsRefilledByTheirSaves)
{
    open(9);
    show();
    emit grid()->cellClicked(2, 4);
    tool(form.get(), 3)->trigger();
    auto *action = topLevel<QDialog>("frm_BusinessLead_Action");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(label(action, "lbl_LeadCode"), " 2");
    typeInto(child<QLineEdit>(action, "txt_ResAction"), "called back");
    messages.answers = {MsgAnswer::Yes};
    tool(action, 2)->trigger();
    // Show Record was not pressed again: the action form's save refilled the list, and lead 2 is
    // still in row 2 with its new response.
    EXPECT_EQ(grid()->textMatrix(2, 6), "CALLED BACK");
    action->close();
    QApplication::processEvents();

    tool(form.get(), 2)->trigger();
    auto *entry = topLevel<QDialog>("frm_BusinessLead_Add");
    ASSERT_NE(entry, nullptr);
    // Although lead 2 was selected, the entry form opens on a new lead, number 0.
    EXPECT_EQ(label(entry, "lbl_DocNO"), " 0");
    entry->close();
}

} // namespace
