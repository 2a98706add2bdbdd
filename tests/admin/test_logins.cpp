/*
 * Drives frm_AddLogins as a user would and checks the rows it leaves in MST_LOGINDETAILS,
 * MST_COUNTER and M_TBL_MENUSHOW. A test opens the form, then either starts an addition with
 * typeNew() or loads a listed login with pick(), and presses toolbar button 3 to save or 5 to
 * delete. Which of the two came last decides whether a save adds or changes; after a successful
 * addition the form holds the new login, so the next save changes it. Passwords are checked twice,
 * as stored text against Encrypt_Text() and through the real logon by canLogOn().
 */
#include "admin/frm_AddLogins.h"
#include "admin/frm_WebAccess.h"
#include "admin_fixture.h"
#include "app/logon_logic.h"
#include "app/menu_catalogue.h"
#include "app/menu_rights.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The set-up of this class does not fill the menu catalogue, so a test that adds a login also
// exercises the filling of an empty one.
class LoginsTest : public AdminTest {
protected:
    // Has to come before the other helpers that go through form. Called again it gives a fresh
    // form, whose boxes hold nothing of what was typed before.
    frm_AddLogins *open()
    {
        form = std::make_unique<frm_AddLogins>(context);
        form->show();
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    VbGrid *grid() { return child<VbGrid>(form.get(), "Grid1"); }
    QString loginIdLabel() { return child<QLabel>(form.get(), "lbl_LoginID")->text(); }

    // Button 2 starts an addition, so a login picked earlier is no longer the one being saved.
    // Only the password goes in as an input method's commit, because the tests use letters there
    // that key clicks cannot carry. Saving is left to the caller.
    void typeNew(const QString &name, const QString &password, const QString &fullName)
    {
        press(form.get(), 2);
        QTest::keyClicks(box("txt_LoginName"), name);
        typeAnyText(box("txt_Password"), password);
        QTest::keyClicks(box("txt_EmplName"), fullName);
    }
    // Typed text beyond ASCII arrives as an input method's commit, as from a
    // keyboard layout that composes it (key clicks carry ASCII only).
    static void typeAnyText(QLineEdit *target, const QString &text)
    {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        // sendEvent() delivers the event before it returns, so an event on the stack is enough; a
        // posted one would have to live on the heap.
        QApplication::sendEvent(target, &commit);
    }

    // Compares the id as text with column 0. The blank last row has an empty text there and
    // matches no id; -1 means that the login is not listed.
    int rowOf(qint64 id)
    {
        for (int r = 1; r < grid()->rowCount(); ++r)
            if (grid()->textMatrix(r, 0) == QString::number(id))
                return r;
        return -1;
    }

    // Making a cell of the row current is what loads the login into the boxes. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void pick(qint64 id)
    {
        const int row = rowOf(id);
        ASSERT_GT(row, 0);
        grid()->setCurrentCell(row, 1);
    }

    // Goes through the same logon function and scramble key as the application, and drops the
    // values it fills: only success or failure counts.
    bool canLogOn(const QString &user, const QString &password)
    {
        LoginValues values;
        return logon::login(t.db(), user, password, settings.scrambleKey, values, QDateTime::currentDateTime());
    }

    std::unique_ptr<frm_AddLogins> form;
};

} // namespace

