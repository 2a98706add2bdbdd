/*
 * Takes the logon form and the first-login form through their checks against a test database, with
 * message boxes caught by ScriptedMessages instead of being shown. The fixture stores one login,
 * scrambled with the same key the form finds in the settings, and each test then fills the boxes
 * by name and runs the checks directly or through keys and clicks. A successful logon writes the
 * user into the shared LoginValues, stamps the login's row, emits loggedIn and hides the form. The
 * first-login tests start with no stored login and end by logging on with the one they created.
 */
#include "app/encrypt_text.h"
#include "vanteo/frm_first_login.h"
#include "vanteo/frm_logon.h"
#include "app/logon_logic.h"
#include "db/dialect.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A logon form on a fresh database with one stored login.
class LogonTest : public ::testing::Test {
protected:
    // The scramble key has to be set before addLogin, which uses it for the stored password. The
    // blanks around the stored names are deliberate: the location is expected trimmed, the full
    // name exactly as stored.
    void SetUp() override
    {
        settings.scrambleKey = "7";
        context = {t.db(), &login, &messages, &files, &settings};
        addLogin(5, "CLERK", "secret", "ACCOUNTS CLERK  ", "12");
        t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME) VALUES ('  MAIN BRANCH ')");
    }

    // Stores the password as Encrypt_Text gives it under the current key, so a test that changes
    // settings.scrambleKey afterwards could no longer log this user on. An empty QVariant as
    // consultant stores a NULL.
    void addLogin(int id, const QString &user, const QString &password, const QString &fullName, const QVariant &consultant)
    {
        t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, CONSULTANT_CODE) "
               "VALUES (?, ?, ?, ?, ?)",
               {id, user, Encrypt_Text(password, settings.scrambleKey), fullName, consultant});
    }

    // Replaces the form of an earlier call, which is destroyed here, so pointers taken from it
    // through box() must not be used afterwards. The callback answers whether the program is
    // already running. The form is shown but not loaded; callers run Load_Form themselves, since
    // its result is part of what is tested.
    frm_logon *makeForm(bool anotherCopy = false)
    {
        form = std::make_unique<frm_logon>(context, [anotherCopy] { return anotherCopy; });
        form->show();
        return form.get();
    }

    // Looks in the current form, so makeForm must have run; an unknown name gives null.
    QLineEdit *box(const char *name) { return form->findChild<QLineEdit *>(name); }

    // Members are destroyed in reverse order, so the form goes first, while the context and the
    // database, login, messages and settings it points to still exist. Keep form last.
    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
    std::unique_ptr<frm_logon> form;
};

} // namespace

TEST_F(LogonTest, LoadShowsTheLocationAndRefusesASecondCopy)
{
    // Loading reads "  MAIN BRANCH " from the database, and the trimmed name must reach both the
    // label and the shared login values.
    ASSERT_TRUE(makeForm()->Load_Form());
    EXPECT_EQ(form->findChild<QLabel *>("Label3")->text(), "MAIN BRANCH");
    EXPECT_EQ(login.Location_Name, "MAIN BRANCH");

    // makeForm has already shown this second form, so the last check proves that the refused load
    // hides it again.
    makeForm(true);
    EXPECT_FALSE(form->Load_Form());
    EXPECT_EQ(messages.last(), "Program is already running.");
    EXPECT_EQ(messages.shown.last().title, "Korvis Datelon");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LogonTest, TypedUserNameTurnsToCapitalsAndEnterChecksIt)
{
    makeForm()->Load_Form();
    QLineEdit *name = box("txt_UsrName");
    name->setFocus();
    QTest::keyClicks(name, "clerk");
    EXPECT_EQ(name->text(), "CLERK");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_TRUE(form->nameAccepted());
    // The two trailing blanks show that the label takes the full name as stored, without trimming.
    EXPECT_EQ(form->findChild<QLabel *>("Label4")->text(), "ACCOUNTS CLERK  ");
}

