/*
 * Drives the consultant registration form through its own boxes and buttons and checks three
 * stores that must stay in step: the consultant's row, the counter that numbers him, and the
 * CONSULTANT_CODE that links a login to him. A case seeds its tables, builds the form, fills it
 * in, queues the answer to the question and presses button 3, then reads the tables back with SQL.
 * The last two cases follow the link further, into the leads a login finds and into a lead browser
 * that is already open.
 */
#include "app/encrypt_text.h"
#include "app/logon_logic.h"
#include "leads/lead_role.h"
#include "leads/lead_search.h"
#include "leads/frm_BusinessLeads.h"
#include "registration/frm_RegdConsultant.h"
#include "registration/frm_Regd_Consultant_OP.h"
#include "registration_fixture.h"
#include <QLabel>
#include <QRadioButton>

namespace {

// Starts with logins 5 and 6, both linked to no consultant, so moving a consultant from one to the
// other can be checked on both sides. The form is not built here, which lets a case insert rows or
// set the counter before the form first reads them.
class ConsultantTest : public RegistrationFixture {
protected:
    ConsultantTest()
    {
        addLogin(5, "ASHA");
        addLogin(6, "VINOD");
    }
    void addLogin(qint64 id, const QString &user)
    {
        // Link 0 stands for a login without a consultant; the checks on linkOf rely on this
        // starting value.
        t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, FULL_NAME, CONSULTANT_CODE) VALUES (?, ?, ?, 0)",
               {id, user, user});
    }
    // The fixture keeps ownership, so the returned pointer lasts until the next makeForm or the
    // end of the case. box, label and enter search inside this form and need it built first.
    frm_RegdConsultant *makeForm()
    {
        form = std::make_unique<frm_RegdConsultant>(context);
        form->show();
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QLabel *label(const char *name) { return child<QLabel>(form.get(), name); }
    void enter(const QString &name, const QString &loginCode, const QString &role = "OPERATOR")
    {
        typeInto(box("txt_Name"), name);
        typeInto(box("txt_MobNO"), "98470 55555");
        auto *roles = child<QComboBox>(form.get(), "Cmb_TCRole");
        // findText gives -1 for a role that is not in the list, and that would clear the
        // selection, so role must be spelled as the combo box shows it.
        roles->setCurrentIndex(roles->findText(role));
        // setText puts the code in whole and sends no key events, so filtering of keystrokes plays
        // no part in the cases that enter odd codes.
        box("txt_Login")->setText(loginCode);
    }
    qint64 linkOf(qint64 login)
    {
        // A NULL link also comes out as 0 here, so 0 reads as "linked to nobody" either way.
        return t.scalar("SELECT CONSULTANT_CODE FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {login}).toLongLong();
    }

    std::unique_ptr<frm_RegdConsultant> form;
};

} // namespace