TEST_F(LoginsTest, AddDrawsTheIdAndStoresTheScrambledTrimmedPassword)
{
    // The counter holds the last number given, so the new login must get 41 + 1 = 42.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('LoginId', 41)");
    open();
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_4")->isEnabled());
    EXPECT_TRUE(form->findChild<QAction *>("Toolbar1_4")->toolTip().contains("every login is in the list below"))
        << "nothing ever turns Search Record on, and it says so";
    // The outer blanks are to be cut and the inner one kept, so "pa ss" is what gets stored and
    // what logs on.
    typeNew("clerk", "  pa ss  ", "accounts clerk");
    // Mixed case and a trailing blank go in without key events. ACCOUNTS CLERK in the row below
    // therefore shows that the save itself trims and capitalises.
    box("txt_EmplName")->setText("Accounts Clerk ");  // pasted text keeps its case
    press(form.get(), 3);

    EXPECT_EQ(messages.last(), "Successfully Saved Record ....\n\nThe new login sees no menu entry until its rights "
                               "are granted in MASTER > PROFILE | LOGINS | ACL | SMTP > GRANT MENU ACCESS RIGHTS "
                               "(LOGIN CODE 42).");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_EQ(loginIdLabel(), "42");
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'LoginId'"), 42);
    QSqlQuery row(t.db());
    row.exec("SELECT USER_NAME, USER_PASSWORD, FULL_NAME, Module_For, USER_DESIGNATION FROM MST_LOGINDETAILS "
             "WHERE LOGIN_ID = 42");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "clerk");
    EXPECT_EQ(row.value(1).toString(), Encrypt_Text("pa ss", "7"));
    EXPECT_EQ(row.value(2).toString(), "ACCOUNTS CLERK");
    EXPECT_EQ(row.value(3).toString(), "ACCOUNTS") << "first department by name";
    EXPECT_EQ(row.value(4).toString(), "ADMIN");
    EXPECT_TRUE(canLogOn("clerk", "pa ss"));

    // The list shows the login, chosen, with a mask that tells nothing of the password.
    const int listed = rowOf(42);
    ASSERT_GT(listed, 0);
    // Eight signs stand for a password of five characters, so the mask does not give its length
    // either.
    EXPECT_EQ(grid()->textMatrix(listed, 2), "$$$$$$$$");
    EXPECT_EQ(grid()->currentRow(), listed);
    EXPECT_EQ(grid()->textMatrix(grid()->rowCount() - 1, 0), "") << "one blank row stands last";

    // A second save changes the same login; it adds nothing, and says nothing of rights.
    box("txt_EmplName")->setText("CHIEF CLERK");
    // Button 2 was not pressed in between, so the form still holds login 42 and this save has to
    // be a change.
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "Successfully Saved Record ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 1);
    EXPECT_EQ(grid()->textMatrix(rowOf(42), 3), "CHIEF CLERK") << "the list follows the save";
}

TEST_F(LoginsTest, EssentialFieldsInOrder)
{
    open();
    struct Case {
        const char *name, *password, *fullName, *focus;
    };
    // Each case leaves one field without content, once empty and twice with blanks only, and names
    // the box that must get the focus. Blanks count as nothing entered.
    for (const Case &c : {Case{"", "x", "A", "txt_LoginName"}, Case{"u", "   ", "A", "txt_Password"},
                          Case{"u", "x", " ", "txt_EmplName"}}) {
        press(form.get(), 2);
        box("txt_LoginName")->setText(c.name);
        box("txt_Password")->setText(c.password);
        box("txt_EmplName")->setText(c.fullName);
        press(form.get(), 3);
        EXPECT_EQ(messages.last(), "All the Records are Essential");
        EXPECT_EQ(form->focusWidget(), box(c.focus)) << c.focus;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 0);
}

