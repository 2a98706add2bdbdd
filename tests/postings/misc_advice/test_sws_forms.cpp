/*
 * Tests the two forms for a service, which is stored as a pair: an ANDP08 row for the customer and
 * an ANCP08 row for the vendor. The entry form creates the pair, shows it locked and starts a new
 * one; the modification form calls a pair up by its document number and rewrites it. The tests
 * make one half fail, hide a table in mid-save or change the number box, and check that the pair
 * stays whole, is stored once and is changed only when it is the one shown. storeService() uses
 * the entry form to prepare the data for the modification tests.
 */
#include "app/field_lock.h"
#include "db/ledger.h"
#include "misc_advice_form_fixture.h"
#include "postings/misc_advice/frm_SWS_ANCPANDP08.h"
#include "postings/misc_advice/frm_SWS_ANCPANDP08_Mod.h"
#include "support/refused_rows.h"
#include <QComboBox>
#include <QDateEdit>
#include <functional>
#include <utility>

namespace {

class SwsFormTest : public MiscAdviceFormFixture {
protected:
    // Fills the service on a form: customer 7, TAXI, vendor 8, 1500 and 1200.
    static void fill(QWidget *form)
    {
        // Both party codes are entered with Return, so their names are looked up at once.
        enterInto(form, "txt_PartyCode", "7");
        // This selects an entry that is in the list. With no TAXI entry the selection stays as it
        // was, which the test without service heads relies on.
        child<QComboBox>(form, "Cmb_ServType")->setCurrentText("TAXI");
        typeInto(child<QLineEdit>(form, "txt_ServName"), "airport drop");
        // txt_ANDP_Amount is the customer's side, while the plainly named txt_Amount below is the
        // vendor's.
        typeInto(child<QLineEdit>(form, "txt_ANDP_Amount"), "1500");
        enterInto(form, "txt_VenCode", "8");
        typeInto(child<QLineEdit>(form, "txt_Amount"), "1200");
    }
    // A stored service 1/1 for the modification form to call up.
    void storeService()
    {
        // The entry form is local and gone before the modification form is built, so the service
        // is read back from the database.
        frm_SWS_ANCPANDP08 entry(context);
        fill(&entry);
        messages.answers = {MsgAnswer::Yes};
        press(&entry, 3);
        ASSERT_EQ(rows("ANDP08"), 1);
        // Drops the question of this save, so the tests count their own messages from zero.
        messages.shown.clear();
    }
    // True only if all six controls are closed; a false result means that at least one is open,
    // not that all are. A combo box has no read-only state in Qt, so isFieldLocked() answers for
    // it.
    static bool locked(QWidget *form)
    {
        return child<QLineEdit>(form, "txt_PartyCode")->isReadOnly() &&
               isFieldLocked(child<QComboBox>(form, "Cmb_ServType")) &&
               child<QLineEdit>(form, "txt_Amount")->isReadOnly() &&
               !child<QDateEdit>(form, "txt_TourDate")->isEnabled() &&
               !child<QPushButton>(form, "Cmd_SrcVenCode")->isEnabled() &&
               !form->findChild<QAction *>("Toolbar1_3")->isEnabled();
    }
};

} // namespace