TEST_F(ConsultantTest, SavingANewConsultantWritesHisRowAndHisLoginLink)
{
    // The counter holds the last number given out: from 11, the save below draws 12 and leaves 12
    // behind.
    setCounter("CONSULTANT", 11);
    makeForm();
    enter("priya", "5", "ADMIN");
    // The question comes up while the button press is still running, so its answer has to be
    // queued beforehand.
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    ASSERT_EQ(messages.shown.size(), 2);
    // The name typed as "priya" is already in capitals in the question, and the login name has
    // been looked up from code 5.
    EXPECT_EQ(messages.shown[0].text, " YOU ARE ABOUT TO UPDATE CONSULTANT ...\r\n CONSULTANT NAME : PRIYA\r\n LOGIN CODE : "
                                      "5\r\n LOGIN NAME : ASHA\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    EXPECT_EQ(label("lbl_Code")->text(), " 12");
    EXPECT_EQ(counter("CONSULTANT").toLongLong(), 12);
    EXPECT_EQ(t.scalar("SELECT CONSULTANT_NAME FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 12").toString(), "PRIYA");
    EXPECT_EQ(t.scalar("SELECT TC_ROLE FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 12").toString(), "ADMIN");
    EXPECT_EQ(t.scalar("SELECT LOGIN_CODE FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 12").toLongLong(), 5);
    EXPECT_EQ(linkOf(5), 12);
    EXPECT_EQ(linkOf(6), 0);
    auto *grid = child<VbGrid>(form.get(), "Grid1");
    // Row 0 is the header. The list is read again by the save itself, as nothing here reopens or
    // searches the form.
    EXPECT_EQ(grid->item(1, 3)->text(), "PRIYA");

    // Saved again under another login: the same row, no second number; the old login loses its link.
    t.exec("UPDATE M_TBL_CONSULTANT SET CREATED_BY = 'FIRST' WHERE CONSULTANT_CODE = 12");
    // The form still holds code 12 from the first save, which is why this press updates that row
    // instead of drawing 13.
    box("txt_Login")->setText("6");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT"), 1);
    EXPECT_EQ(counter("CONSULTANT").toLongLong(), 12);
    // The creator was changed by hand above, so a second save that wrote the column again would
    // show here.
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 12").toString(), "FIRST");
    EXPECT_EQ(linkOf(6), 12);
    EXPECT_EQ(linkOf(5), 0);
}

TEST_F(ConsultantTest, ALoginCodeThatNamesNoLoginIsRefusedBeforeANumberIsDrawn)
{
    makeForm();
    // "5X" matters because login 5 exists: reading only its leading digits would let it pass. "77"
    // is a proper number, but no login has it.
    for (const QString &code : {QString(), QString("-"), QString("0"), QString("ABC"), QString("5X"), QString("77")}) {
        SCOPED_TRACE(code.toStdString());
        // Cleared on each round so that a size of 1 proves the refusal came alone, before the
        // question was asked, although a Yes was waiting.
        messages.shown.clear();
        enter("PRIYA", code);
        messages.answers = {MsgAnswer::Yes};
        press(form.get(), 3);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last(), "PLEASE ENTER LOGIN CODE ....");
    }
    messages.shown.clear();
    enter("  ", "5");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER CONSULTANT NAME ....");

    enter("PRIYA", "5");
    messages.answers = {MsgAnswer::No};
    press(form.get(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT"), 0);
    // No counter was set in this case, so an invalid value means that not even the first number
    // was drawn, neither by the refusals nor by the No.
    EXPECT_FALSE(counter("CONSULTANT").isValid());
    EXPECT_EQ(label("lbl_Code")->text(), " 0");
}

TEST_F(ConsultantTest, AConsultantWhoseLoginVanishedKeepsHisValuesAndCannotBeSavedOntoNoLogin)
{
    // Login 9 does not exist, as the fixture adds only 5 and 6; the row stands for a consultant
    // whose login is gone.
    t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, MOBILE_NO, LOGIN_CODE, TC_ROLE, CREATED_BY) "
           "VALUES (3, 'SUNIL', '90000', 9, 'ADMIN', 'OLD')");
    makeForm();
    auto *grid = child<VbGrid>(form.get(), "Grid1");
    ASSERT_EQ(grid->item(1, 3)->text(), "SUNIL");
    openRow(grid, 2);  // the blank last row
    EXPECT_EQ(label("lbl_Code")->text(), " 0");
    openRow(grid, 1);
    EXPECT_EQ(label("lbl_Code")->text(), " 3");
    EXPECT_EQ(box("txt_Name")->text(), "SUNIL");
    EXPECT_EQ(box("txt_Login")->text(), "9");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_TCRole")->currentText(), "ADMIN");
    // The stored code 9 stays visible in its box, but there is no login to take a name from.
    EXPECT_EQ(label("lbl_LoginName")->text(), "");

    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER LOGIN CODE ....");
    EXPECT_EQ(t.scalar("SELECT LOGIN_CODE FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 3").toLongLong(), 9);
    EXPECT_EQ(t.scalar("SELECT CONSULTANT_NAME FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 3").toString(), "SUNIL");
}

TEST_F(ConsultantTest, TheListHoldsTheFirstFiftyMatchesByName)
{
    for (int i = 1; i <= 55; ++i)
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, LOGIN_CODE, TC_ROLE) VALUES (?, ?, 5, "
               "'OPERATOR')",
               {i, QString("AGENT %1").arg(i, 2, 10, QChar('0'))});
    // This name sorts after all the agents, so it lies outside the first fifty and can only turn
    // up through a search.
    t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, LOGIN_CODE, TC_ROLE) VALUES (99, 'MANOJ', 5, "
           "'ADMIN')");
    makeForm();
    auto *grid = child<VbGrid>(form.get(), "Grid1");
    // 56 consultants are stored; the grid shows 50 of them plus the header and the blank last row,
    // which makes 52.
    EXPECT_EQ(grid->rowCount(), 52);
    EXPECT_EQ(grid->item(1, 3)->text(), "AGENT 01");
    EXPECT_EQ(grid->item(50, 3)->text(), "AGENT 50");

    // "NO" stands in the middle of MANOJ, so the search matches inside a name, and it looks
    // through the whole table, not just the fifty rows listed. Three rows are header, match and
    // blank row.
    typeInto(box("txt_SrcRecord"), "NO");
    QTest::keyClick(box("txt_SrcRecord"), Qt::Key_Return);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 3)->text(), "MANOJ");
}

