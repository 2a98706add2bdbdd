#include "vanteo/mdi_vanteo.h"
#include "app/login_changes.h"
#include "app/menu_catalogue.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        login.User_LoginID = 3;
        // The blanks at both ends must not reach the caption, which is checked without them.
        login.User_FullName = " ACCOUNTS CLERK ";
        login.Location_Name = "MAIN BRANCH";
        context = {t.db(), &login, &messages, &files, &settings};
        // Ids follow the order of the names: mnu_Master 1, mnu_CSP 2, mnu_LstCBPT 3, mnu_SrcParty
        // 4, mnu_Login 5. The tests pass these numbers to rights(), so a new name belongs at the
        // end.
        int id = 1;
        for (const char *name : {"mnu_Master", "mnu_CSP", "mnu_LstCBPT", "mnu_SrcParty", "mnu_Login"})
            t.exec("INSERT INTO M_TBL_MENUDETAILS (MENU_ID, GROUP_ID, Menu_Name) VALUES (?, 1, ?)", {id++, QString(name)});
        // Two forms that stand in for later ones: one dialog, one child window.
        forms.insert("frm_Search_Party", {[](AppContext &, QWidget *parent) {
            auto *d = new QDialog(parent);
            d->setObjectName("frm_Search_Party");
            return static_cast<QWidget *>(d);
        }, false});
        // Ignores the parent it is offered and returns a bare widget, which the window places in
        // its MDI area. The counter shows whether a second menu press made a new list or reused
        // the open one.
        forms.insert("frm_LstCBPT01", {[this](AppContext &, QWidget *) {
            ++listsMade;
            auto *w = new QWidget;
            w->setObjectName("frm_LstCBPT01");
            return w;
        }, false});
    }

    // The default login, 3, is the one SetUp logs on; another id gives rows that must have no
    // effect on it.
    void rights(int menuId, const QString &show, int loginId = 3)
    {
        t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (?, ?, ?)", {loginId, menuId, show});
    }

    // Loads the window but does not show it; tests that depend on focus or visible forms call
    // show() themselves.
    std::unique_ptr<MDI_VANTEO> open()
    {
        auto window = std::make_unique<MDI_VANTEO>(context, forms);
        window->Load_Form();
        return window;
    }

    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
    FormTable forms;
    int listsMade = 0;
};

} // namespace

TEST(MenuCatalogue, HoldsEveryItemOnceInDesignOrder)
{
    const QList<MenuItemDef> &items = menuCatalogue();
    // The totals are fixed on purpose: adding or removing a menu item has to be matched here, in
    // both counts if it is a menu.
    EXPECT_EQ(items.size(), 128);
    QSet<QString> names;
    int menus = 0;
    for (const MenuItemDef &item : items) {
        EXPECT_FALSE(names.contains(item.name)) << item.name.toStdString();
        names.insert(item.name);
        menus += item.isMenu ? 1 : 0;
    }
    EXPECT_EQ(menus, 12);
    EXPECT_EQ(items.first().name, "mnu_Master");
    EXPECT_EQ(items.last().name, "mnu_ExpImpMenudetails");
}

TEST_F(MainWindowTest, CaptionAndBuiltMenus)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "WELCOME ACCOUNTS CLERK TO MAIN BRANCH");
    ASSERT_NE(window->menuItem("mnu_SmtpServer"), nullptr);
    // The trailing blank belongs to the caption and is kept, unlike the blanks around the user's
    // name.
    EXPECT_EQ(window->menuItem("mnu_SmtpServer")->text(), "SMTP SERVER ");
    EXPECT_EQ(window->findChild<QMenu *>("mnu_PLAS")->title(), "PROFILE | LOGINS | ACL | SMTP");
    EXPECT_FALSE(window->menuItem("mnu_SmtpServer")->isEnabled()) << "no form yet: present and disabled";
    EXPECT_TRUE(window->menuItem("mnu_SrcParty")->isEnabled());
}