TEST_F(SwsFormTest, TheEntryFormSavesThePairShowsItLockedAndNewKeepsTheCodesAndService)
{
    frm_SWS_ANCPANDP08 form(context);
    showActive(&form);
    EXPECT_EQ(form.windowTitle(), "SINGLE WINDOW SERVICE");
    EXPECT_EQ(label(&form, "lbl_DocCode"), " ANDP08");
    EXPECT_EQ(label(&form, "lbl_InDocCode"), " ANCP08");
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 0");
    EXPECT_EQ(child<QDateEdit>(&form, "txt_TourDate")->date(), QDate::currentDate());
    EXPECT_EQ(box(&form, "txt_ANDP_Amount"), "0.00");
    EXPECT_EQ(label(&form, "lbl_AmtInWords"), "");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_ServType")->currentText(), "GUIDE") << "the first by description";
    EXPECT_EQ(label(&form, "lbl_ServCode"), " GD1");
    EXPECT_FALSE(locked(&form));

    // The service code label follows the combo box: TAXI turns GD1 into TX1.
    fill(&form);
    EXPECT_EQ(label(&form, "lbl_ServCode"), " TX1");
    EXPECT_EQ(box(&form, "txt_ServName"), "AIRPORT DROP");
    EXPECT_EQ(label(&form, "lbl_AmtInWords"), " One Thousand Five Hundred Rupees Only /-");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    ASSERT_EQ(messages.shown.size(), 1) << "only the question: the saved pair is shown at once";
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_EQ(box(&form, "txt_Amount"), "1200.00");
    EXPECT_EQ(label(&form, "lbl_VenAmtInWords"), " One Thousand Two Hundred Rupees Only /-");
    EXPECT_EQ(label(&form, "lbl_VenName"), " SEA VIEW HOTEL");
    EXPECT_TRUE(locked(&form));
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_EQ(messages.shown.size(), 1) << "F3 does nothing on a saved service";

    // F2 starts a new service but keeps both party codes and the service type. The names and the
    // service text are cleared.
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(label(&form, "lbl_PartyName"), "");
    EXPECT_EQ(box(&form, "txt_ServName"), "");
    EXPECT_EQ(box(&form, "txt_PartyCode"), "7");
    EXPECT_EQ(box(&form, "txt_VenCode"), "8");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_ServType")->currentText(), "TAXI");
    EXPECT_FALSE(locked(&form));
    // The codes are not entered again, so the save itself has to look the parties up.
    typeInto(child<QLineEdit>(&form, "txt_ServName"), "RETURN");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 2") << "the names were found again from the kept codes";
    EXPECT_EQ(rows("ANDP08"), 2);
    EXPECT_EQ(rows("ANCP08"), 2);
}

TEST_F(SwsFormTest, WithoutAServiceHeadOrWithTheHeadZeroTheSaveStopsAtTheServiceType)
{
    // The heads go before the form is built, because the constructor fills the list.
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB");
    {
        frm_SWS_ANCPANDP08 form(context);
        auto *services = child<QComboBox>(&form, "Cmb_ServType");
        EXPECT_EQ(services->count(), 0);
        const QString where = "No account heads of ANDP08 yet: an administrator adds them in MASTER > "
                              "DOCUMENT-A/C CODES COMBINATION.";
        EXPECT_EQ(services->placeholderText(), "None yet: see DOCUMENT-A/C CODES COMBINATION");
        EXPECT_EQ(services->toolTip(), where);
        fill(&form);
        EXPECT_EQ(label(&form, "lbl_ServCode"), "");
        // The save stops before its question, so no answer is queued. The message also tells where
        // heads are added, as the list is empty.
        press(&form, 3);
        EXPECT_EQ(messages.last(), "PLEASE SELECT SERVICE TYPE PROPERLY ....\n\n" + where);
    }
    // A head with code 0 is listed and selected but counts as no service. The list is not empty
    // now, so the hint about adding heads is left out of the message. The second form is built
    // after this row so that it picks it up.
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('ANDP08', '0', 'NONE')");
    frm_SWS_ANCPANDP08 form(context);
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_ServType")->placeholderText(), "");
    fill(&form);
    messages.shown.clear();
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE SELECT SERVICE TYPE PROPERLY ....") << "a listed head: nothing more to say";
    EXPECT_EQ(rows("ANDP08"), 0);
    EXPECT_FALSE(counter("ANDP08").isValid()) << "no number was drawn";
}

