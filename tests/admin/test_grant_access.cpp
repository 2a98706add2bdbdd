/*
 * Follows menu rights from the grid of frm_GrantAccess through the database to the main window.
 * M_TBL_MENUDETAILS holds the catalogue of menus and entries, M_TBL_MENUSHOW a login's Y or N for
 * them, and a login without rows there sees everything. The fixture opens the form, loads a login
 * with the Return key and types into the grid; toolbar button 2 loads, 3 saves and 4 deletes. The
 * tests then count rows by SQL, or build an MDI_VANTEO for that login and look at its menu, since
 * the window takes up the rights in Load_Form().
 */
#include "admin/access_rights.h"
#include "admin/frm_GrantAccess.h"
#include "admin/menu_catalogue_rows.h"
#include "admin_fixture.h"
#include "vanteo/mdi_vanteo.h"
#include "app/menu_catalogue.h"
#include "app/menu_rights.h"
#include "vanteo/registry_forms.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QLabel>
#include <QLineEdit>

namespace {

// Two logins exist and neither has rights rows at the start, so a test can restrict one and use
// the other for comparison.
class GrantAccessTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        ASSERT_TRUE(fillEmptyMenuCatalogue(t.db()).ok);
        addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
        addLogin(6, "GUIDE", "secret", "TOUR GUIDE");
    }

    // Must run before grid(), label(), showLogin() and typeAt(), which all go through form. A
    // second call builds the new form before the earlier one is destroyed.
    frm_GrantAccess *open()
    {
        form = std::make_unique<frm_GrantAccess>(context);
        form->show();
        return form.get();
    }
    VbGrid *grid() { return child<VbGrid>(form.get(), "Grid1"); }
    QString label(const char *name) { return child<QLabel>(form.get(), name)->text(); }

    void showLogin(const QString &code)
    {
        QLineEdit *box = child<QLineEdit>(form.get(), "txt_EmpID");
        box->setText(code);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Starts at 1 because row 0 is the header, and compares column 2, the caption. It gives -1
    // when no row matches, hence the check for a row above 0.
    int rowOfCaption(const QString &caption)
    {
        for (int r = 1; r < grid()->rowCount(); ++r)
            if (grid()->textMatrix(r, 2) == caption)
                return r;
        return -1;
    }

    // The keys go to the current cell, so focus and cell are set first. Each character is a click
    // of its own: "x 7" makes three.
    void typeAt(int row, int column, const QString &keys)
    {
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
        QTest::keyClicks(grid(), keys);
    }

    qint64 catalogueSize() { return count("SELECT COUNT(*) FROM M_TBL_MENUDETAILS"); }

    std::unique_ptr<frm_GrantAccess> form;
};

} // namespace

TEST_F(GrantAccessTest, AnEmptyCatalogueIsFilledOnceFromTheMenus)
{
    // The set-up has already filled the catalogue; it is emptied here so that opening the form has
    // to fill it.
    t.exec("DELETE FROM M_TBL_MENUDETAILS");
    open();
    EXPECT_EQ(grid()->rowCount(), menuCatalogue().size() + 2);
    // One row is taken out so that the catalogue differs from the menus. The next fill reports
    // success but must not put the row back, so the size stays one short.
    t.exec("DELETE FROM M_TBL_MENUDETAILS WHERE Menu_Name = 'mnu_Login'");
    ASSERT_TRUE(fillEmptyMenuCatalogue(t.db()).ok);
    EXPECT_EQ(catalogueSize(), menuCatalogue().size() - 1) << "a catalogue with rows is left alone";
    t.exec("DELETE FROM M_TBL_MENUDETAILS");
    ASSERT_TRUE(fillEmptyMenuCatalogue(t.db()).ok);
    EXPECT_EQ(catalogueSize(), menuCatalogue().size());
    EXPECT_EQ(t.scalar("SELECT MENU_CAPTION FROM M_TBL_MENUDETAILS WHERE Menu_Name = 'mnu_GMR'").toString(),
              "GRANT MENU ACCESS RIGHTS");
    EXPECT_EQ(t.scalar("SELECT GROUP_NAME FROM M_TBL_MENUDETAILS WHERE Menu_Name = 'mnu_GMR'").toString(), "MASTER");
    // Equal counts mean that no MENU_ID was given twice; the rights rows refer to entries by this
    // number.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT MENU_ID) FROM M_TBL_MENUDETAILS"), catalogueSize());
}

