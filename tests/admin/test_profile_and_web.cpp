/*
 * Drives three admin forms against the test database: one edits the single row of company data,
 * one sets the web flag of a login, and one gives a party a new web password. The tests fill the
 * boxes, queue an answer where a question is expected, press the button, and then read messages,
 * tables and boxes. Texts are stored without their outer blanks, and a refusal or the answer No
 * leaves the table as it was. The company test also follows the new name into the session's login
 * values and a signal.
 */
#include "admin/frm_CompanyProfile.h"
#include "admin/frm_PartyWebAccess.h"
#include "admin/frm_WebAccess.h"
#include "admin_fixture.h"
#include "app/login_changes.h"
#include "db/dialect.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class CompanyProfileTest : public AdminTest {
protected:
    QLineEdit *box(frm_CompanyProfile &form, const char *name) { return child<QLineEdit>(&form, name); }
    void save(frm_CompanyProfile &form, MsgAnswer answer = MsgAnswer::Yes)
    {
        // Has to be set before the click, as the question is asked and answered within it.
        messages.answers = {answer};
        child<QPushButton>(&form, "Cmd_Save")->click();
    }
};

TEST_F(CompanyProfileTest, CorrectsTheCompanyAndTheOfficeDataAndTheCaptionFollows)
{
    // The name is stored with blanks around it. The box shows it trimmed, but the stored blanks
    // stay until a save goes through, which the check after the answer No relies on.
    t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, Add1, State, PHOTO_PATH, BANK_NAME) VALUES "
           "(' SUNRISE TOURS ', 'KOCHI', 'KERALA', 'http://old/images', 'FEDERAL BANK')");
    login.Location_Name = "SUNRISE TOURS";
    int renamed = 0;
    // Counts the signals, so the test sees both whether one came and how often: 0 after the answer
    // No, 1 after the save.
    QObject::connect(&loginChanges, &LoginChanges::companyRenamed, [&] { ++renamed; });
    frm_CompanyProfile form(context);
    EXPECT_EQ(box(form, "txt_CompName")->text(), "SUNRISE TOURS");
    EXPECT_EQ(box(form, "txt_StateName")->text(), "KERALA");
    EXPECT_EQ(box(form, "txt_BankName")->text(), "FEDERAL BANK");
    EXPECT_EQ(box(form, "txt_ImgUrl")->text(), "http://old/images");
    EXPECT_FALSE(box(form, "txt_CompName")->isReadOnly()) << "a typo of the first start is corrected here";
    // The picture box says what it takes.
    const QString hint = child<QLabel>(&form, "lbl_Hint")->text();
    EXPECT_TRUE(hint.contains("compname.jpg") && hint.contains("folder of this computer") &&
                hint.contains("web address"))
        << hint.toStdString();

    box(form, "txt_CompName")->setText(" Sunrise Holidays ");
    box(form, "txt_Street")->setText("12/340 MG Road");
    // Typed key by key, unlike the setText calls, so the box handles the keys as it would a
    // user's. The small letters must end up stored as 32ABCDE1234F1Z5.
    QTest::keyClicks(box(form, "txt_GSTIN"), "32abcde1234f1z5");
    box(form, "txt_CourtsCity")->setText("Ernakulam");
    save(form, MsgAnswer::No);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE COMPANY PROFILE ....\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(t.scalar("SELECT LOC_NAME FROM MST_LOCATIONDETAILS").toString(), " SUNRISE TOURS ");
    EXPECT_EQ(box(form, "txt_Street")->text(), "12/340 MG Road") << "the boxes keep what was typed";
    EXPECT_EQ(renamed, 0);

    save(form);
    EXPECT_EQ(messages.last(), "UPDATION OF COMPANY PROFILE SUCCESSFULLY DONE ....");
    EXPECT_EQ(t.scalar("SELECT LOC_NAME FROM MST_LOCATIONDETAILS").toString(), "Sunrise Holidays");
    EXPECT_EQ(t.scalar("SELECT ADDRESS_STREET FROM MST_LOCATIONDETAILS").toString(), "12/340 MG Road");
    EXPECT_EQ(t.scalar("SELECT GSTIN_NO FROM MST_LOCATIONDETAILS").toString(), "32ABCDE1234F1Z5");
    EXPECT_EQ(t.scalar("SELECT COURTS_CITY FROM MST_LOCATIONDETAILS").toString(), "Ernakulam");
    // This box was not touched, so the save must keep the value that was loaded and not blank the
    // column.
    EXPECT_EQ(t.scalar("SELECT PHOTO_PATH FROM MST_LOCATIONDETAILS").toString(), "http://old/images");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOCATIONDETAILS"), 1);
    // The session greets with the corrected name, and the main window is told.
    EXPECT_EQ(login.Location_Name, "Sunrise Holidays");
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(box(form, "txt_CompName")->text(), "Sunrise Holidays") << "shown again as stored";
}