TEST_F(LogonTest, CheckMessagesWordForWord)
{
    struct Case {
        QString user, password;
        // Picks the check to run: true for the one behind Enter in the name box, false for the one
        // behind the login button.
        bool viaEnter;
        QString message;
        MsgIcon icon;
    };
    // Fixes the order of the checks as well as the words: an empty name is told before the
    // password is looked at. On the password path an unknown name gives the same message as a
    // wrong password. Blanks alone count as no password, but "secret " is compared with its blank
    // and fails.
    const QList<Case> cases = {
        {"   ", "", true, "Username is necessary ....", MsgIcon::Information},
        {"NOBODY", "", true, "Invalid Username .......", MsgIcon::Critical},
        {"", "secret", false, "Username is necessary ....", MsgIcon::Information},
        {"CLERK", "   ", false, "Password is necessary ....", MsgIcon::Information},
        {"CLERK", "wrong", false, "Invalid Password .......", MsgIcon::Critical},
        {"CLERK", "secret ", false, "Invalid Password .......", MsgIcon::Critical},
        {"NOBODY", "secret", false, "Invalid Password .......", MsgIcon::Critical},
    };
    for (const Case &c : cases) {
        makeForm()->Load_Form();
        // Cleared after Load_Form, so that the count of one below covers the check alone.
        messages.shown.clear();
        box("txt_UsrName")->setText(c.user);
        box("txt_Password")->setText(c.password);
        if (c.viaEnter)
            form->Validate_UsrName();
        else
            form->Validate_Passwd();
        ASSERT_EQ(messages.shown.size(), 1) << c.user.toStdString() << "/" << c.password.toStdString();
        EXPECT_EQ(messages.last(), c.message);
        EXPECT_EQ(messages.shown.last().icon, c.icon);
        EXPECT_EQ(messages.shown.last().title, "Korvis Datelon");
        EXPECT_TRUE(form->isVisible()) << "any number of attempts is allowed";
        EXPECT_EQ(box("txt_Password")->text(), c.password) << "texts stay as typed";
    }
}