TEST_F(LoginsTest, ChangeKeepsOrReplacesThePassword)
{
    addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
    // Kept for comparison: a save that does not touch the password must leave exactly this text in
    // the row.
    const QString stored = t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS").toString();
    open();
    pick(5);
    EXPECT_EQ(loginIdLabel(), "5");
    EXPECT_EQ(box("txt_LoginName")->text(), "CLERK");
    EXPECT_NE(box("txt_Password")->text(), stored) << "the stored text never comes into the box";
    // "secret" has six characters and the box shows eight, so what stands in it is a filler.
    EXPECT_EQ(box("txt_Password")->text().size(), 8) << "nor its length";
    EXPECT_EQ(grid()->textMatrix(rowOf(5), 2), "$$$$$$$$");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_Department")->currentText(), "SALES");

    box("txt_EmplName")->setText("CHIEF CLERK");
    // The password box still holds the filler. If the save took it for a typed password, the
    // stored text would change and "secret" would no longer log on.
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "Successfully Saved Record ....");
    EXPECT_EQ(t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS").toString(), stored);
    EXPECT_EQ(t.scalar("SELECT FULL_NAME FROM MST_LOGINDETAILS").toString(), "CHIEF CLERK");
    EXPECT_TRUE(canLogOn("CLERK", "secret"));

    pick(5);
    // Emptied first, or the typed keys would join the filler and become part of the password.
    box("txt_Password")->clear();
    QTest::keyClicks(box("txt_Password"), "newpass");
    press(form.get(), 3);
    EXPECT_EQ(t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS").toString(), Encrypt_Text("newpass", "7"));
    EXPECT_TRUE(canLogOn("CLERK", "newpass"));
    EXPECT_FALSE(canLogOn("CLERK", "secret"));
}

TEST_F(LoginsTest, SavingALoginDeletedElsewhereIsNoSuccess)
{
    addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
    open();
    pick(5);
    // The row goes while the form still holds login 5. An update that matches no row is no SQL
    // error, so the form has to notice by other means that nothing was changed.
    t.exec("DELETE FROM MST_LOGINDETAILS");
    press(form.get(), 3);
    EXPECT_NE(messages.last(), "Successfully Saved Record ....");
    EXPECT_TRUE(messages.last().contains("no longer exists")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 0);
}

TEST_F(LoginsTest, AFailedAddStaysAnAddition)
{
    open();
    typeNew("clerk", "pw", "CLERK");
    // A login id already taken by a row the counter did not know of.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('LoginId', 0)");
    // The counter stands at 0, so the save draws 1 and meets this row.
    addLogin(1, "OTHER", "x", "OTHER");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "LOGIN ID 1 IS ALREADY IN USE: THE COUNTER LoginId STANDS BELOW THE LOGINS IN USE. "
                               "NOTHING WAS SAVED ....");
    EXPECT_EQ(loginIdLabel(), "") << "no id shown for a login that was not added";
    // 0 means that no login is loaded, which keeps the next save an addition.
    EXPECT_EQ(form->loadedLogin(), 0);

    // The next save adds again with a fresh number; it never reports a change of nothing.
    press(form.get(), 3);
    // The number 1 is used up although its save failed; otherwise this save would draw it again
    // and fail in the same way. Only the start is compared, because the message of an addition
    // goes on about the rights.
    EXPECT_TRUE(messages.last().startsWith("Successfully Saved Record ....")) << messages.last().toStdString();
    EXPECT_EQ(loginIdLabel(), "2");
    EXPECT_EQ(t.scalar("SELECT USER_NAME FROM MST_LOGINDETAILS WHERE LOGIN_ID = 2").toString(), "clerk");
    EXPECT_EQ(t.scalar("SELECT USER_NAME FROM MST_LOGINDETAILS WHERE LOGIN_ID = 1").toString(), "OTHER");
}

TEST_F(LoginsTest, DeleteAsksAndLeavesRightsAlone)
{
    addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
    t.exec("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU) VALUES (5, 1, 'N')");
    open();
    // Nothing is picked yet, so the form asks for a login and does not go on to the question.
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), "Please Login for Deletion....");

    pick(5);
    messages.answers = {MsgAnswer::No};
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), "Are U sure want delete login for ACCOUNTS CLERK");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 1);

    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), "Login is successfully deleted ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 0);
    // The rights row outlives its login, so M_TBL_MENUSHOW can hold rows for ids that are no
    // longer in MST_LOGINDETAILS.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW"), 1);
    EXPECT_EQ(grid()->rowCount(), 2) << "header and one blank row";
    EXPECT_EQ(loginIdLabel(), "");
}

TEST_F(LoginsTest, WebAccessButtonOpensTheFormWithoutALogin)
{
    addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
    open();
    // A login is loaded here on purpose: its id must not be carried over into the web access form.
    pick(5);
    press(form.get(), 6);
    frm_WebAccess *web = form->webAccessForm();
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(web->findChild<QLineEdit *>("txt_LoginID")->text(), "");
}

// Trimming belongs to the typed password, before scrambling. The blank or no-break space at the
// end of a stored text is part of the password, and trimmed() would cut off either, so the stored
// text must pass through reading and saving whole.
TEST_F(LoginsTest, APickedLoginSavedUntouchedStillLogsOn)
{
    // Under key 7 "delhi" scrambles to a text ending in a no-break space and
    // "café" to one ending in a blank.
    for (const QString &typed : {QString(" delhi "), QString::fromUtf16(u"caf\u00E9")}) {
        SCOPED_TRACE(typed.toStdString());
        open();
        typeNew("clerk", typed, "CLERK");
        press(form.get(), 3);
        ASSERT_TRUE(messages.last().startsWith("Successfully Saved Record ....")) << messages.last().toStdString();
        const qint64 id = form->loadedLogin();
        const QString stored =
            t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {id}).toString();
        EXPECT_EQ(stored, Encrypt_Text(typed.trimmed(), "7"));

        // A fresh form has only the database to go by, so the save below cannot fall back on the
        // password typed above.
        open();
        pick(id);
        box("txt_EmplName")->setText("SENIOR CLERK");
        press(form.get(), 3);
        ASSERT_EQ(messages.last(), "Successfully Saved Record ....");
        EXPECT_EQ(t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {id}).toString(), stored);
        EXPECT_TRUE(canLogOn("CLERK", typed.trimmed()));
        // Emptied so that the second password starts again without any login in the table.
        t.exec("DELETE FROM MST_LOGINDETAILS");
    }
}

