/*
 * Walks the party form through its life: opening on a new party, lists that reload each other, the
 * checks before a save, the question, numbering and storing, and loading a stored party again. The
 * tests act through widgets found by name and then compare messages, labels and table rows. The
 * answer to the question is queued before button 3 is pressed. Number 0 in the code label marks a
 * party not yet stored; its first save draws the next number from the PARTY counter, and later
 * saves keep it.
 */
#include "registration/frm_Party.h"
#include "registration_fixture.h"
#include <QPlainTextEdit>

namespace {

class PartyMasterTest : public RegistrationFixture {
protected:
    // A second call replaces the form, so a pointer got earlier from box or list is no longer
    // valid; fetch them anew after each call.
    frm_Party *makeForm()
    {
        form = std::make_unique<frm_Party>(context);
        form->show();
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QComboBox *list(const char *name) { return child<QComboBox>(form.get(), name); }
    // Fills just the three text fields a save demands; the lists already stand on their first
    // entries. The lower case and the stray blanks let later checks see the conversion to upper
    // case and the trimming.
    void fillRequired()
    {
        typeInto(box("txt_PartyName"), "sea view");
        typeInto(box("txt_ContPerson"), "ravi");
        typeInto(box("txt_MobileNOs"), " 98470 11111 ");
    }
    // findText gives -1 for an entry that is not in the list, and index -1 clears the selection,
    // so a misspelled entry leaves the list without a choice.
    void choose(const char *listName, const QString &entry)
    {
        QComboBox *l = list(listName);
        l->setCurrentIndex(l->findText(entry));
    }

    std::unique_ptr<frm_Party> form;
};

} // namespace

TEST_F(PartyMasterTest, OpensOnANewPartyWithTheFirstEntriesAndTheirCodes)
{
    makeForm();
    EXPECT_EQ(form->windowTitle(), "PARTY MAINTENANCE");
    // Number labels carry a leading blank, so the expected texts here and below have one too.
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 0");
    EXPECT_EQ(list("Cmb_PartyType")->currentText(), "AGENT");
    EXPECT_EQ(box("lbl_PartyTypeCode")->text(), " 2");
    EXPECT_EQ(list("Cmb_Country")->currentText(), "INDIA");
    EXPECT_EQ(box("lbl_CountryCode")->text(), " 1");
    EXPECT_EQ(list("Cmb_State")->currentText(), "GOA");
    EXPECT_EQ(box("lbl_StateCode")->text(), " 11");
    EXPECT_EQ(list("Cmb_Place")->currentText(), "PANAJI");
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 110");
    EXPECT_EQ(list("Cmb_RelType")->currentText(), "B2B");
    EXPECT_EQ(list("Cmb_CFA")->currentText(), "N");
    EXPECT_EQ(list("Cmb_WebAccess")->currentText(), "N");
    EXPECT_EQ(list("Cmb_WebModule")->currentText(), "CUSTOMER");
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_5")->isEnabled());
}

TEST_F(PartyMasterTest, ChoosingACountryOrStateReloadsWhatLiesBelow)
{
    makeForm();
    choose("Cmb_State", "KERALA");
    EXPECT_EQ(box("lbl_StateCode")->text(), " 10");
    EXPECT_EQ(list("Cmb_Place")->count(), 2);
    // Places are listed by name, not by code: ALAPPUZHA, 101, comes before KOCHI, 100, and its
    // code follows it into the label.
    EXPECT_EQ(list("Cmb_Place")->currentText(), "ALAPPUZHA");
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 101");
    choose("Cmb_Place", "KOCHI");
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 100");

    choose("Cmb_Country", "NEPAL");
    EXPECT_EQ(box("lbl_CountryCode")->text(), " 2");
    EXPECT_EQ(list("Cmb_State")->count(), 0);
    EXPECT_EQ(list("Cmb_Place")->count(), 0);
    // With no entry to take a code from, the labels fall to 0 and do not keep the codes of the
    // former state and place.
    EXPECT_EQ(box("lbl_StateCode")->text(), " 0");
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 0");

    choose("Cmb_Country", "INDIA");
    EXPECT_EQ(list("Cmb_State")->currentText(), "GOA");
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 110");
}

TEST_F(PartyMasterTest, EveryCheckStopsTheSaveWithItsMessageAndWritesNothing)
{
    // One rule each: what names the case in a failure trace, spoil breaks a form that is otherwise
    // ready to save, and focus is the field that must hold the focus after the refusal.
    struct Case {
        const char *what;
        std::function<void()> spoil;
        QString message;
        QString focus;
    };
    const QList<Case> cases = {
        {"blank name", [this] { typeInto(box("txt_PartyName"), "   "); },
         "PLEASE ENTER PARTY NAME PROPERLY ...", "txt_PartyName"},
        {"blank contact", [this] { typeInto(box("txt_ContPerson"), "  "); },
         "PLEASE ENTER CONTACT PERSON NAME ...", "txt_ContPerson"},
        {"blank mobile", [this] { typeInto(box("txt_MobileNOs"), " "); },
         "PLEASE ENTER MOBILE NOS ....", "txt_MobileNOs"},
        {"country without states", [this] { choose("Cmb_Country", "NEPAL"); },
         "PLEASE SELECT STATE PROPERLY FROM LIST ....", "Cmb_State"},
        {"state without places",
         [this] {
             // The places of GOA were loaded when the form opened, so deleting the rows is not
             // enough; going to KERALA and back loads the list again, now empty.
             t.exec("DELETE FROM M_TBL_CSP_PLACE WHERE STATE_CODE = 11");
             choose("Cmb_State", "KERALA");
             choose("Cmb_State", "GOA");
         },
         "PLEASE SELECT PLACE PROPERLY FROM LIST ....", "Cmb_Place"},
        // These two empty a reference table, so they come last.
        {"no country", [this] { t.exec("DELETE FROM M_TBL_CSP_COUNTRY"); makeForm(); fillRequired(); },
         "PLEASE SELECT COUNTRY PROPERLY FROM LIST ....", "Cmb_Country"},
        {"no party type", [this] { t.exec("DELETE FROM M_TBL_PARTYTYPE"); makeForm(); fillRequired(); },
         "PLEASE SELECT PARTY PROPERLY ....", "Cmb_PartyType"},
    };
    // Deleted rows stay deleted for the cases that follow. The last case therefore has neither
    // countries nor party types, and its message shows that the type is checked before the
    // country.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        // Yes is queued although the question must not come: if a check let the save through, it
        // could go on to store a row, and the expectations below would catch it.
        messages.answers = {MsgAnswer::Yes};
        makeForm();
        fillRequired();
        c.spoil();
        press(form.get(), 3);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last(), c.message);
        EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
        EXPECT_EQ(messages.shown.last().title, "Korvis Datelon");
        // QWidget::focusWidget names the field that holds the focus within the form even while the
        // form is not the active window.
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(), c.focus);
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTY"), 0);
        EXPECT_FALSE(counter("PARTY").isValid());
    }
}