// The company profile corrects the company's name: the caption follows at once.
TEST_F(MainWindowTest, TheCaptionFollowsTheCompanysNameAsCorrected)
{
    // Declared before the window and so destroyed after it, which keeps the sender alive as long
    // as the window may listen.
    LoginChanges changes;
    context.loginChanges = &changes;
    auto window = open();
    // The signal carries no name, so the shared login values must be changed first; the window
    // reads the new name from there.
    login.Location_Name = "SUNRISE HOLIDAYS";
    emit changes.companyRenamed();
    EXPECT_EQ(window->windowTitle(), "WELCOME ACCOUNTS CLERK TO SUNRISE HOLIDAYS");
}

TEST_F(MainWindowTest, RightsHideOnlyWhatSaysN)
{
    rights(2, "N");  // submenu mnu_CSP
    rights(3, "N");  // entry mnu_LstCBPT
    // The "N" for item 3 was stored first and must win over this "Y".
    rights(3, "Y");  // a second row for the same item does not count
    rights(4, "n");  // lower case does not hide
    rights(5, "");   // empty does not hide
    rights(1, "N", 99);  // another login's rights
    auto window = open();
    EXPECT_FALSE(window->menuItem("mnu_CSP")->isVisible());
    EXPECT_FALSE(window->menuItem("mnu_LstCBPT")->isVisible());
    EXPECT_TRUE(window->menuItem("mnu_SrcParty")->isVisible());
    EXPECT_TRUE(window->menuItem("mnu_Login")->isVisible());
    EXPECT_TRUE(window->menuItem("mnu_Master")->isVisible());
    EXPECT_TRUE(window->menuItem("mnu_Country")->isVisible()) << "its submenu carries it away; the entry has no row";
    EXPECT_TRUE(window->menuItem("mnu_Queries")->isVisible()) << "an item without a catalogue row stays visible";
}

TEST_F(MainWindowTest, HiddenTopMenuAndRightsChangedLaterWaitForTheNextLogon)
{
    rights(1, "N");
    auto window = open();
    EXPECT_FALSE(window->menuItem("mnu_Master")->isVisible());
    // The open window has read its rights and keeps the item hidden, while the window opened two
    // lines below finds "Y" and shows it.
    t.exec("UPDATE M_TBL_MENUSHOW SET SHOW_MENU = 'Y'");
    EXPECT_FALSE(window->menuItem("mnu_Master")->isVisible());
    EXPECT_TRUE(open()->menuItem("mnu_Master")->isVisible());
}

TEST_F(MainWindowTest, FormsOpenOnceAndCloseWithTheWindow)
{
    auto window = open();
    window->show();
    QWidget *list = window->openEntry("mnu_LstCBPT");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(window->openEntry("mnu_LstCBPT"), list) << "an open form is brought to the front";
    EXPECT_EQ(listsMade, 1);
    ASSERT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(window->mdiArea()->subWindowList().first()->isMaximized());

    // Minimized, it is still the one open; closed, though not yet deleted
    // (a close and a menu press replayed one after the other once a wait is
    // over), the menu opens it anew, and the new one stays.
    window->mdiArea()->subWindowList().first()->showMinimized();
    EXPECT_EQ(window->openEntry("mnu_LstCBPT"), list) << "a minimized form is still open";
    window->mdiArea()->subWindowList().first()->showMaximized();
    // A QPointer turns null when its widget is deleted, so it can be asked later, when the plain
    // pointer would dangle.
    const QPointer<QWidget> closed(list);
    ASSERT_TRUE(list->close());
    // The closed list still exists at this point, because its deletion waits in the event queue;
    // finding it by name alone would return a form about to vanish.
    QWidget *again = window->openEntry("mnu_LstCBPT");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, list) << "the menu brought up the form being closed";
    const QPointer<QWidget> opened(again);
    // Runs the waiting deletions now. The old list must go and the new one, which has the same
    // object name, must stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    ASSERT_FALSE(opened.isNull()) << "the form opened again went with the one closed";
    EXPECT_TRUE(opened->isVisible());
    list = again;

    // The call returns while the dialog is still open, so a modal form does not hold up the
    // caller.
    QWidget *search = window->openEntry("mnu_SrcParty");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isModal());
    EXPECT_EQ(window->openEntry("mnu_SmtpServer"), nullptr);

    QPointer<QWidget> searchGuard(search), listGuard(list);
    // Closing the window must take both forms with it, the modal dialog and the MDI child; their
    // deletion is deferred, so the queue is run before the pointers are checked.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(searchGuard.isNull());
    EXPECT_TRUE(listGuard.isNull());
}