TEST_F(CompanyProfileTest, ABlankNameIsRefusedInItsBoxAndSavingIntoAnEmptyTableAddsTheRow)
{
    // No row exists yet, so the name box starts blank, and a blank name has to stop the save
    // before a row is added.
    frm_CompanyProfile form(context);
    EXPECT_EQ(box(form, "txt_CompName")->text(), "");
    form.show();
    save(form);
    EXPECT_EQ(messages.last(), "PLEASE ENTER COMPANY NAME PROPERLY ....");
    EXPECT_EQ(form.focusWidget(), box(form, "txt_CompName"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOCATIONDETAILS"), 0);

    box(form, "txt_CompName")->setText("Sunrise Holidays");
    box(form, "txt_CityName")->setText("Kochi");
    box(form, "txt_StateName")->setText("Kerala");
    box(form, "txt_ImgUrl")->setText(" /srv/pics ");
    save(form);
    EXPECT_EQ(messages.last(), "UPDATION OF COMPANY PROFILE SUCCESSFULLY DONE ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOCATIONDETAILS"), 1);
    EXPECT_EQ(t.scalar("SELECT PHOTO_PATH FROM MST_LOCATIONDETAILS").toString(), "/srv/pics");
    // The city box is kept in the column Add1.
    EXPECT_EQ(t.scalar("SELECT Add1 FROM MST_LOCATIONDETAILS").toString(), "Kochi");
}

class WebAccessTest : public AdminTest {};

TEST_F(WebAccessTest, SavesTheFlagOfTheLoginOnShow)
{
    addLogin(5, "CLERK", "x", "ACCOUNTS CLERK");
    addLogin(6, "GUIDE", "x", "TOUR GUIDE");
    frm_WebAccess form(context);
    form.show();
    QLineEdit *id = child<QLineEdit>(&form, "txt_LoginID");
    QComboBox *flag = child<QComboBox>(&form, "Cmb_WebAccess");
    QPushButton *save = child<QPushButton>(&form, "Cmd_Save");

    // The letter is dropped on entry, leaving 99, a number no login here has. Enter therefore puts
    // no login on show, and the save has nothing to work on.
    QTest::keyClicks(id, "9a9");
    EXPECT_EQ(id->text(), "99") << "digits only";
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(&form, "lbl_FullName")->text(), "");
    save->click();
    EXPECT_EQ(messages.last(), "PLEASE ENTER LOGIN CODE PROPERLY ....");

    id->setText("5");
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(&form, "lbl_FullName")->text(), " ACCOUNTS CLERK");
    EXPECT_EQ(flag->currentText(), "N") << "a login never given a flag shows N";
    flag->setCurrentText("Y");
    id->setText("6");  // edited, Enter not pressed: the login on show is saved
    save->click();
    EXPECT_EQ(messages.last(), "UPDATION SUCCESSFULLY DONE ....");
    EXPECT_EQ(t.scalar("SELECT Web_Access FROM MST_LOGINDETAILS WHERE LOGIN_ID = 5").toString(), "Y");
    // Still NULL: the flag went to login 5, which Enter had loaded, and not to the 6 typed over
    // it. The box then goes back to 5, the login that was saved.
    EXPECT_TRUE(t.scalar("SELECT Web_Access FROM MST_LOGINDETAILS WHERE LOGIN_ID = 6").isNull());
    EXPECT_EQ(id->text(), "5");
    EXPECT_EQ(flag->currentText(), "Y");
}

class PartyWebPasswordTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        // The password is put in as the plain text 'OLD', so a declined or refused save is easy to
        // recognise by finding it still there.
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, WEB_ACCESS, PARTY_PASSWORD) "
               "VALUES (12, 'GLOBE TRAVELS', 'Y', 'OLD')");
    }
};

TEST_F(PartyWebPasswordTest, SavesTheScrambledPasswordWithWhoAndWhen)
{
    // Code and name arrive with stray blanks. The labels show them trimmed behind one leading
    // blank, and the save below still finds party 12.
    frm_PartyWebAccess form(context, " 12 ", "GLOBE TRAVELS ");
    form.show();
    EXPECT_EQ(child<QLabel>(&form, "lbl_PartyCode")->text(), " 12");
    EXPECT_EQ(child<QLabel>(&form, "lbl_PartyName")->text(), " GLOBE TRAVELS");
    QLineEdit *password = child<QLineEdit>(&form, "txt_Password");
    EXPECT_EQ(password->text(), "") << "whatever password the party has";
    EXPECT_EQ(password->maxLength(), 15);
    EXPECT_EQ(child<QLabel>(&form, "lbl_PasswdByOn")->text(), "  - ");

    // Blanks alone count as no password. No answer is queued, because the refusal comes instead of
    // the question.
    password->setText("   ");
    press(&form, 2);
    EXPECT_EQ(messages.last(), "PASSWORD CANNOT BE BLANK .....");

    password->setText(" web pass ");
    // After the No, the box keeps the text as typed, outer blanks included, so the second press
    // can save it without typing it again.
    messages.answers = {MsgAnswer::No};
    press(&form, 2);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE OR CHANGE PASSWORD FOR ..\n PARTY NAME : GLOBE TRAVELS\n "
                               "ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY").toString(), "OLD");
    EXPECT_EQ(password->text(), " web pass ");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 2);
    EXPECT_EQ(messages.last(), "UPDATION OF PASSWORD SUCCESSFULLY DONE ...");
    // Trimmed first and scrambled after: ' web pass ' is stored as the scramble of 'web pass'.
    EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY").toString(), Encrypt_Text("web pass", "7"));
    EXPECT_EQ(t.scalar("SELECT PASSWD_UPDBY FROM M_TBL_PARTY").toString(), "SYSTEM ADMIN");
    EXPECT_TRUE(dialect::dateTimeFrom(t.scalar("SELECT PASSWD_UPDON FROM M_TBL_PARTY")).isValid());
    EXPECT_EQ(password->text(), "");
    // Only the beginning is compared, because the time of the save differs from run to run.
    EXPECT_TRUE(child<QLabel>(&form, "lbl_PasswdByOn")->text().startsWith(" SYSTEM ADMIN - 20"));
}

TEST_F(PartyWebPasswordTest, AnUnknownPartyIsNoSuccess)
{
    // SetUp stores party 12 and no 77. An UPDATE that matches no row is no error in SQL, so
    // success must not be judged by the statement having run.
    frm_PartyWebAccess form(context, "77", "NOBODY");
    child<QLineEdit>(&form, "txt_Password")->setText("pw");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 2);
    EXPECT_NE(messages.last(), "UPDATION OF PASSWORD SUCCESSFULLY DONE ...");
    EXPECT_EQ(child<QLineEdit>(&form, "txt_Password")->text(), "pw");
}

TEST_F(PartyWebPasswordTest, APasswordOutsideTheCodePageIsRefused)
{
    frm_PartyWebAccess form(context, "12", "GLOBE TRAVELS");
    child<QLineEdit>(&form, "txt_Password")->setText(QString::fromUtf16(u"\u043F\u0430\u0440\u043E\u043B\u044C"));
    messages.answers = {MsgAnswer::Yes};
    press(&form, 2);
    // Questions are counted among the messages shown, so exactly one message means the refusal
    // came alone and the queued Yes was not used.
    ASSERT_EQ(messages.shown.size(), 1) << "refused before the question";
    EXPECT_TRUE(messages.last().contains("code page")) << messages.last().toStdString();
    EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY").toString(), "OLD");
}
