/*
 * Drives the lead entry form through its boxes and tool actions against a test database, and
 * compares what it shows with what it stores. A test calls open(), which sets the login's
 * consultant code and builds the form, then fills boxes and calls save(), which sets the answer to
 * the confirm question and triggers tool action 3; action 2 starts a new lead. The inherited
 * login, messages and database are shared between test and form, so rows and login values that
 * matter at opening must be set before open().
 */
#include "leads/frm_BusinessLead_Add.h"
#include "leads_fixture.h"
#include "support/refused_rows.h"
#include "support/locked_fields.h"
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace {

// The helpers are public because the check table's lambdas reach box() and form through a
// LeadEntryTest pointer. A test body is a class derived from this one and could not reach
// protected members that way.
class LeadEntryTest : public LeadsFixture {
public:
    // The code goes on the login before the form is built, because the form applies the role rules
    // as it opens. Waiting for the active window is what lets later focus checks work. A further
    // call replaces the form, so widget pointers taken from the earlier one no longer hold.
    frm_BusinessLead_Add *open(int consultant)
    {
        login.User_ConsultantCode = consultant;
        form = std::make_unique<frm_BusinessLead_Add>(context, nullptr, [this] { ++refills; });
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form.get();
    }
    // Searches the current form on each call, so it stays right after open() has replaced the
    // form.
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    // Fills just the party and the description; the other fields count on the form's defaults. The
    // consultant box is left to the caller: an operator's is filled at opening, an administrator's
    // is blank. Party 10 passes without tourist details, which party 11, a B2C party, would need.
    void fillValid()
    {
        typeInto(box("txt_Code"), "10");
        child<QPlainTextEdit>(form.get(), "txt_Desc")->setPlainText("KERALA TOUR");
    }
    // The answer must be in place before the trigger, because the form asks its question while the
    // save runs. Assigning the list, not appending to it, drops an answer left over from a save
    // that was stopped before it asked.
    void save(bool yes = true)
    {
        messages.answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
        tool(form.get(), 3)->trigger();
    }

    // As a member of the derived class it is destroyed before the inherited context and database
    // that it was built on.
    std::unique_ptr<frm_BusinessLead_Add> form;
    // Counts the form's calls to the handler given in open(). It is not set back by open(), so a
    // test that opens several forms would add them up.
    int refills = 0;
};

TEST_F(LeadEntryTest, OpensOnANewLeadWithDefaults)
{
    open(9);
    // The form's labels carry a leading space, so the expected texts have one too.
    EXPECT_EQ(label(form.get(), "lbl_DocCode"), " BLFC01");
    // Zero stands for a lead not stored yet; the real number appears after a successful save.
    EXPECT_EQ(label(form.get(), "lbl_DocNO"), " 0");
    EXPECT_EQ(box("txt_NoOfPax")->text(), "1");
    EXPECT_EQ(box("txt_NoOfChild")->text(), "0");
    EXPECT_EQ(box("txt_NoOfDays")->text(), "1");
    EXPECT_EQ(label(form.get(), "lbl_LeadLock"), " N");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_LeadType")->currentText(), "FIT");
    EXPECT_EQ(label(form.get(), "lbl_LeadTypeCode"), " 1");
    // The locking status cannot be given by hand.
    auto *status = child<QComboBox>(form.get(), "Cmb_LeadStatus");
    // BOOKED, code 3, is left out of the choices for a new lead, which leaves two.
    EXPECT_EQ(status->count(), 2);
    EXPECT_EQ(status->findText("BOOKED"), -1);
    EXPECT_EQ(label(form.get(), "lbl_LeadStatusCode"), " 1");
}

TEST_F(LeadEntryTest, EndDateCountsBothDays)
{
    open(9);
    // The start day is counted as day one, so the end is start + days - 1: 30 March with 3 days
    // covers 30 and 31 March and 1 April. The dates cross a month end on purpose of the sum, and
    // the expected label uses the system's short format as the form does.
    child<QDateEdit>(form.get(), "txt_StrtDate")->setDate(QDate(2024, 3, 30));
    typeInto(box("txt_NoOfDays"), "3");
    EXPECT_EQ(label(form.get(), "lbl_EndDate"), " " + QLocale::system().toString(QDate(2024, 4, 1), QLocale::ShortFormat));
    // Blank, a lone minus or a negative count becomes one when left.
    for (const QString &typed : {QString(), QString("-"), QString("-4"), QString("0")}) {
        typeInto(box("txt_NoOfDays"), typed);
        // The count is put right when its box loses the focus, so the focus has to move before the
        // text is compared.
        box("txt_NoOfPax")->setFocus();
        EXPECT_EQ(box("txt_NoOfDays")->text(), "1") << typed.toStdString();
    }
}

TEST_F(LeadEntryTest, EveryCheckStopsTheSaveWithItsMessageAndFocus)
{
    // One way to break an otherwise valid lead, with the message it must bring and the object name
    // of the field that must then have the focus.
    struct Case {
        std::function<void(LeadEntryTest *)> spoil;
        QString message, field;
    };
    // The B2C cases build on each other: party 11 alone lacks a name, with a name it lacks a
    // mobile number, with both it lacks an e-mail address. Where a master row is deleted, the
    // form's own method is called afterwards, since the DELETE by itself changes nothing in the
    // open form. The last case uses setText because a count typed as -3 would be turned into 1 on
    // leaving the box.
    const QList<Case> cases = {
        {[](LeadEntryTest *f) { typeInto(f->box("txt_ConsCode"), ""); }, "PLEASE ENTER CONSULTANT CODE ....", "txt_ConsCode"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_ConsCode"), "99"); },
         "THERE IS NO TOUR CONSULTANT WITH CODE 99 ....", "txt_ConsCode"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_Code"), "12"); }, "PLEASE ENTER PARTY CODE PROPERLY .....", "txt_Code"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_Code"), "11"); }, "TOURIST NAME IS NECESSARY FOR B2C ....", "txt_TouristName"},
        {[](LeadEntryTest *f) {
             typeInto(f->box("txt_Code"), "11");
             typeInto(f->box("txt_TouristName"), "RAHUL");
         },
         "TOURIST MOBILE NO IS NECESSARY FOR B2C ....", "txt_TouristMob"},
        {[](LeadEntryTest *f) {
             typeInto(f->box("txt_Code"), "11");
             typeInto(f->box("txt_TouristName"), "RAHUL");
             typeInto(f->box("txt_TouristMob"), "98470");
         },
         "E-MAIL ADDRESS IS NECESSARY FOR B2C ....", "txt_EmailAdd"},
        {[](LeadEntryTest *f) { f->t.exec("DELETE FROM M_TBL_LEADTYPE WHERE LEAD_TYPE = 'FIT'"); f->form->Show_LeadTypeCode(); },
         "PLEASE SELECT LEAD TYPE PROPERLY FROM THE LIST ....", "Cmb_LeadType"},
        {[](LeadEntryTest *f) { f->t.exec("DELETE FROM M_TBL_LEADNATURE"); f->form->Show_LeadForCode(); },
         "PLEASE SELECT LEAD FOR FROM THE LIST ....", "Cmb_LeadFor"},
        {[](LeadEntryTest *f) { f->t.exec("DELETE FROM M_TBL_LEADSTATUS"); f->form->Show_LeadStatusCode(); },
         "PLEASE SELECT LEAD STATUS PROPERLY FROM THE LIST ....", "Cmb_LeadStatus"},
        {[](LeadEntryTest *f) { child<QPlainTextEdit>(f->form.get(), "txt_Desc")->setPlainText("   "); },
         "DESCRIPTION CANNOT BE BLANK ....", "txt_Desc"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_NoOfPax"), "-2"); }, "PLEASE ENTER NO OF PAX ....", "txt_NoOfPax"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_NoOfPax"), "0"); }, "PLEASE ENTER NO OF PAX ....", "txt_NoOfPax"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_NoOfChild"), "-1"); }, "PLEASE ENTER NO OF CHILD PROPERLY ....", "txt_NoOfChild"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_NoOfChild"), ""); }, "PLEASE ENTER NO OF CHILD PROPERLY ....", "txt_NoOfChild"},
        {[](LeadEntryTest *f) { typeInto(f->box("txt_NoOfChild"), "3"); }, "PLEASE ENTER AGES OF CHILDREN ....", "txt_ChildAges"},
        {[](LeadEntryTest *f) { f->box("txt_NoOfDays")->setText("-3"); }, "PLEASE ENTER NO OF DAYS ....", "txt_NoOfDays"},
    };
    for (const Case &c : cases) {
        // Three of the cases empty a master table, so the masters are rebuilt for each case, and
        // before open(), so that the new form finds them.
        t.exec("DELETE FROM M_TBL_LEADTYPE");
        t.exec("DELETE FROM M_TBL_LEADNATURE");
        t.exec("DELETE FROM M_TBL_LEADSTATUS");
        t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'FIT')");
        t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (1, 'PACKAGE')");
        t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, LEAD_LOCK) VALUES (1, 'OPEN', 1, 'N')");
        open(9);
        // Consultant 9 is an administrator whose box opens blank; without a code here the
        // consultant check would stop the later cases first.
        typeInto(box("txt_ConsCode"), "7");
        fillValid();
        // Cleared before the spoiling step, so the list compared below must hold the check's
        // message alone: no second check may report and the confirm question may not be reached.
        messages.shown.clear();
        c.spoil(this);
        save();
        ASSERT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(messages.shown.first().icon, MsgIcon::Information);
        // Must stop the test when it fails, because the next line reads through the pointer.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.field) << c.message.toStdString();
    }
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0);
}