TEST_F(ConsultantTest, TheRowAndTheLoginLinkAreWrittenTogetherOrNotAtAll)
{
    if (t.onPostgres())
        GTEST_SKIP() << "the failure is forced with an SQLite trigger";
    // The trigger makes the link update fail. ABORT undoes only the failing statement, so a
    // consultant row written in the same save disappears only if the whole transaction is rolled
    // back.
    t.exec("CREATE TRIGGER refuse_link BEFORE UPDATE ON MST_LOGINDETAILS BEGIN SELECT RAISE(ABORT, 'LOCKED'); END");
    makeForm();
    enter("PRIYA", "5");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_TRUE(messages.last().contains("LOCKED")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT"), 0);
    EXPECT_EQ(label("lbl_Code")->text(), " 0") << "a number is shown only once stored";

    t.exec("DROP TRIGGER refuse_link");
    // The boxes still hold what was entered, so the same form can be saved again without typing.
    // It gets code 1, which shows that the failed try used up no number.
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    EXPECT_EQ(label("lbl_Code")->text(), " 1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = 1"), 1);
    EXPECT_EQ(linkOf(5), 1);
    EXPECT_EQ(counter("CONSULTANT").toLongLong(), 1);
}

// A consultant moved to another login: the old login no longer acts as him,
// so on logging on it sees none of his leads, while the new login does.
TEST_F(ConsultantTest, AMovedConsultantsOldLoginSeesNoneOfHisLeads)
{
    // There is no WHERE, so both logins get the same password, scrambled with the key that
    // logon::login is given below.
    t.exec("UPDATE MST_LOGINDETAILS SET USER_PASSWORD = ?", {Encrypt_Text("SECRET", settings.scrambleKey)});
    addParty(10, "SUNRISE TRAVELS", 2, 1, 10, 100);
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'FIT')");
    t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (1, 'PACKAGE')");
    t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, LEAD_LOCK) VALUES (1, 'OPEN', 1, 'N')");
    setCounter("CONSULTANT", 11);
    makeForm();
    enter("PRIYA", "5");  // an operator
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    ASSERT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    // The lead belongs to consultant 12, the number the save above drew from counter 11, and is
    // dated today so that the one-day filter below finds it.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, CONSULTANT_CODE, LEADTYPE_CODE, "
           "LEADREQ_CODE, LEADSTATUS_CODE, DOC_DESC, NOOF_PAX) VALUES ('BLFC01', 100, ?, 10, 12, 1, 1, 1, 'TOUR', 2)",
           {QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00"});

    box("txt_Login")->setText("6");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    ASSERT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");

    // Logs on afresh for each user, so the consultant code comes from the login table as it stands
    // after the move. EXPECT_TRUE is used because an ASSERT returns without a value and would not
    // compile in a lambda that returns one.
    const auto leadsSeenBy = [this](const QString &user) {
        LoginValues values;
        EXPECT_TRUE(logon::login(t.db(), user, "SECRET", settings.scrambleKey, values, QDateTime::currentDateTime()));
        LeadSearchFilter filter;
        filter.from = filter.to = QDate::currentDate();
        return Lead_Search(t.db(), Lead_Access(t.db(), values.User_ConsultantCode), filter).value().size();
    };
    EXPECT_EQ(leadsSeenBy("ASHA"), 0);
    EXPECT_EQ(leadsSeenBy("VINOD"), 1);
}

// Linking the logged-in login to a consultant makes the program act as him at
// once: the lead browser already open unlocks its filters without a restart,
// and locks them again when the link goes to another login. An operations
// consultant saved onto the same login changes none of it.
TEST_F(ConsultantTest, LinkingTheLoggedInLoginTakesEffectInTheOpenLeadBrowser)
{
    // The session must be that of login 5 before the forms are used, since only a change to the
    // session's own login may alter User_ConsultantCode.
    login.User_LoginID = 5;
    setCounter("CONSULTANT", 11);
    frm_BusinessLeads browser(context);
    browser.show();
    QRadioButton *allLeads = browser.findChild<QRadioButton *>("Option1");
    ASSERT_FALSE(allLeads->isEnabled());

    makeForm();
    enter("priya", "5", "ADMIN");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    ASSERT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    // The save has changed the session values in memory as well as the table; the open browser
    // follows without being touched by the test.
    EXPECT_EQ(login.User_ConsultantCode, 12);
    EXPECT_TRUE(allLeads->isEnabled());

    frm_Regd_Consultant_OP ops(context);
    ops.show();
    typeInto(ops.findChild<QLineEdit *>("txt_Name"), "OPS DESK");
    typeInto(ops.findChild<QLineEdit *>("txt_MobNO"), "98470 66666");
    ops.findChild<QLineEdit *>("txt_Login")->setText("5");
    messages.answers = {MsgAnswer::Yes};
    press(&ops, 3);
    ASSERT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    // The operations save gave login 5 a link of its own kind, but the session must keep 12, the
    // tour consultant's code.
    EXPECT_EQ(login.User_ConsultantCode, 12);
    EXPECT_TRUE(allLeads->isEnabled());

    // The first form still holds consultant 12, so this moves him to login 6 and takes the link
    // away from the session's login.
    box("txt_Login")->setText("6");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(login.User_ConsultantCode, 0);
    EXPECT_FALSE(allLeads->isEnabled());
}
