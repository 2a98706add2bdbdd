/*
 * Checks what the administration forms and the main window do when a table they read cannot be
 * read. The tests hide a table through the fixture, trigger the read, and then look at the
 * recorded messages and at what stands in the database. The order of the steps matters: a table is
 * hidden only after the set-up that needs it, and where it is restored, that happens before the
 * next statement that uses it. Beyond the error text, the tests make sure that an unread table is
 * not taken for an empty one, which would offer rights or permit a deletion.
 */
#include "admin/frm_CompanyProfile.h"
#include "admin/frm_DocCode_Acc_Combination.h"
#include "admin/frm_GrantAccess.h"
#include "admin/frm_WebAccess.h"
#include "admin/menu_catalogue_rows.h"
#include "admin_fixture.h"
#include "vanteo/mdi_vanteo.h"
#include "app/menu_catalogue.h"
#include "vanteo/registry_forms.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace {

// The administration forms read logins, rights and heads afresh; here the table
// behind a read is hidden at the moment of the read.
class AdminFailedReads : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The catalogue has to be filled first, because the insert below takes the MENU_ID of
        // mnu_SmtpServer from it.
        ASSERT_TRUE(fillEmptyMenuCatalogue(t.db()).ok);
        addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
        // The clerk may not see the SMTP settings.
        const QVariant smtp = t.scalar("SELECT MENU_ID FROM M_TBL_MENUDETAILS WHERE Menu_Name = 'mnu_SmtpServer'");
        t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU, MENU_DISP) VALUES (5, ?, 'N', "
               "'.Enabled=FALSE')",
               {smtp});
    }

    // Looks at the last message only and ignores case; with no message at all the empty check
    // answers false before last() is called.
    bool toldAbout(const QString &table) const
    {
        return !messages.shown.isEmpty() && messages.last().contains(table, Qt::CaseInsensitive);
    }
    qint64 clerkRights() { return count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5"); }
};

// Setting the text does not load the login; the Return key does.
void enterIn(QLineEdit *box, const QString &text)
{
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Rights that could not be read were once shown as the catalogue with every
// entry allowed, and a save then granted them all.
TEST_F(AdminFailedReads, RightsThatCouldNotBeReadAreNeitherShownNorSaved)
{
    const QStringList tables = {"MST_LOGINDETAILS", "M_TBL_MENUSHOW"};
    for (const QString &table : tables) {
        SCOPED_TRACE(table.toStdString());
        frm_GrantAccess form(context);
        form.show();
        // Hidden after the form has opened, so the failure strikes the read of the login and not
        // the opening of the form.
        t.hideTable(table);
        messages.shown.clear();
        enterIn(child<QLineEdit>(&form, "txt_EmpID"), "5");
        EXPECT_TRUE(toldAbout(table)) << messages.last().toStdString();
        // Two rows are the header and the blank row; a grid offering the catalogue would have
        // more.
        EXPECT_LE(child<VbGrid>(&form, "Grid1")->rowCount(), 2) << "no rights are offered";
        EXPECT_FALSE(form.loadedLogin().has_value());

        // With the table back, the save itself could succeed. The refusal below must therefore
        // come from the form holding no loaded login, although 5 was entered.
        t.restoreTable(table);
        press(&form, 3);
        EXPECT_EQ(messages.last(), "PLEASE ENTER LOGIN CODE PROPERLY ....");
        EXPECT_EQ(clerkRights(), 1);
        EXPECT_EQ(t.scalar("SELECT SHOW_MENU FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5").toString(), "N");
    }
}

TEST_F(AdminFailedReads, RightsThatCannotBeReadAtLogonShowNoEntryAtAll)
{
    LoginValues clerk;
    clerk.User_LoginID = 5;
    AppContext clerkContext{t.db(), &clerk, &messages, &files, &settings};
    MDI_VANTEO window(clerkContext, formTable());
    t.hideTable("M_TBL_MENUSHOW");
    window.Load_Form();
    EXPECT_TRUE(toldAbout("M_TBL_MENUSHOW"));
    for (const MenuItemDef &item : menuCatalogue())
        if (!item.isMenu)
            EXPECT_FALSE(window.menuItem(item.name)->isVisible()) << item.name.toStdString();
}

TEST_F(AdminFailedReads, EveryAdministrationReadShowsTheDatabasesText)
{
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('APCM01', 'RENT', "
           "'OFFICE RENT')");
    // Declared outside the cases so that the actions can fill it and the loop can destroy each
    // form before the next case.
    std::unique_ptr<QWidget> form;
    const struct {
        const char *what;
        QString table;
        std::function<void()> act;
    } cases[] = {
        {"web access of a login", "MST_LOGINDETAILS",
         [&] {
             form = std::make_unique<frm_WebAccess>(context);
             enterIn(child<QLineEdit>(form.get(), "txt_LoginID"), "5");
         }},
        {"company profile", "MST_LOCATIONDETAILS", [&] { form = std::make_unique<frm_CompanyProfile>(context); }},
        {"document codes", "MST_DOCUMENTCODES",
         [&] { form = std::make_unique<frm_DocCode_Acc_Combination>(context); }},
        {"heads of a code", "M_TBL_DOCUMENTACCOUNT_COMB",
         [&] { form = std::make_unique<frm_DocCode_Acc_Combination>(context); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        t.hideTable(c.table);
        messages.shown.clear();
        // Three of the cases build their form here, after the hiding, so the read that fails is
        // the one made while the form is constructed.
        c.act();
        EXPECT_TRUE(toldAbout(c.table)) << messages.texts().join(" | ").toStdString();
        form.reset();
        t.restoreTable(c.table);
    }
}

// Whether a head is in use could not be looked up: it is not deleted.
TEST_F(AdminFailedReads, AHeadWhoseUseCouldNotBeCheckedIsNotDeleted)
{
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('APCM01', 'RENT', "
           "'OFFICE RENT')");
    frm_DocCode_Acc_Combination form(context);
    form.show();
    child<QComboBox>(&form, "Cmb_DocCode")->setCurrentText("APCM01");
    child<VbGrid>(&form, "Grid1")->setCurrentCell(1, 1);
    t.hideTable("M_TBL_TRANSACTION");
    messages.shown.clear();
    // A Yes stands ready although no question is expected: if the form did ask, the deletion would
    // go through and the count below would show it.
    messages.answers = {MsgAnswer::Yes};
    press(&form, 4);
    EXPECT_TRUE(toldAbout("M_TBL_TRANSACTION"));
    EXPECT_EQ(messages.shown.size(), 1) << "nothing is asked";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'RENT'"), 1);
}
