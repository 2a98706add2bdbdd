#include "admin/frm_CompanyProfile.h"
#include "admin/frm_PartyWebAccess.h"
#include "admin/frm_WebAccess.h"
#include "admin_fixture.h"
#include "db/dialect.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class CompanyProfileTest : public AdminTest {};

TEST_F(CompanyProfileTest, ShowsTheCompanyAndStoresOnlyThePictureAddress)
{
    t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, Add1, State, PHOTO_PATH) VALUES "
           "(' SUNRISE TOURS ', 'KOCHI', 'KERALA', 'http://old/images')");
    frm_CompanyProfile form(context);
    EXPECT_EQ(child<QLabel>(&form, "lbl_CompName")->text(), " SUNRISE TOURS");
    EXPECT_EQ(child<QLabel>(&form, "lbl_StateName")->text(), " KERALA");
    QLineEdit *url = child<QLineEdit>(&form, "txt_ImgUrl");
    EXPECT_EQ(url->text(), "http://old/images");

    url->setText("  http://www.example.com/images ");
    messages.answers = {MsgAnswer::No};
    child<QPushButton>(&form, "Cmd_Save")->click();
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE COMPANY PROFILE ....\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(t.scalar("SELECT PHOTO_PATH FROM MST_LOCATIONDETAILS").toString(), "http://old/images");
    EXPECT_EQ(url->text(), "  http://www.example.com/images ");

    messages.answers = {MsgAnswer::Yes};
    child<QPushButton>(&form, "Cmd_Save")->click();
    EXPECT_EQ(messages.last(), "UPDATION OF COMPANY PROFILE SUCCESSFULLY DONE ....");
    EXPECT_EQ(t.scalar("SELECT PHOTO_PATH FROM MST_LOCATIONDETAILS").toString(), "http://www.example.com/images");
    EXPECT_EQ(t.scalar("SELECT LOC_NAME FROM MST_LOCATIONDETAILS").toString(), " SUNRISE TOURS ");
}

TEST_F(CompanyProfileTest, SavingIntoAnEmptyTableAddsTheRow)
{
    frm_CompanyProfile form(context);
    EXPECT_EQ(child<QLabel>(&form, "lbl_CompName")->text(), "");
    messages.answers = {MsgAnswer::Yes};
    child<QPushButton>(&form, "Cmd_Save")->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOCATIONDETAILS"), 1);
    EXPECT_EQ(t.scalar("SELECT PHOTO_PATH FROM MST_LOCATIONDETAILS").toString(), "");
    EXPECT_TRUE(t.scalar("SELECT LOC_NAME FROM MST_LOCATIONDETAILS").isNull());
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
    EXPECT_TRUE(t.scalar("SELECT Web_Access FROM MST_LOGINDETAILS WHERE LOGIN_ID = 6").isNull());
    EXPECT_EQ(id->text(), "5");
    EXPECT_EQ(flag->currentText(), "Y");
}

class PartyWebPasswordTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, WEB_ACCESS, PARTY_PASSWORD) "
               "VALUES (12, 'GLOBE TRAVELS', 'Y', 'OLD')");
    }
};

TEST_F(PartyWebPasswordTest, SavesTheScrambledPasswordWithWhoAndWhen)
{
    frm_PartyWebAccess form(context, " 12 ", "GLOBE TRAVELS ");
    form.show();
    EXPECT_EQ(child<QLabel>(&form, "lbl_PartyCode")->text(), " 12");
    EXPECT_EQ(child<QLabel>(&form, "lbl_PartyName")->text(), " GLOBE TRAVELS");
    QLineEdit *password = child<QLineEdit>(&form, "txt_Password");
    EXPECT_EQ(password->text(), "") << "whatever password the party has";
    EXPECT_EQ(password->maxLength(), 15);
    EXPECT_EQ(child<QLabel>(&form, "lbl_PasswdByOn")->text(), "  - ");

    password->setText("   ");
    press(&form, 2);
    EXPECT_EQ(messages.last(), "PASSWORD CANNOT BE BLANK .....");

    password->setText(" web pass ");
    messages.answers = {MsgAnswer::No};
    press(&form, 2);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE OR CHANGE PASSWORD FOR ..\n PARTY NAME : GLOBE TRAVELS\n "
                               "ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY").toString(), "OLD");
    EXPECT_EQ(password->text(), " web pass ");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 2);
    EXPECT_EQ(messages.last(), "UPDATION OF PASSWORD SUCCESSFULLY DONE ...");
    EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY").toString(), Encrypt_Text("web pass", "7"));
    EXPECT_EQ(t.scalar("SELECT PASSWD_UPDBY FROM M_TBL_PARTY").toString(), "SYSTEM ADMIN");
    EXPECT_TRUE(dialect::dateTimeFrom(t.scalar("SELECT PASSWD_UPDON FROM M_TBL_PARTY")).isValid());
    EXPECT_EQ(password->text(), "");
    EXPECT_TRUE(child<QLabel>(&form, "lbl_PasswdByOn")->text().startsWith(" SYSTEM ADMIN - 20"));
}

TEST_F(PartyWebPasswordTest, AnUnknownPartyIsNoSuccess)
{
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
    ASSERT_EQ(messages.shown.size(), 1) << "refused before the question";
    EXPECT_TRUE(messages.last().contains("code page")) << messages.last().toStdString();
    EXPECT_EQ(t.scalar("SELECT PARTY_PASSWORD FROM M_TBL_PARTY").toString(), "OLD");
}