// A lookup that failed once said "Invalid Username" or "Invalid Password",
// sending the user to retype what was right.
TEST_F(LogonTest, ALookUpThatFailsShowsTheDatabasesTextAndLogsNobodyOn)
{
    makeForm()->Load_Form();
    box("txt_UsrName")->setText("CLERK");
    box("txt_Password")->setText("secret");
    // The table disappears after the form has loaded, so the look-up itself is what fails, once on
    // each path.
    t.hideTable("MST_LOGINDETAILS");
    for (const bool viaEnter : {true, false}) {
        messages.shown.clear();
        if (viaEnter)
            form->Validate_UsrName();
        else
            form->Validate_Passwd();
        ASSERT_EQ(messages.shown.size(), 1);
        // The table's name in the message shows it is the database's own text and not one of the
        // form's fixed sentences.
        EXPECT_TRUE(messages.last().contains("MST_LOGINDETAILS", Qt::CaseInsensitive)) << messages.last().toStdString();
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_FALSE(form->nameAccepted());
    // With the table back, the same form and the same texts must log on, so a failed look-up
    // leaves nothing behind that blocks a retry.
    t.restoreTable("MST_LOGINDETAILS");
    messages.shown.clear();
    form->Validate_Passwd();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(login.User_FullName, "ACCOUNTS CLERK  ");
}

TEST_F(LogonTest, SuccessStampsTheLoginAndKeepsTheValues)
{
    makeForm()->Load_Form();
    bool opened = false;
    // Connected before the click, since the signal comes during it.
    QObject::connect(form.get(), &frm_logon::loggedIn, [&] { opened = true; });
    box("txt_UsrName")->setText("CLERK");
    box("txt_Password")->setText("secret");
    QTest::mouseClick(form->findChild<QPushButton *>("Cmd_Login"), Qt::LeftButton);

    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(login.User_LoginID, 5);
    EXPECT_EQ(login.User_FullName, "ACCOUNTS CLERK  ") << "the stamp is the name as stored";
    // The consultant code was stored from the text "12" and must arrive as a number.
    EXPECT_EQ(login.User_ConsultantCode, 12);
    // The stamp is kept in two columns, the day in LAST_LOGIN and the time in Last_LoginTime, so
    // both are read back. The time may differ from now by less than 120 seconds in either
    // direction, which leaves room for a slow run.
    EXPECT_EQ(dialect::dateFrom(t.scalar("SELECT LAST_LOGIN FROM MST_LOGINDETAILS WHERE LOGIN_ID = 5")), QDate::currentDate());
    const QTime stamped = dialect::dateTimeFrom(t.scalar("SELECT Last_LoginTime FROM MST_LOGINDETAILS WHERE LOGIN_ID = 5")).time();
    EXPECT_LT(qAbs(stamped.secsTo(QTime::currentTime())), 120);
}

TEST_F(LogonTest, QuotesAndPercentInTheNameReachTheDatabaseAsValues)
{
    // The quote would end a string in pasted SQL and the % would act as a wildcard, so this login
    // can be found only if name and password travel as plain values.
    addLogin(6, "O'HARA%", "pa'ss%", "QUOTED NAME", QVariant());
    makeForm()->Load_Form();
    box("txt_UsrName")->setText("%");
    box("txt_Password")->setText("%");
    form->Validate_Passwd();
    EXPECT_EQ(messages.last(), "Invalid Password .......") << "a % matches nothing by pattern";

    box("txt_UsrName")->setText("O'HARA%");
    box("txt_Password")->setText("pa'ss%");
    form->Validate_Passwd();
    // Id 6 and not the fixture's 5 proves that the quoted row itself was matched.
    EXPECT_EQ(login.User_LoginID, 6);
    EXPECT_EQ(login.User_ConsultantCode, 0) << "a login without a consultant gives 0";
}

TEST_F(LogonTest, PasswordBoxWaitsForAnAcceptedName)
{
    makeForm()->Load_Form();
    // Focus moves and their events need an active window, hence the wait before any setFocus.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *password = box("txt_Password");
    password->setFocus();
    // Lets queued events run before the focus is checked, in case the form moves it back a little
    // later.
    QApplication::processEvents();
    EXPECT_TRUE(box("txt_UsrName")->hasFocus()) << "the focus goes back to the user name";

    box("txt_UsrName")->setText("CLERK");
    QTest::keyClick(box("txt_UsrName"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(password->hasFocus()) << "an accepted name moves on to the password";
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

// A click or Tab into the password checks the name as Enter does: a known
// name lets the password keep the focus, any other is told and the focus
// goes back, so that a password is never typed into the name box unawares.
TEST_F(LogonTest, AClickOrTabIntoThePasswordChecksTheNameFirst)
{
    // The expected message is empty where the name is accepted; the loop compares it with an empty
    // string when nothing was shown, so an unwanted message fails the case too.
    const struct {
        const char *name;
        Qt::FocusReason reason;
        bool passwordKeepsFocus;
        QString message;
    } cases[] = {{"CLERK", Qt::MouseFocusReason, true, {}},
                 {"CLERK", Qt::TabFocusReason, true, {}},
                 {"", Qt::MouseFocusReason, false, "Username is necessary ...."},
                 {"NOBODY", Qt::TabFocusReason, false, "Invalid Username ......."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(int(c.reason)));
        messages.shown.clear();
        makeForm()->Load_Form();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // setText enters the name without Enter, so no check has run before the focus moves and
        // the one caused by the move is what is seen.
        box("txt_UsrName")->setText(c.name);
        box("txt_Password")->setFocus(c.reason);
        QApplication::processEvents();
        EXPECT_EQ(box("txt_Password")->hasFocus(), c.passwordKeepsFocus);
        EXPECT_EQ(box("txt_UsrName")->hasFocus(), !c.passwordKeepsFocus);
        EXPECT_EQ(messages.shown.isEmpty() ? QString() : messages.last(), c.message);
    }
}

TEST_F(LogonTest, TheKeyboardAloneLogsOn)
{
    // Name, Enter, password, Enter, Enter on the focused login button.
    makeForm()->Load_Form();
    // Needed because the test later asks the application which widget has the focus, and an
    // inactive window would have none.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClicks(box("txt_UsrName"), "clerk");
    QTest::keyClick(box("txt_UsrName"), Qt::Key_Return);
    QTest::keyClicks(box("txt_Password"), "secret");
    QTest::keyClick(box("txt_Password"), Qt::Key_Return);
    // Read from the application rather than found by name: the test must prove that Enter in the
    // password box moved the focus to the login button.
    QWidget *focused = QApplication::focusWidget();
    ASSERT_EQ(focused, form->findChild<QPushButton *>("Cmd_Login"));
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(LogonTest, LoginNamesMatchWhateverTheirCaseAndTrailingBlanks)
{
    // Names are stored as typed; the logon types capitals.
    addLogin(6, "admin", "pw6", "FIRST ADMIN", QVariant());
    addLogin(7, "Mixed   ", "pw7", "MIXED CASE", QVariant());
    struct Case {
        QString typed, password;
        int id;
    };
    // " Admin " loses its blanks and its case before it meets the stored "admin", and "mixed"
    // finds "Mixed   " although that row has trailing blanks. "clerk" covers the reverse, small
    // letters typed for a name stored in capitals.
    const Case cases[] = {{"admin", "pw6", 6}, {"ADMIN", "pw6", 6}, {" Admin ", "pw6", 6},
                          {"mixed", "pw7", 7}, {"clerk", "secret", 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Emptied for each case; otherwise the id left by the previous one, 6 in the first three,
        // could hide a logon that failed.
        login = LoginValues();
        makeForm()->Load_Form();
        messages.shown.clear();
        box("txt_UsrName")->setText(c.typed);
        form->Validate_UsrName();
        EXPECT_TRUE(form->nameAccepted());
        box("txt_Password")->setText(c.password);
        form->Validate_Passwd();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
        EXPECT_EQ(login.User_LoginID, c.id);
    }
}

TEST_F(LogonTest, AFirstLoginTypedInSmallLettersLogsOn)
{
    // Removes the fixture's CLERK so that the database counts as having no login yet. The location
    // row stays and is given the new company's name.
    t.exec("DELETE FROM MST_LOGINDETAILS");
    frm_FirstLogin first(context);
    first.show();
    // Sets the text directly, past any filter on typed keys, so "admin" reaches Save_Record in
    // small letters.
    auto typeInto = [&first](const char *name, const QString &text) {
        first.findChild<QLineEdit *>(name)->setText(text);
    };
    typeInto("txt_CompName", "Sunrise Holidays");
    typeInto("txt_CityName", "KOCHI");
    typeInto("txt_StateName", "KERALA");
    typeInto("txt_LoginName", "admin");
    typeInto("txt_EmplName", "OFFICE HEAD");
    // A password outside the code page is refused before anything is stored.
    const QString cyrillic = QString::fromUtf16(u"\u043F\u0430\u0440\u043E\u043B\u044C");
    typeInto("txt_Password", cyrillic);
    typeInto("txt_PasswordAgain", cyrillic);
    first.Save_Record();
    EXPECT_TRUE(messages.last().contains("code page")) << messages.last().toStdString();
    // A refused save must not leave a login behind, or the first-login form would no longer be the
    // right one to show.
    EXPECT_TRUE(logon::noLoginExists(t.db()));

    typeInto("txt_Password", "start1");
    typeInto("txt_PasswordAgain", "start1");
    first.Save_Record();
    EXPECT_EQ(messages.last(), "Successfully Saved Record ....");
    EXPECT_EQ(t.scalar("SELECT USER_NAME FROM MST_LOGINDETAILS").toString(), "admin") << "stored as typed";

    // The logon and the main window's caption name the company just given.
    makeForm()->Load_Form();
    // The fixture's MAIN BRANCH must be gone: the company typed above has replaced it in the row
    // that the logon reads.
    EXPECT_EQ(login.Location_Name, "Sunrise Holidays");
    QLineEdit *name = box("txt_UsrName");
    QTest::keyClicks(name, "admin");
    // The name was stored as "admin" but the box turns it into "ADMIN", so the acceptance that
    // follows depends on a match that ignores case.
    EXPECT_EQ(name->text(), "ADMIN");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(form->nameAccepted()) << messages.last().toStdString();
    EXPECT_EQ(form->findChild<QLabel *>("Label4")->text(), "OFFICE HEAD");
    bool opened = false;
    QObject::connect(form.get(), &frm_logon::loggedIn, [&] { opened = true; });
    box("txt_Password")->setText("start1");
    QTest::mouseClick(form->findChild<QPushButton *>("Cmd_Login"), Qt::LeftButton);
    EXPECT_TRUE(opened) << messages.last().toStdString();
    EXPECT_EQ(login.User_FullName, "OFFICE HEAD");
}

TEST(FirstLogin, ChecksAndStoresTheFirstAdministratorAndTheCompany)
{
    // Uses a database of its own instead of the fixture, which would already hold a login.
    TestDatabase t;
    EXPECT_TRUE(logon::noLoginExists(t.db()));
    const logon::Company office{" Sunrise Holidays ", "KOCHI", "KERALA"};
    const QString cyrillic = QString::fromUtf16(u"\u043F\u0430\u0440\u043E\u043B\u044C");
    // Pairs a faulty entry with the box that the check must name, so that the form can point the
    // user to it. The company name is refused at 101 characters and the login name at 12; two
    // blanks count as no password.
    const QList<QPair<logon::FirstLogin, QString>> refused = {
        {{"BOSS", "ADMIN", "pw", "pw", {"", "KOCHI", "KERALA"}}, "txt_CompName"},
        {{"BOSS", "ADMIN", "pw", "pw", {"SUNRISE", " ", "KERALA"}}, "txt_CityName"},
        {{"BOSS", "ADMIN", "pw", "pw", {"SUNRISE", "KOCHI", ""}}, "txt_StateName"},
        {{"BOSS", "ADMIN", "pw", "pw", {QString(101, 'S'), "KOCHI", "KERALA"}}, "txt_CompName"},
        {{"", "ADMIN", "pw", "pw", office}, "txt_LoginName"},
        {{"TOOLONGNAME1", "ADMIN", "pw", "pw", office}, "txt_LoginName"},
        {{"BOSS", " ", "pw", "pw", office}, "txt_EmplName"},
        {{"BOSS", "ADMIN", "  ", "  ", office}, "txt_Password"},
        {{"BOSS", "ADMIN", "pw", "px", office}, "txt_PasswordAgain"},
        // Outside the code page every such letter scrambles alike.
        {{"BOSS", "ADMIN", cyrillic, cyrillic, office}, "txt_Password"},
    };
    for (const auto &c : refused)
        EXPECT_EQ(logon::checkFirstLogin(c.first, "7").field, c.second) << c.first.userName.toStdString();
    // Relies on the code page case being the last of the list; add new cases above it.
    EXPECT_TRUE(logon::checkFirstLogin(refused.last().first, "7").message.contains("code page"));

    // A profile row already there keeps its picture address and takes the name.
    t.exec("INSERT INTO MST_LOCATIONDETAILS (PHOTO_PATH) VALUES ('http://pics')");
    // The two passwords differ in a trailing blank and agree only once trimmed, and "pw1" is what
    // gets scrambled and stored. The employee's name is given in small letters and stored in
    // capitals.
    const logon::FirstLogin entry{"BOSS", "office head", " pw1 ", " pw1", office};
    ASSERT_TRUE(logon::checkFirstLogin(entry, "7").message.isEmpty());
    ASSERT_TRUE(logon::createFirstLogin(t.db(), entry, "7").ok);
    EXPECT_FALSE(logon::noLoginExists(t.db()));
    EXPECT_EQ(t.scalar("SELECT USER_PASSWORD FROM MST_LOGINDETAILS").toString(), Encrypt_Text("pw1", "7"));
    EXPECT_EQ(t.scalar("SELECT FULL_NAME FROM MST_LOGINDETAILS").toString(), "OFFICE HEAD");
    // The counter must move along with the new row, so that the next login does not get the same
    // id.
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'LoginId'").toInt(), 1);
    // Still one row: the company goes into the existing profile instead of a second one, with its
    // city in Add1.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_LOCATIONDETAILS").toInt(), 1);
    EXPECT_EQ(t.scalar("SELECT LOC_NAME || '|' || Add1 || '|' || State || '|' || PHOTO_PATH FROM MST_LOCATIONDETAILS")
                  .toString(),
              "Sunrise Holidays|KOCHI|KERALA|http://pics");

    // Closes the circle: the name and the trimmed password given above must pass the ordinary
    // logon under the same key.
    LoginValues values;
    EXPECT_TRUE(logon::login(t.db(), "BOSS", "pw1", "7", values, QDateTime::currentDateTime()));
}