TEST_F(LeadEntryTest, SavesANewLeadUnderTheNextNumberAndShowsIt)
{
    // The counter holds the last number given out, so the lead saved below gets 41 + 1 = 42.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('BLFC01', 41)");
    open(7);
    fillValid();
    typeInto(box("txt_NoOfPax"), "4");
    typeInto(box("txt_NoOfDays"), "5");
    typeInto(box("txt_TouristName"), "rahul");
    // Answering No shows the question's full text, with the party's name looked up from code 10,
    // and must leave the ledger empty.
    save(false);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE BUSINESS LEAD ....\n PARTY NAME : SUNRISE TRAVELS\n"
                               " NO OF PAX : 4 TOURS DAYS : 5 LEAD STATUS : OPEN\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0);

    // A save whose row is refused after the number was drawn shows no number;
    // the next save stores the lead under it.
    refuseLedgerRowsOf(t, "BLFC01");
    // The user has answered Yes here, so the failure comes from the database and its text reaches
    // the message. The refill handler must not run for a lead that was not stored.
    save();
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label(form.get(), "lbl_DocNO"), " 0");
    EXPECT_EQ(refills, 0);
    acceptLedgerRowsAgain(t);

    save();
    EXPECT_EQ(messages.last(), "UPDATION OF BUSINESS LEAD SUCCESSFULLY DONE ...");
    // 42 and not 43 or 44: neither the declined save nor the refused one has used up a number.
    EXPECT_EQ(label(form.get(), "lbl_DocNO"), " 42");
    EXPECT_EQ(refills, 1);
    // Nobody typed this code; it comes from the box that the form filled for operator 7.
    EXPECT_EQ(leadValue(42, "CONSULTANT_CODE").toInt(), 7);
    // Typed in small letters above, stored in capitals.
    EXPECT_EQ(leadValue(42, "TOURIST_NAME").toString(), "RAHUL");
    EXPECT_EQ(leadValue(42, "TOUR_DAYS").toInt(), 5);
    EXPECT_EQ(leadValue(42, "CREATED_BY").toString(), "ANITA");
    EXPECT_TRUE(leadValue(42, "DOC_STATUS").isNull());
    EXPECT_TRUE(leadValue(42, "FILENO").isNull());
    const QDate start = QDate::currentDate();
    // The start date was left at its default, today, and 5 days end on start + 4. The first ten
    // characters are taken so that a time of day after the date does not spoil the parsing.
    EXPECT_EQ(QDate::fromString(leadValue(42, "END_DT").toString().left(10), "yyyy-MM-dd"), start.addDays(4));
    EXPECT_TRUE(label(form.get(), "lbl_CreatedByOn").startsWith(" ANITA - "));

    // The second save edits the same row.
    child<QPlainTextEdit>(form.get(), "txt_Desc")->setPlainText("KERALA AND GOA");
    save();
    // After a save the form stays on lead 42, so a further save updates that row and draws no new
    // number.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 1);
    EXPECT_EQ(leadValue(42, "DOC_DESC").toString(), "KERALA AND GOA");
}