TEST_F(GrantAccessTest, ALoginWithoutRowsSeesTheCatalogueAsYAndSavingWritesIt)
{
    open();
    EXPECT_EQ(grid()->rowCount(), catalogueSize() + 2) << "header, entries, blank row";
    showLogin("5");
    EXPECT_EQ(label("lbl_EmplName"), " ACCOUNTS CLERK");
    EXPECT_EQ(label("lbl_Desig"), " OPERATOR");
    EXPECT_EQ(label("lbl_Dept"), " SALES");
    // The login has no rows yet, so this Y comes from the default and not from the database. Only
    // the save below turns it into rows, one for each catalogue entry.
    EXPECT_EQ(grid()->textMatrix(1, 3), "Y");
    EXPECT_EQ(grid()->item(1, 3)->background().color(), vbColour(0xFFFFC0));
    EXPECT_TRUE(grid()->item(1, 3)->font().bold());

    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "Successfully Saved ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5 AND SHOW_MENU = 'Y' AND "
                    "MENU_DISP = '.Enabled=TRUE'"),
              catalogueSize());
}

TEST_F(GrantAccessTest, OnlyYAndNChangeThePermissionColumn)
{
    open();
    showLogin("5");
    const int row = rowOfCaption("SMTP SERVER");
    ASSERT_GT(row, 0);
    // A small n is typed and a capital N is stored in the cell.
    typeAt(row, 3, "n");
    EXPECT_EQ(grid()->textMatrix(row, 3), "N");
    EXPECT_EQ(grid()->item(row, 3)->background().color(), vbColour(0x80C0FF));
    typeAt(row, 3, "x 7");
    EXPECT_EQ(grid()->textMatrix(row, 3), "N");
    // Column 2 is the caption: a key that is valid for the permission changes neither the caption
    // nor the permission beside it.
    typeAt(row, 2, "y");
    EXPECT_EQ(grid()->textMatrix(row, 2), "SMTP SERVER");
    EXPECT_EQ(grid()->textMatrix(row, 3), "N");

    // The last row belongs to no entry. An N typed there must not add a row, so the total stays at
    // the catalogue's size and the only N counted is that of SMTP SERVER.
    const int blank = grid()->rowCount() - 1;
    typeAt(blank, 3, "N");
    press(form.get(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5"), catalogueSize())
        << "the trailing blank row is never saved";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5 AND SHOW_MENU = 'N' AND "
                    "MENU_DISP = '.Enabled=FALSE'"),
              1);
}

TEST_F(GrantAccessTest, SavedRightsHideTheEntryAtTheNextLogon)
{
    open();
    showLogin("5");
    const int row = rowOfCaption("SMTP SERVER");
    typeAt(row, 3, "n");
    press(form.get(), 3);

    // A new window with the clerk's login id does what the next logon would do: it reads the
    // rights that were just saved.
    LoginValues clerk;
    clerk.User_LoginID = 5;
    clerk.User_FullName = "ACCOUNTS CLERK";
    AppContext clerkContext{t.db(), &clerk, &messages, &files, &settings};
    MDI_VANTEO window(clerkContext, formTable());
    window.Load_Form();
    EXPECT_FALSE(window.menuItem("mnu_SmtpServer")->isVisible());
    EXPECT_TRUE(window.menuItem("mnu_GMR")->isVisible());
    EXPECT_TRUE(window.menuItem("mnu_Login")->isEnabled()) << "the entry opens a real form";

    LoginValues guide;
    guide.User_LoginID = 6;
    AppContext guideContext{t.db(), &guide, &messages, &files, &settings};
    MDI_VANTEO other(guideContext, formTable());
    other.Load_Form();
    EXPECT_TRUE(other.menuItem("mnu_SmtpServer")->isVisible()) << "a login without rows sees everything";
}