TEST_F(PartyMasterTest, NoAtTheQuestionWritesNothingAndDrawsNoNumber)
{
    makeForm();
    fillRequired();
    messages.answers = {MsgAnswer::No};
    press(form.get(), 3);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE PARTY DETAILS .... \r\n PARTY NAME : SEA VIEW\r\n PARTY TYPE : "
                               "AGENT\r\n BUSINESS RELATION : B2B\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTY"), 0);
    EXPECT_FALSE(counter("PARTY").isValid());
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 0");
}

TEST_F(PartyMasterTest, ANewPartyIsNumberedStoredTrimmedAndSavedAgainInPlace)
{
    // The last number given out is 40, so the new party gets 41.
    setCounter("PARTY", 40);
    makeForm();
    fillRequired();
    choose("Cmb_State", "KERALA");
    choose("Cmb_Place", "KOCHI");
    child<QPlainTextEdit>(form.get(), "txt_Address")->setPlainText("  12 BEACH ROAD\nFORT KOCHI  ");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "UPDATION OF PARTY SUCCESSFULLY DONE ...");
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 41");
    EXPECT_EQ(counter("PARTY").toLongLong(), 41);

    QSqlQuery row(t.db());
    row.exec("SELECT PARTY_NAME, PARTY_ALIASNAME, PERSON_NAME, MOBILE_NOS, PARTY_ADDRESS, BUSINESS_RELTYPE, "
             "PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE, CFA, WEB_ACCESS, WEB_MODULE, CREATED_BY, "
             "UPDATE_BY, CREATED_ON FROM M_TBL_PARTY WHERE PARTY_CODE = 41");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "SEA VIEW");
    EXPECT_EQ(row.value(2).toString(), "RAVI");
    EXPECT_EQ(row.value(3).toString(), "98470 11111");
    EXPECT_EQ(row.value(4).toString(), "12 BEACH ROAD\nFORT KOCHI");
    EXPECT_EQ(row.value(5).toString(), "B2B");
    EXPECT_EQ(row.value(6).toLongLong(), 2);
    EXPECT_EQ(row.value(7).toLongLong(), 1);
    EXPECT_EQ(row.value(8).toLongLong(), 10);
    EXPECT_EQ(row.value(9).toLongLong(), 100);
    EXPECT_EQ(row.value(10).toString(), "N");
    EXPECT_EQ(row.value(11).toString(), "N");
    EXPECT_EQ(row.value(12).toString(), "CUSTOMER");
    EXPECT_EQ(row.value(13).toString(), "ANITA");
    const QString createdOn = row.value(15).toString();

    // The re-show brought the stored party back, stamps included.
    EXPECT_EQ(list("Cmb_Place")->currentText(), "KOCHI");
    EXPECT_TRUE(box("lbl_CreatedByOn")->text().startsWith(" ANITA - "));

    // The stamps are changed behind the form, which still shows the ones it loaded. If the second
    // save wrote those back, FIRST would be lost.
    t.exec("UPDATE M_TBL_PARTY SET CREATED_BY = 'FIRST', CREATED_ON = '2020-01-01 00:00:00' WHERE PARTY_CODE = 41");
    // The user changes while the form stays open, so the save must take the name at that moment
    // and not one kept from the opening.
    login.User_FullName = "BINU";
    typeInto(box("txt_ContPerson"), "meera");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "UPDATION OF PARTY SUCCESSFULLY DONE ...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTY"), 1);
    EXPECT_EQ(counter("PARTY").toLongLong(), 41);
    EXPECT_EQ(t.scalar("SELECT PERSON_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = 41").toString(), "MEERA");
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_PARTY WHERE PARTY_CODE = 41").toString(), "FIRST");
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_PARTY WHERE PARTY_CODE = 41").toString(), "BINU");
    EXPECT_NE(createdOn, QString());
}