TEST_F(SwsFormTest, AFailedSaveKeepsItsNumbersAndTheRetryStoresThePairOnce)
{
    frm_SWS_ANCPANDP08 form(context);
    showActive(&form);
    fill(&form);
    // Only the vendor half is refused, yet the customer half must not remain either: the pair is
    // stored as a whole or not at all.
    refuseLedgerRowsOf(t, "ANCP08");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(rows("ANDP08"), 0) << "no half is left behind";
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0") << "numbers are shown only once stored";
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 0");
    EXPECT_FALSE(locked(&form));

    acceptLedgerRowsAgain(t);
    messages.answers = {MsgAnswer::Yes};
    // The retry gets number 1 for both halves and both counters end at 1, so the failed attempt
    // used up no number. The single advice note differs: there a retry moves on to number 2.
    press(&form, 3);
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 1");
    EXPECT_EQ(rows("ANDP08"), 1);
    EXPECT_EQ(rows("ANCP08"), 1);
    EXPECT_EQ(counter("ANDP08").toInt(), 1);
    EXPECT_EQ(counter("ANCP08").toInt(), 1);
}

namespace {

// Answers the question as scripted, then lets `afterQuestion` act, as another
// workstation might while the user reads it.
class ActingMessages : public ScriptedMessages {
public:
    MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                   MsgButtons buttons) override
    {
        // The scripted answer is taken first, so the action runs after the user's decision but
        // before the form acts on it.
        const MsgAnswer answer = ScriptedMessages::present(parent, icon, title, text, buttons);
        // Plain notices with just an OK button do not start the action. The exchange empties the
        // member before the call, so the action runs once even if it brings up another question.
        if (buttons != MsgButtons::Ok && afterQuestion)
            std::exchange(afterQuestion, {})();
        return answer;
    }
    // Empty unless a test sets it, which is why it is tested before the call.
    std::function<void()> afterQuestion;
};

} // namespace

TEST_F(SwsFormTest, ASavedServiceThatCannotBeShownAgainIsLockedAndNotSavedTwice)
{
    // Declared before the form, so it outlives the form that reports through it.
    ActingMessages acting;
    context.messages = &acting;
    frm_SWS_ANCPANDP08 form(context);
    showActive(&form);
    fill(&form);
    // One answer is for the question, the other for the message about the failed read back.
    acting.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    // The table disappears after the check and the question but before the write. The pair can
    // still be stored, while reading it back for display fails.
    acting.afterQuestion = [this] { t.hideTable("M_TBL_DOCUMENTACCOUNT_COMB"); };
    press(&form, 3);
    // Restored before the next save attempts, so that the lock alone has to stop them and not a
    // table that cannot be read.
    t.restoreTable("M_TBL_DOCUMENTACCOUNT_COMB");
    EXPECT_EQ(rows("ANDP08"), 1);
    ASSERT_EQ(acting.shown.size(), 2) << "the question, then the failed read back";
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_EQ(box(&form, "txt_ServName"), "AIRPORT DROP") << "the service saved stays on view";
    EXPECT_TRUE(locked(&form));

    // Both ways to save are tried, the button and the key. A second pair would show up in the
    // message count and in the row counts.
    press(&form, 3);
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_EQ(acting.shown.size(), 2) << "no second question";
    EXPECT_EQ(rows("ANDP08"), 1);
    EXPECT_EQ(rows("ANCP08"), 1);
}

TEST_F(SwsFormTest, TheModificationFormRewritesTheServiceItCalledUp)
{
    storeService();
    frm_SWS_ANCPANDP08_Mod form(context);
    showActive(&form);
    EXPECT_EQ(form.windowTitle(), "MODIFY SINGLE WINDOWS SERVIER ( ANDP-ANCP08 )");
    EXPECT_EQ(box(&form, "txt_DocNO"), "0");
    // Return calls the service up by its ANDP08 number; the number of the vendor half is then
    // filled in from the stored pair.
    enterInto(&form, "txt_DocNO", "1");
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 1");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_ServType")->currentText(), "TAXI");
    EXPECT_EQ(label(&form, "lbl_ServCode"), " TX1");
    EXPECT_EQ(box(&form, "txt_ANDP_Amount"), "1500.00");
    EXPECT_EQ(box(&form, "txt_Amount"), "1200.00");
    EXPECT_EQ(label(&form, "lbl_VenName"), " SEA VIEW HOTEL");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_FALSE(locked(&form)) << "a saved service stays open for changes";

    pickParty(&form, "Cmd_SrcVenCode", "7");
    EXPECT_EQ(label(&form, "lbl_VenName"), " RAVI TRAVELS") << "the customer may be the vendor too";
    // As on the single note, the point is dropped: 1.100 becomes 1100.
    typeInto(child<QLineEdit>(&form, "txt_Amount"), "1.100");
    EXPECT_EQ(box(&form, "txt_Amount"), "1100") << "no decimal point here";
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // Two messages are expected, the question and then the confirmation.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[0].text.startsWith(" YOU ARE ABOUT TO MODIFY"));
    EXPECT_EQ(messages.shown[1].text, "MODIFICATION SUCCESSFULLY DONE ....");
    // The query selects the party code itself: the vendor half now belongs to party 7.
    EXPECT_EQ(count("SELECT PARTY_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP08' AND DOC_NO = 1"), 7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP08' AND CR_AMT = 1100"), 1);
    EXPECT_EQ(box(&form, "txt_Amount"), "1100.00") << "the service is shown again";
    // Still one vendor row: the change was written over the old row and not added beside it.
    EXPECT_EQ(rows("ANCP08"), 1);
}

