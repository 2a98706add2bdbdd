/*
 * Checks the registration form of the operations team, which works like the tour consultants' form
 * but keeps its own table, its own counter and its own link column in the shared login table. The
 * cases save, reload and refuse consultants through the form's widgets, then read the tables back.
 * Several of them give the other team's data a known value first, so that a write to the wrong
 * table, counter or column would be noticed.
 */
#include "registration/frm_Regd_Consultant_OP.h"
#include "registration_fixture.h"
#include <QLabel>

namespace {

// Unlike a fixture that builds its form on demand, this one opens the form in the constructor.
// Rows a case inserts afterwards are not yet in the grid and need a search to appear.
class OpsConsultantTest : public RegistrationFixture {
protected:
    OpsConsultantTest()
    {
        // These cases start on a master of no consultant, without the row
        // that stands for a booking not yet assigned.
        t.exec("DELETE FROM M_TBL_CONSULTANT_OP WHERE CONSULTANT_CODE = 0");
        // Both link columns start at 0, so a later value in either one comes from the case itself.
        for (const auto &[id, user] : {std::pair{5, "ASHA"}, std::pair{6, "VINOD"}})
            t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, FULL_NAME, CONSULTANT_CODE, Consultant_Code_OPS) "
                   "VALUES (?, ?, ?, 0, 0)",
                   {id, user, user});
        form = std::make_unique<frm_Regd_Consultant_OP>(context);
        form->show();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QLabel *label(const char *name) { return child<QLabel>(form.get(), name); }
    void enter(const QString &name, const QString &loginCode, const QString &role = "OPERATOR")
    {
        typeInto(box("txt_Name"), name);
        typeInto(box("txt_MobNO"), "98470 55555");
        auto *roles = child<QComboBox>(form.get(), "Cmb_TCRole");
        roles->setCurrentIndex(roles->findText(role));
        box("txt_Login")->setText(loginCode);
    }
    // Assigning the list replaces an answer that a refused save left unused, so answers do not
    // pile up between calls.
    void save(MsgAnswer answer = MsgAnswer::Yes)
    {
        messages.answers = {answer};
        press(form.get(), 3);
    }
    qint64 opsLinkOf(qint64 login)
    {
        return t.scalar("SELECT Consultant_Code_OPS FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {login}).toLongLong();
    }
    QString column(const QString &name, qint64 code)
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement; pass
        // only literal names. The code is bound as usual.
        return t.scalar("SELECT " + name + " FROM M_TBL_CONSULTANT_OP WHERE CONSULTANT_CODE = ?", {code}).toString();
    }

    std::unique_ptr<frm_Regd_Consultant_OP> form;
};

} // namespace

TEST_F(OpsConsultantTest, SavingANewConsultantDrawsHisCodeAndLinksHisLogin)
{
    EXPECT_EQ(form->objectName(), "frm_Regd_Consultant_OP");
    EXPECT_EQ(form->windowTitle(), "REGISTRATION - CONSULTANT OPERATIONAL TEAM");
    EXPECT_EQ(label("lbl_Code")->text(), " 0");
    EXPECT_EQ(box("txt_Login")->text(), "0");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_TCRole")->currentText(), "OPERATOR");
    // The two counters start far apart so that the one drawn from can be told: 7 becomes 8, while
    // 40 must stay 40.
    setCounter("CONSULTANT-OP", 7);
    setCounter("CONSULTANT", 40);

    enter("meera", "5", "ADMIN");
    save();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, " YOU ARE ABOUT TO UPDATE CONSULTANT ...\r\n CONSULTANT NAME : MEERA\r\n LOGIN CODE : "
                                      "5\r\n LOGIN NAME : ASHA\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    EXPECT_EQ(label("lbl_Code")->text(), " 8");
    EXPECT_EQ(counter("CONSULTANT-OP").toLongLong(), 8);
    EXPECT_EQ(counter("CONSULTANT").toLongLong(), 40);
    EXPECT_EQ(column("CONSULTANT_NAME", 8), "MEERA");
    EXPECT_EQ(column("MOBILE_NO", 8), "98470 55555");
    EXPECT_EQ(column("TC_ROLE", 8), "ADMIN");
    EXPECT_EQ(column("LOGIN_CODE", 8).toLongLong(), 5);
    EXPECT_EQ(column("CREATED_BY", 8), "ANITA");
    EXPECT_EQ(opsLinkOf(5), 8);
    EXPECT_EQ(opsLinkOf(6), 0);
    // The tour consultants' twin is left alone: its table and its login column.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT"), 0);
    // The query selects the link itself and not COUNT(*), so count returns the stored code: 0
    // here, and 8 further down.
    EXPECT_EQ(count("SELECT CONSULTANT_CODE FROM MST_LOGINDETAILS WHERE LOGIN_ID = 5"), 0);
    auto *grid = child<VbGrid>(form.get(), "Grid1");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 2)->text(), "8");
    EXPECT_EQ(grid->item(1, 3)->text(), "MEERA");

    // Saved again under another login: the same row and code; the old login
    // loses its link, and only in the operations team's column.
    t.exec("UPDATE M_TBL_CONSULTANT_OP SET CREATED_BY = 'FIRST', UPDATE_BY = 'EARLIER' WHERE CONSULTANT_CODE = 8");
    // The tour link is given the same number, 8, as the operations consultant. Clearing the old
    // login by code in the wrong column would therefore wipe it, and the check for 8 below would
    // fail.
    t.exec("UPDATE MST_LOGINDETAILS SET CONSULTANT_CODE = 8 WHERE LOGIN_ID = 5");
    box("txt_Login")->setText("6");
    save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP"), 1);
    EXPECT_EQ(counter("CONSULTANT-OP").toLongLong(), 8);
    EXPECT_EQ(column("CREATED_BY", 8), "FIRST");
    // The update replaces the EARLIER set by hand, while FIRST stays as the creator.
    EXPECT_EQ(column("UPDATE_BY", 8), "ANITA");
    EXPECT_EQ(opsLinkOf(6), 8);
    EXPECT_EQ(opsLinkOf(5), 0);
    EXPECT_EQ(count("SELECT CONSULTANT_CODE FROM MST_LOGINDETAILS WHERE LOGIN_ID = 5"), 8);

    // F2: a new consultant on the same login; the login then names the one saved last.
    press(form.get(), 2);
    EXPECT_EQ(label("lbl_Code")->text(), " 0");
    enter("RAJ", "6");
    save();
    EXPECT_EQ(label("lbl_Code")->text(), " 9");
    // A login holds one operations link, so 9 replaces 8. Row 8 still names login 6, which means
    // that several rows can carry the same LOGIN_CODE while the login points to only one of them.
    EXPECT_EQ(opsLinkOf(6), 9);
    EXPECT_EQ(column("LOGIN_CODE", 8).toLongLong(), 6);
}