TEST_F(LeadEntryTest, ABookedLeadKeepsItsStatusThroughASave)
{
    // The third argument is the status code, and 3 is BOOKED, which a new lead is not offered.
    // Showing a lead that already has it must bring it into the list, or the save would change the
    // status.
    addLead(5, 9, 3, QDate(2024, 5, 1));
    open(9);
    form->showLead(5);
    auto *status = child<QComboBox>(form.get(), "Cmb_LeadStatus");
    EXPECT_EQ(status->currentText(), "BOOKED");
    EXPECT_EQ(label(form.get(), "lbl_LeadStatusCode"), " 3");
    save();
    EXPECT_EQ(messages.last(), "UPDATION OF BUSINESS LEAD SUCCESSFULLY DONE ...");
    EXPECT_EQ(leadValue(5, "LEADSTATUS_CODE").toInt(), 3);
    // A new lead does not inherit the locking status.
    tool(form.get(), 2)->trigger();
    // The same combo box is used for both leads, so the entry added for lead 5 has to be taken out
    // again.
    EXPECT_EQ(status->findText("BOOKED"), -1);
    EXPECT_EQ(label(form.get(), "lbl_LeadStatusCode"), " 1");
}

TEST_F(LeadEntryTest, ALockedLeadCannotBeSaved)
{
    addLead(5, 9, 1, QDate(2024, 5, 1));
    // The status is 1, OPEN, so what locks the lead here is this column and not its status. The
    // UPDATE needs no WHERE because lead 5 is the one row in the ledger.
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_LEAD = 'Y'");
    open(9);
    form->showLead(5);
    EXPECT_FALSE(tool(form.get(), 3)->isEnabled());
    EXPECT_EQ(lockedFieldsAmiss(form.get(), {"txt_Code", "Cmb_LeadType", "Cmb_LeadFor", "Cmb_LeadStatus", "txt_Desc"}),
              QStringList());
    // Starting a new lead must lift the lock, or the form would stay unusable after showing a
    // locked lead.
    tool(form.get(), 2)->trigger();
    EXPECT_TRUE(tool(form.get(), 3)->isEnabled());
    EXPECT_FALSE(box("txt_Code")->isReadOnly());
}