TEST_F(PartyMasterTest, LeavingTheNameFillsABlankAliasOnly)
{
    // Tab moves the focus only in an active window, and the alias is filled when the name loses
    // the focus.
    makeForm()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *name = box("txt_PartyName");
    QLineEdit *alias = box("txt_PartyAliasName");
    typeInto(name, "blue lagoon ");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(alias->text(), "BLUE LAGOON");

    typeInto(alias, "lagoon");
    typeInto(name, "blue lagoon resort");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(alias->text(), "LAGOON");
}

// A save refused straight from the name box: the message box takes the focus
// from the name, and the field the message names takes it back from the box.
// The name was left for that field all the same.
TEST_F(PartyMasterTest, TheNameLeftThroughAMessageBoxFillsTheAlias)
{
    makeForm()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    typeInto(box("txt_PartyName"), "sea view");

    QLineEdit messageBox;  // stands for the box of the refusal, a window of its own
    messageBox.show();
    messageBox.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&messageBox));
    messageBox.setFocus();
    messageBox.hide();
    // The form is not active yet, so this only marks the field that will get the focus on
    // activation. The name lost the focus to another window, not to this field, and the alias must
    // still be filled.
    box("txt_ContPerson")->setFocus();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    ASSERT_EQ(QApplication::focusWidget(), box("txt_ContPerson"));
    EXPECT_EQ(box("txt_PartyAliasName")->text(), "SEA VIEW");
}