// A new login's window has no menu: its empty area says its rights are not
// granted yet and who grants them. One shown an entry is not told so; one
// shown only a menu whose entries are all hidden is.
TEST_F(GrantAccessTest, ALoginShownNoEntryIsToldWhoGrantsItsRights)
{
    // Every catalogue row gets an N, the menus as well as the entries, so an entry becomes
    // reachable only once its menus are granted too. MENU_DISP is left out: SHOW_MENU alone
    // decides here.
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) SELECT 5, MENU_ID, 'N' FROM M_TBL_MENUDETAILS");
    LoginValues clerk;
    clerk.User_LoginID = 5;
    AppContext clerkContext{t.db(), &clerk, &messages, &files, &settings};
    // Gives null when the window has no such label, which is how a login that sees an entry is
    // recognised.
    const auto word = [](const MDI_VANTEO &window) { return window.findChild<QLabel *>("lbl_NoRights"); };
    {
        MDI_VANTEO window(clerkContext, formTable());
        window.Load_Form();
        ASSERT_NE(word(window), nullptr);
        EXPECT_EQ(word(window)->text(), noRightsYetText(5));
        EXPECT_TRUE(word(window)->text().contains(
            "MASTER > PROFILE | LOGINS | ACL | SMTP > GRANT MENU ACCESS RIGHTS (LOGIN CODE 5, "))
            << "the code it is granted by, which this login cannot look up";
    }
    // An update is enough because the insert above made a row for each catalogue entry; the
    // entry's name is turned into its MENU_ID by the subquery.
    const auto grant = [this](const char *entry) {
        t.exec("UPDATE M_TBL_MENUSHOW SET SHOW_MENU = 'Y' WHERE LOGIN_ID = 5 AND MENU_ID = "
               "(SELECT MENU_ID FROM M_TBL_MENUDETAILS WHERE Menu_Name = ?)",
               {entry});
    };
    // These two are the top menu and the submenu above mnu_SmtpServer. With both at Y and the
    // entries still at N, the label has to stay.
    grant("mnu_Master");
    grant("mnu_PLAS");
    {
        MDI_VANTEO window(clerkContext, formTable());
        window.Load_Form();
        EXPECT_NE(word(window), nullptr) << "menus without an entry open nothing";
    }
    grant("mnu_SmtpServer");
    MDI_VANTEO window(clerkContext, formTable());
    window.Load_Form();
    EXPECT_EQ(word(window), nullptr);
    // The notice stands in the window itself; no message box may come up at logon.
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The set passed in names what is hidden, not what is shown, so the empty set means that
// everything is visible.
TEST(MenuRights, AnEntryCountsShownOnlyWithItsMenuAndSubmenu)
{
    EXPECT_TRUE(showsAnyEntry({}));
    QSet<QString> everyEntry;
    for (const MenuItemDef &item : menuCatalogue())
        if (!item.isMenu)
            everyEntry << item.name;
    // Only entries are in the set, so all the menus count as visible here, and still the answer is
    // no.
    EXPECT_FALSE(showsAnyEntry(everyEntry));
    QSet<QString> allButSmtp = everyEntry;
    allButSmtp.remove("mnu_SmtpServer");
    EXPECT_TRUE(showsAnyEntry(allButSmtp));
    EXPECT_FALSE(showsAnyEntry(allButSmtp + QSet<QString>{"mnu_PLAS"})) << "its submenu hidden";
    EXPECT_FALSE(showsAnyEntry(allButSmtp + QSet<QString>{"mnu_Master"})) << "its top menu hidden";
}

TEST_F(GrantAccessTest, AFailedSaveLeavesTheOldRightsWhole)
{
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU, MENU_DISP) VALUES (5, 3, 'N', '.Enabled=FALSE')");
    // The index permits one row for login 5 and entry 3, so a list that names entry 3 twice is
    // bound to fail.
    t.exec("CREATE UNIQUE INDEX UX_TEST_RIGHTS ON M_TBL_MENUSHOW (LOGIN_ID, MENU_ID)");
    // The second row for one entry fails after the delete and the first insert.
    const Outcome saved = access_rights::save(t.db(), 5, {{3, {}, {}, "Y"}, {3, {}, {}, "Y"}});
    EXPECT_FALSE(saved.ok);
    // One row with N is the old one. No row would mean that the delete had stayed, and a Y that
    // the first insert had.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5"), 1);
    EXPECT_EQ(t.scalar("SELECT SHOW_MENU FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5").toString(), "N");
}

TEST_F(GrantAccessTest, LabelsAndSaveFollowTheLoginOnShow)
{
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (6, 3, 'N')");
    // No catalogue row has the number 9999, so this row never reaches the grid. The three rows
    // expected below are the header, entry 3 and the blank row.
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (6, 9999, 'N')");
    open();
    showLogin("5");
    // F2 for another code: the labels name that login, not the earlier one.
    child<QLineEdit>(form.get(), "txt_EmpID")->setText("6");
    press(form.get(), 2);
    EXPECT_EQ(label("lbl_EmplName"), " TOUR GUIDE");
    EXPECT_EQ(grid()->rowCount(), 3) << "only the rows with a catalogue entry";
    EXPECT_EQ(grid()->textMatrix(1, 3), "N");

    // Typing another code without loading it does not redirect the save.
    child<QLineEdit>(form.get(), "txt_EmpID")->setText("5");
    // The save writes what the grid holds, for the login that was loaded. Login 6 goes from two
    // rows to one because its rows are replaced and 9999 was not in the grid.
    press(form.get(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 6"), 1) << "the orphan row is gone";
}

TEST_F(GrantAccessTest, DeleteAsksThenLeavesTheCatalogueAsY)
{
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (5, 3, 'N')");
    open();
    showLogin("5");
    // The answer is set before the press, since the question comes up during it. After No the
    // question is the last message; after Yes a report follows it.
    messages.answers = {MsgAnswer::No};
    press(form.get(), 4);
    EXPECT_EQ(messages.last(), "DO WANT TO DELETE ACL FOR ACCOUNTS CLERK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW"), 1);
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 4);
    EXPECT_EQ(messages.last(), "Successfully Deleted ACL ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW"), 0);
    // The grid goes back from the single stored row to the full catalogue, as for a login that
    // never had rows.
    EXPECT_EQ(grid()->rowCount(), catalogueSize() + 2);
}

// The open form already shows the catalogue, but no login is loaded, so there is nobody to save it
// for.
TEST_F(GrantAccessTest, SaveWithoutALoginCodeChangesNothing)
{
    open();
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER LOGIN CODE PROPERLY ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW"), 0);
}