TEST_F(SwsFormTest, TheModificationFormWritesNothingUnlessTheNumberBoxStillNamesTheServiceShown)
{
    storeService();
    frm_SWS_ANCPANDP08_Mod form(context);
    showActive(&form);
    // Every field is filled, but no service was called up, so there is nothing to rewrite and the
    // save is refused.
    fill(&form);
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE CALL UP A SERVICE BY ITS DOCUMENT NO FIRST ....");

    enterInto(&form, "txt_DocNO", "1");
    typeInto(child<QLineEdit>(&form, "txt_ServName"), "CHANGED");
    // The form still shows service 1 while the box names 2. The save refuses to choose between
    // them; the Yes queued next would let a write through if the question were asked.
    typeInto(child<QLineEdit>(&form, "txt_DocNO"), "2");  // no Enter
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_TRUE(messages.last().startsWith("THE DOCUMENT NO WAS CHANGED")) << messages.last().toStdString();

    // A number without a service also drops the one called up before, so the next save cannot fall
    // back on service 1.
    enterInto(&form, "txt_DocNO", "2");
    EXPECT_EQ(label(&form, "lbl_Status"), "") << "no such service: nothing is shown";
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE CALL UP A SERVICE BY ITS DOCUMENT NO FIRST ....");

    enterInto(&form, "txt_DocNO", "1");
    // A lone minus sign can be typed into the box, so the save has to check that the text is a
    // number.
    typeInto(child<QLineEdit>(&form, "txt_ANDP_Amount"), "-");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.last(), "AMOUNT \"-\" IS NOT A NUMBER ....");
    // Both halves carry the service text as their remark, hence 2. Equal times of creation and
    // update show that neither row was touched by the refused saves.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REMARKS = 'AIRPORT DROP' AND UPDATE_ON = CREATED_ON"), 2)
        << "nothing was rewritten";
}

TEST_F(SwsFormTest, ACancelledServiceOpensLockedAndCannotBeModified)
{
    storeService();
    // The cancellation names the vendor half, but it has to reach both: the form below opens the
    // service by its ANDP08 number and finds it cancelled.
    ASSERT_TRUE(ledger::cancel(t.db(), "ANCP08", 1, "VENDOR LEFT", "BOSS").ok);
    frm_SWS_ANCPANDP08_Mod form(context);
    showActive(&form);
    enterInto(&form, "txt_DocNO", "1");
    EXPECT_EQ(label(&form, "lbl_Status"), " CNCL");
    EXPECT_TRUE(locked(&form));
    EXPECT_FALSE(child<QLineEdit>(&form, "txt_DocNO")->isReadOnly()) << "another service can be called up";
    QTest::keyClick(&form, Qt::Key_F3);
    // The direct call goes past the disabled button, so Save_Record() itself has to turn a
    // cancelled service away, and it does so without a message.
    form.Save_Record();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL'"), 2);

    // F2 clears the cancelled service from the form and opens the fields again.
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_FALSE(locked(&form));
    EXPECT_EQ(box(&form, "txt_DocNO"), "0");
}