TEST_F(OpsConsultantTest, RefusalsAndANoDrawNoNumber)
{
    // Name and login code are both missing, and the message is about the name, so the name is
    // checked first.
    enter("  ", "");
    save();
    EXPECT_EQ(messages.last(), "PLEASE ENTER CONSULTANT NAME ....");
    for (const QString &code : {QString("0"), QString("ABC"), QString("77")}) {
        SCOPED_TRACE(code.toStdString());
        enter("MEERA", code);
        save();
        EXPECT_EQ(messages.last(), "PLEASE ENTER LOGIN CODE ....");
    }
    messages.shown.clear();
    enter("MEERA", "5");
    save(MsgAnswer::No);
    // Only the question was shown; after a No there is no closing message.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP"), 0);
    EXPECT_FALSE(counter("CONSULTANT-OP").isValid());
    EXPECT_EQ(opsLinkOf(5), 0);
}

TEST_F(OpsConsultantTest, APickedConsultantIsLoadedAndSavedUnderHisCode)
{
    t.exec("INSERT INTO M_TBL_CONSULTANT_OP (CONSULTANT_CODE, CONSULTANT_NAME, MOBILE_NO, LOGIN_CODE, TC_ROLE, "
           "CREATED_BY, CREATED_ON) VALUES (3, 'SUNIL', '90000', 6, 'ADMIN', 'OLD', '2024-02-01 09:15:00'), "
           "(4, 'ARUN', '91111', 5, 'OPERATOR', 'OLD', '2024-02-01 09:15:00')");
    // The rows were inserted after the form had opened, so the search also serves to bring them
    // into the grid. Of the two, only SUNIL contains "SUN".
    typeInto(box("txt_SrcRecord"), "SUN");
    QTest::keyClick(box("txt_SrcRecord"), Qt::Key_Return);
    auto *grid = child<VbGrid>(form.get(), "Grid1");
    ASSERT_EQ(grid->rowCount(), 3);
    // Opening the blank row must leave the form on a new record, with code 0.
    openRow(grid, 2);  // the blank last row
    EXPECT_EQ(label("lbl_Code")->text(), " 0");
    openRow(grid, 1);
    EXPECT_EQ(label("lbl_Code")->text(), " 3");
    EXPECT_EQ(box("txt_Name")->text(), "SUNIL");
    EXPECT_EQ(box("txt_Login")->text(), "6");
    EXPECT_EQ(label("lbl_LoginName")->text(), " VINOD");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_TCRole")->currentText(), "ADMIN");
    // Only the creator is compared; the rest of the label holds the time, whose format is not the
    // concern here.
    EXPECT_TRUE(label("lbl_CreatedByOn")->text().startsWith(" OLD ")) << label("lbl_CreatedByOn")->text().toStdString();

    typeInto(box("txt_Name"), "SUNIL KUMAR");
    save();
    EXPECT_EQ(column("CONSULTANT_NAME", 3), "SUNIL KUMAR");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP"), 2);
    // Saving a loaded consultant keeps code 3 and draws no number, so the counter has still not
    // come into being.
    EXPECT_FALSE(counter("CONSULTANT-OP").isValid());
    // The row named login 6 from the start, but that login's link was 0; the save sets it.
    EXPECT_EQ(opsLinkOf(6), 3);
}

TEST_F(OpsConsultantTest, TheRowAndTheLoginLinkAreWrittenTogetherOrNotAtAll)
{
    if (t.onPostgres())
        GTEST_SKIP() << "the failure is forced with an SQLite trigger";
    // Refuses the link update only. The consultant row must then be missing too, which needs a
    // rollback of the whole save, as ABORT takes back just the failing statement.
    t.exec("CREATE TRIGGER refuse_link BEFORE UPDATE ON MST_LOGINDETAILS BEGIN SELECT RAISE(ABORT, 'LOCKED'); END");
    enter("MEERA", "5");
    save();
    EXPECT_TRUE(messages.last().contains("LOCKED")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP"), 0);
    EXPECT_EQ(label("lbl_Code")->text(), " 0") << "a number is shown only once stored";

    t.exec("DROP TRIGGER refuse_link");
    // Saves the values still in the boxes. Code 1 and counter 1 show that the failed attempt left
    // no gap in the numbers.
    save();
    EXPECT_EQ(messages.last(), "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    EXPECT_EQ(label("lbl_Code")->text(), " 1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP WHERE CONSULTANT_CODE = 1"), 1);
    EXPECT_EQ(opsLinkOf(5), 1);
    EXPECT_EQ(counter("CONSULTANT-OP").toLongLong(), 1);
}