TEST_F(LeadEntryTest, AnOperatorWorksOnHisOwnLeadsOnly)
{
    // The lead belongs to consultant 8, while the form is opened for operator 7.
    addLead(5, 8, 1, QDate(2024, 5, 1));
    open(7);
    EXPECT_EQ(box("txt_ConsCode")->text(), "7");
    EXPECT_TRUE(box("txt_ConsCode")->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(form.get(), "Cmd_SrcCons")->isEnabled());
    EXPECT_EQ(label(form.get(), "lbl_ConsName"), " ASHA");
    // Another consultant's lead is not shown, and cannot be written over.
    form->showLead(5);
    EXPECT_TRUE(child<QPlainTextEdit>(form.get(), "txt_Desc")->toPlainText().isEmpty());
    // Keys change nothing in a read-only box but setText does, so the code is also set by program.
    // The save is still refused, which shows that it does not go by the box alone.
    typeInto(box("txt_ConsCode"), "7");
    box("txt_ConsCode")->setText("7");
    fillValid();
    save();
    EXPECT_EQ(messages.last(), "YOU CAN UPDATE YOUR OWN BUSINESS LEADS ONLY ....");
    EXPECT_EQ(leadValue(5, "CONSULTANT_CODE").toInt(), 8);
    // F2 puts his own code back, locked.
    tool(form.get(), 2)->trigger();
    EXPECT_EQ(box("txt_ConsCode")->text(), "7");
    EXPECT_TRUE(box("txt_ConsCode")->isReadOnly());
}

TEST_F(LeadEntryTest, RolesDecideTheConsultantBoxAndSave)
{
    // What the form must look like for one consultant code: the box's text, whether it is locked,
    // and whether Save is on.
    struct Case {
        int consultant;
        QString code;
        bool readOnly, saveOn;
    };
    // ADMIN open; unknown role as an operator; blank role and no row cannot save.
    const QList<Case> cases = {{9, "", false, true}, {5, "5", true, true}, {6, "", true, false}, {0, "", false, false}};
    for (const Case &c : cases) {
        open(c.consultant);
        EXPECT_EQ(box("txt_ConsCode")->text(), c.code) << c.consultant;
        EXPECT_EQ(box("txt_ConsCode")->isReadOnly(), c.readOnly) << c.consultant;
        EXPECT_EQ(tool(form.get(), 3)->isEnabled(), c.saveOn) << c.consultant;
        // A new lead turns Save back on after a locked lead, but it must not do so for a login
        // whose role forbids saving.
        tool(form.get(), 2)->trigger();
        EXPECT_EQ(tool(form.get(), 3)->isEnabled(), c.saveOn) << c.consultant;
    }
}