// A list open in the main window owns the letters its captions mark, though
// the menu bar marks the same ones: "&Show Record" is pressed by Alt+S at every
// press ("&SEARCH RECORD"), "&TO DATE" takes the user into its date
// ("&TRANSACTION"). A letter the list does not mark still opens its menu, and
// one that two of its buttons share, and no menu, stays the toolkit's.
TEST_F(MainWindowTest, TheListInFrontOwnsItsCaptionLetters)
{
    // One counter for all the buttons: Show Record adds 1 and either export button adds 100, so a
    // stray export press cannot pass for a Show Record press.
    int shown = 0;
    // Takes the place of the fixture's list under the same name, and has to do so before open()
    // hands the table to the window.
    forms.insert("frm_LstCBPT01", {[&shown](AppContext &, QWidget *) {
        auto *list = new QWidget;
        list->setObjectName("frm_LstCBPT01");
        auto *layout = new QVBoxLayout(list);
        auto *party = new QLineEdit(list);
        party->setObjectName("txt_PartyCode");
        auto *toLabel = new QLabel("&TO DATE", list);
        auto *to = new QDateEdit(list);
        to->setObjectName("txt_ToDate");
        // A label cannot take input itself; its buddy is the field that receives the focus when
        // the label's letter is pressed.
        toLabel->setBuddy(to);
        auto *show = new QPushButton("&Show Record", list);
        QObject::connect(show, &QPushButton::clicked, [&shown] { ++shown; });
        // Two buttons of the list's own marking X: the toolkit moves between them.
        auto *exportList = new QPushButton("E&xport", list);
        auto *exportTotals = new QPushButton("E&xport Totals", list);
        exportList->setObjectName("Cmd_ExpXls");
        exportTotals->setObjectName("Cmd_ExpTotals");
        QObject::connect(exportList, &QPushButton::clicked, [&shown] { shown += 100; });
        QObject::connect(exportTotals, &QPushButton::clicked, [&shown] { shown += 100; });
        for (QWidget *w : {static_cast<QWidget *>(party), static_cast<QWidget *>(toLabel), static_cast<QWidget *>(to),
                           static_cast<QWidget *>(show), static_cast<QWidget *>(exportList),
                           static_cast<QWidget *>(exportTotals)})
            layout->addWidget(w);
        return static_cast<QWidget *>(list);
    }, false});
    auto window = open();
    window->show();
    // Alt letters are matched in the active window, so without this the key presses below would
    // prove nothing.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget *list = window->openEntry("mnu_LstCBPT");
    ASSERT_NE(list, nullptr);
    list->findChild<QLineEdit *>("txt_PartyCode")->setFocus();

    // Pressed three times because a letter claimed by both a button and a menu could work at one
    // press and go astray at the next.
    for (int press = 1; press <= 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(shown, press);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "press " << press;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    auto *to = list->findChild<QDateEdit *>("txt_ToDate");
    // The date edit types through an inner line edit, so the focus may rest on either of the two.
    EXPECT_TRUE(QApplication::focusWidget() == to || to->isAncestorOf(QApplication::focusWidget()));

    for (int press = 1; press <= 2; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    // Still the 3 from Alt+S; had an export button been pressed, the count would be 103 or more.
    EXPECT_EQ(shown, 3) << "a letter two buttons share presses neither";
    EXPECT_TRUE(QApplication::focusWidget()->objectName().startsWith("Cmd_Exp"));

    // None of the list's captions marks Q, so the letter is free to open the menu bar's own menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mnu_Queries");
    // An open popup grabs keyboard and mouse, so it is closed before the test ends.
    menu->close();
}