TEST_F(LoginsTest, APasswordOutsideTheCodePageIsRefused)
{
    addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
    const QString stored = t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS").toString();
    open();
    // Cyrillic letters, which the code page in use cannot hold. The form must refuse them and not
    // store a replacement, and the focus goes back to the password box for another try.
    typeNew("other", QString::fromUtf16(u"\u043F\u0430\u0440\u043E\u043B\u044C"), "OTHER");
    press(form.get(), 3);
    EXPECT_TRUE(messages.last().contains("code page")) << messages.last().toStdString();
    EXPECT_EQ(form->focusWidget(), box("txt_Password"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 1);

    // Nor may a stored login be given one.
    pick(5);
    box("txt_Password")->clear();
    // Devanagari letters this time, on the path that changes a login; the old password has to
    // remain in the row.
    typeAnyText(box("txt_Password"), QString::fromUtf16(u"\u0915\u0916"));
    press(form.get(), 3);
    EXPECT_TRUE(messages.last().contains("code page")) << messages.last().toStdString();
    EXPECT_EQ(t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS").toString(), stored);
}

// A login of a database made before this rule has no rights rows and keeps
// every entry; a login made now sees none until its rights are granted.
TEST_F(LoginsTest, ANewLoginStartsWithNoMenuEntry)
{
    addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK");
    open();
    typeNew("newbie", "pw", "NEW CLERK");
    press(form.get(), 3);
    const qint64 id = form->loadedLogin();
    ASSERT_GT(id, 0) << messages.last().toStdString();

    // The catalogue was empty until this save. It has to be filled before the rights rows are
    // written, since there is one row for each of its entries.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUDETAILS"), menuCatalogue().size()) << "an empty catalogue is filled";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = ? AND SHOW_MENU = 'N' "
                    "AND MENU_DISP = '.Enabled=FALSE'",
                    {id}),
              menuCatalogue().size());
    // isFound() is asserted before the set is used, so a failed read cannot pass for a login with
    // nothing hidden.
    const ReadResult<QSet<QString>> hidden = hiddenMenuItems(t.db(), id);
    ASSERT_TRUE(hidden.isFound());
    for (const MenuItemDef &item : menuCatalogue())
        EXPECT_TRUE(hidden->contains(item.name)) << item.name.toStdString();
    EXPECT_TRUE(hiddenMenuItems(t.db(), 5)->isEmpty());

    // A change of the login leaves its rights as they are.
    t.exec("UPDATE M_TBL_MENUSHOW SET SHOW_MENU = 'Y' WHERE LOGIN_ID = ? AND MENU_ID = 1", {id});
    box("txt_EmplName")->setText("SENIOR CLERK");
    press(form.get(), 3);
    // The single Y set above serves as a mark: had the save written the rights again as N, the
    // count would be 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = ? AND SHOW_MENU = 'Y'", {id}), 1);
}

TEST_F(LoginsTest, ALoginWhoseRightsCannotBeWrittenIsNotAdded)
{
    open();
    typeNew("newbie", "pw", "NEW CLERK");
    // Renamed after the form has opened, so that the writing of the rights fails during the save.
    t.exec("ALTER TABLE M_TBL_MENUSHOW RENAME TO M_TBL_MENUSHOW_GONE");
    press(form.get(), 3);
    EXPECT_FALSE(messages.last().startsWith("Successfully")) << messages.last().toStdString();
    EXPECT_EQ(form->loadedLogin(), 0);
    // The login and its rights stand or fall together: a login left without rights rows would
    // count as one that sees the whole menu.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOGINDETAILS"), 0) << "no login that would see every entry";
}