// The save decides by the login's consultant as it stands when it is pressed:
// a link taken away on another workstation since the form opened refuses it.
TEST_F(LeadEntryTest, TheSaveDecidesByTheConsultantLinkAsItStandsThen)
{
    // Ties login 3 to consultant 9 by a row in the table, apart from the code held on the login
    // object.
    t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, CONSULTANT_CODE) "
           "VALUES (3, 'RAVI', '', 'RAVI', 9)");
    login.User_LoginID = 3;
    // The login object itself carries 0, which on its own leaves Save off, so an enabled Save can
    // only come from the row of login 3.
    open(0);
    ASSERT_TRUE(tool(form.get(), 3)->isEnabled()) << "the link is read as the form opens";
    typeInto(box("txt_ConsCode"), "9");
    fillValid();
    // Taken away after the form is filled, while its Save is still on; the refusal therefore has
    // to come from a fresh look at the table.
    t.exec("UPDATE MST_LOGINDETAILS SET CONSULTANT_CODE = NULL WHERE LOGIN_ID = 3");
    save();
    EXPECT_EQ(messages.last(), "YOU ARE NOT ALLOWED TO SAVE BUSINESS LEADS ....");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toInt(), 0);
}

TEST_F(LeadEntryTest, EnterLooksUpTheCodes)
{
    open(9);
    // Typing alone does not fetch the name; Return does, and a code that is found fills the labels
    // without any message.
    typeInto(box("txt_Code"), "11");
    QTest::keyClick(box("txt_Code"), Qt::Key_Return);
    EXPECT_EQ(label(form.get(), "lbl_PartyName"), " RAHUL MENON");
    EXPECT_EQ(label(form.get(), "lbl_PartyType"), " B2C");
    typeInto(box("txt_ConsCode"), "8");
    QTest::keyClick(box("txt_ConsCode"), Qt::Key_Return);
    EXPECT_EQ(label(form.get(), "lbl_ConsName"), " BINU");
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace

// An Alt letter takes the user to the field its caption names. The document
// date and the description both mark D: each press goes to the next of them
// after the field in focus, in Tab order, so from the opening field the
// description comes first and what is typed there stays there. A letter no
// caption of the form marks (the main menu's T and G) types nothing.
TEST_F(LeadEntryTest, AltLettersGoToTheFieldsTheirCaptionsName)
{
    open(9);
    auto *date = child<QDateEdit>(form.get(), "txt_DocDate");
    auto *desc = child<QPlainTextEdit>(form.get(), "txt_Desc");
    const QDate today = date->date();
    // Asks for the focused widget at each call, so every press starts from where the one before it
    // led.
    const auto alt = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };
    ASSERT_EQ(QApplication::focusWidget(), box("txt_ConsCode"));

    alt(Qt::Key_D);
    EXPECT_EQ(QApplication::focusWidget(), desc);
    // Typed text must land in the description; the date is compared below to show that nothing
    // went into its box.
    QTest::keyClicks(desc, "5 PAX");
    alt(Qt::Key_T);
    alt(Qt::Key_G);
    EXPECT_EQ(QApplication::focusWidget(), desc);
    EXPECT_EQ(desc->toPlainText(), "5 PAX");
    EXPECT_EQ(date->date(), today);

    alt(Qt::Key_D);
    EXPECT_EQ(QApplication::focusWidget(), date) << "the next D after the description";
    // C is marked twice as well: from the date the first press reaches the consultant code, the
    // second goes on to the party code.
    alt(Qt::Key_C);
    EXPECT_EQ(QApplication::focusWidget(), box("txt_ConsCode"));
    alt(Qt::Key_C);
    EXPECT_EQ(QApplication::focusWidget(), box("txt_Code"));
    alt(Qt::Key_Y);
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(form.get(), "Cmb_LeadType"));
}
