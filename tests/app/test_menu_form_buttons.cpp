#include "vanteo/mdi_vanteo.h"
#include "app/menu_catalogue.h"
#include "app/menu_rights.h"
#include "vanteo/registry_forms.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// A button that opens another menu's form: the entry of the form that holds
// it, the button, the form it opens and the entry whose right that form
// follows.
struct MenuFormButton {
    const char *entry;
    const char *button;
    const char *opens;
    const char *governedBy;
};

void PrintTo(const MenuFormButton &b, std::ostream *out) { *out << b.entry << " " << b.button; }

const MenuFormButton kMenuFormButtons[] = {
    {"mnu_UnmatchCBPTQuotANCP", "Cmd_UpdStatus", "frm_UpdCBPT_Status", "mnu_CBPTStatus"},
};

// An item and the menus that hold it, up to its top menu.
QStringList wayTo(const QString &name)
{
    QStringList way;
    for (QString item = name; !item.isEmpty();) {
        way << item;
        QString parent;
        for (const MenuItemDef &def : menuCatalogue())
            if (def.name == item)
                parent = def.parent;
        item = parent;
    }
    return way;
}

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

class MenuFormButtonTest : public ::testing::TestWithParam<MenuFormButton> {};

} // namespace

// A login whose rights show the button's own form and nothing else (the
// issue's login sees only QUERIES > UN-MATCH CBPT QUOTATION ANCP) finds the
// button off, saying why, and a click opens nothing; once its rights show the
// opened form's entry too, the button opens that form.
TEST_P(MenuFormButtonTest, OpensItsFormOnlyForALoginWhoseRightsShowThatFormsEntry)
{
    const MenuFormButton &b = GetParam();
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "the entry shown" : "the entry hidden");
        TestDatabase t;
        LoginValues login;
        login.User_LoginID = 4;
        login.User_FullName = "QUERY CLERK";
        QStringList seen = wayTo(b.entry);
        if (shown)
            seen += wayTo(b.governedBy);
        int id = 0;
        for (const MenuItemDef &item : menuCatalogue()) {
            t.exec("INSERT INTO M_TBL_MENUDETAILS (MENU_ID, GROUP_ID, Menu_Name) VALUES (?, 1, ?)", {++id, item.name});
            t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (4, ?, ?)",
                   {id, QString(seen.contains(item.name) ? "Y" : "N")});
        }
        AppSettings settings{"/nonexistent/vanteo-test.ini"};
        ScriptedMessages messages;
        ScriptedFiles files;
        AppContext context{t.db(), &login, &messages, &files, &settings};
        MDI_VANTEO window(context, formTable());
        window.Load_Form();
        ASSERT_TRUE(window.menuItem(b.entry)->isVisible());
        ASSERT_EQ(window.menuItem(b.governedBy)->isVisible(), shown);

        QWidget *form = window.openEntry(b.entry);
        ASSERT_NE(form, nullptr);
        auto *button = form->findChild<QAbstractButton *>(b.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), shown);
        const QString why = "Not allowed for your login: its rights hide " + menuPath(b.governedBy);
        EXPECT_EQ(button->toolTip().contains(why), !shown) << button->toolTip().toStdString();
        button->click();
        QWidget *opened = topLevel(b.opens);
        EXPECT_EQ(opened != nullptr, shown);
        if (opened)
            opened->close();
        form->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryButton, MenuFormButtonTest, ::testing::ValuesIn(kMenuFormButtons),
                         [](const auto &info) { return std::string(info.param.button); });

// The right a form follows: its own entry's, or for a form without one the
// entry it belongs under; rights that could not be read open nothing.
TEST(MenuFormRights, AFormFollowsItsEntryAndUnreadRightsOpenNothing)
{
    EXPECT_EQ(menuEntryOfForm("frm_LstCBPT01"), "mnu_LstCBPT");
    EXPECT_EQ(menuEntryOfForm("frm_UpdCBPT_Status"), "mnu_CBPTStatus");
    EXPECT_EQ(menuEntryOfForm("frm_CBPT01_FRDB"), "") << "the booking form's own receipt: no entry governs it";
    EXPECT_EQ(whyFormOff(MenuShown{}, "frm_UpdCBPT_Status"), "");
    EXPECT_EQ(whyFormOff(MenuShown{false, {"mnu_LstCBPT"}}, "frm_UpdCBPT_Status"), "");
    EXPECT_EQ(whyFormOff(MenuShown{false, {"mnu_CBPTStatus"}}, "frm_UpdCBPT_Status"),
              "Not allowed for your login: its rights hide MASTER > CBPT STATUS - ACCOUNTS");
    EXPECT_FALSE(whyFormOff(MenuShown{true, {}}, "frm_UpdCBPT_Status").isEmpty());
    EXPECT_EQ(whyFormOff(MenuShown{true, {}}, "frm_CBPT01_FRDB"), "");
}