TEST_F(PartyMasterTest, AStoredPartyWithVanishedReferenceRowsKeepsItsCodesWhenSavedAgain)
{
    addParty(7, "OLD MILL", 1, 1, 10, 100);
    t.exec("DELETE FROM M_TBL_CSP_PLACE WHERE PLACE_CODE = 100");
    makeForm()->receivePartyCode("7");
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 7");
    EXPECT_EQ(box("txt_PartyName")->text(), "OLD MILL");
    EXPECT_EQ(list("Cmb_PartyType")->currentText(), "HOTEL");
    EXPECT_EQ(list("Cmb_State")->currentText(), "KERALA");
    // The list has no entry for code 100 and stands on none, yet the label keeps the code. The
    // save goes by the code, not by the list, so it writes 100 back instead of 0.
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 100");
    EXPECT_EQ(list("Cmb_Place")->currentIndex(), -1);

    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "UPDATION OF PARTY SUCCESSFULLY DONE ...");
    EXPECT_EQ(t.scalar("SELECT PLACE_CODE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toLongLong(), 100);
    EXPECT_EQ(t.scalar("SELECT STATE_CODE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toLongLong(), 10);
    EXPECT_EQ(t.scalar("SELECT PARTYTYPE_CODE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toLongLong(), 1);
    // New parties start on B2B, so B2C shows that the stored relation was loaded and written back.
    EXPECT_EQ(t.scalar("SELECT BUSINESS_RELTYPE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toString(), "B2C");

    // A vanished state and type too: every stored code survives the save.
    t.exec("DELETE FROM M_TBL_CSP_STATE WHERE STATE_CODE = 10");
    t.exec("DELETE FROM M_TBL_PARTYTYPE WHERE PARTYTYPE_CODE = 1");
    // The type list was filled before the delete; loading it again takes HOTEL out, so that code 1
    // has no entry to match.
    form->Load_PartyType();
    form->receivePartyCode("7");
    EXPECT_EQ(box("lbl_PartyTypeCode")->text(), " 1");
    EXPECT_EQ(box("lbl_StateCode")->text(), " 10");
    EXPECT_EQ(box("lbl_PlaceCode")->text(), " 100");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_EQ(t.scalar("SELECT PARTYTYPE_CODE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toLongLong(), 1);
    EXPECT_EQ(t.scalar("SELECT STATE_CODE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toLongLong(), 10);
    EXPECT_EQ(t.scalar("SELECT PLACE_CODE FROM M_TBL_PARTY WHERE PARTY_CODE = 7").toLongLong(), 100);
}

TEST_F(PartyMasterTest, WebPasswordButtonFollowsTheStoredWebAccess)
{
    addParty(8, "TRAVEL HUB", 2, 1, 11, 110, "Y");
    addParty(9, "WALK IN", 2, 1, 11, 110, "N");
    makeForm();
    QAction *password = form->findChild<QAction *>("Toolbar1_5");
    // Loading 9 and then 8 on the same form turns the button on; button 2, which starts a new
    // party, turns it off again.
    form->receivePartyCode("9");
    EXPECT_FALSE(password->isEnabled());
    form->receivePartyCode("8");
    EXPECT_TRUE(password->isEnabled());
    EXPECT_EQ(list("Cmb_CFA")->currentText(), "Y");
    EXPECT_EQ(list("Cmb_WebModule")->currentText(), "AGENT");

    // Changing the list on screen does not switch the button.
    list("Cmb_WebAccess")->setCurrentIndex(0);
    EXPECT_TRUE(password->isEnabled());

    password->trigger();
    auto *web = topLevel<QWidget>("frm_PartyWebAccess");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->findChild<QLabel *>("lbl_PartyCode")->text(), " 8");
    EXPECT_EQ(web->findChild<QLabel *>("lbl_PartyName")->text(), " TRAVEL HUB");
    web->close();

    press(form.get(), 2);
    EXPECT_FALSE(password->isEnabled());
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 0");
}

TEST_F(PartyMasterTest, AHandOverThatIsNoPartyCodeChangesNothing)
{
    makeForm();
    fillRequired();
    // A code must be a whole number above 0. 12A is refused outright, not read as 12, and the
    // party being entered stays on screen.
    for (const QString &bad : {QString(), QString("-"), QString("0"), QString("12A")}) {
        SCOPED_TRACE(bad.toStdString());
        messages.shown.clear();
        form->receivePartyCode(bad);
        EXPECT_EQ(messages.last(), "PLEASE SELECT PARTY PROPERLY ....");
        EXPECT_EQ(box("lbl_PartyCode")->text(), " 0");
        EXPECT_EQ(box("txt_PartyName")->text(), "SEA VIEW");
    }
    EXPECT_FALSE(counter("PARTY").isValid());
}

TEST_F(PartyMasterTest, AFailedWriteLeavesNoRowAndTheNextSaveUsesTheSameNumber)
{
    if (t.onPostgres())
        GTEST_SKIP() << "the failure is forced with an SQLite trigger";
    // The trigger makes the insert itself fail, after the checks and the question have passed, so
    // the error text comes from the database.
    t.exec("CREATE TRIGGER refuse_party BEFORE INSERT ON M_TBL_PARTY BEGIN SELECT RAISE(ABORT, 'DISK FULL'); END");
    setCounter("PARTY", 5);
    makeForm();
    fillRequired();
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_TRUE(messages.last().contains("DISK FULL")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTY"), 0);
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 0") << "a number is shown only once stored";

    t.exec("DROP TRIGGER refuse_party");
    messages.answers = {MsgAnswer::Yes};
    // The form still holds its entries. Counter 5 gives 6 for the failed save and 6 again here,
    // because the failed one did not keep its number; otherwise this party would be stored under
    // 7.
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "UPDATION OF PARTY SUCCESSFULLY DONE ...");
    EXPECT_EQ(box("lbl_PartyCode")->text(), " 6");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTY WHERE PARTY_CODE = 6"), 1);
    EXPECT_EQ(counter("PARTY").toLongLong(), 6);
}
