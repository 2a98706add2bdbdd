/*
 * Drives the form that pairs a party with a quotation, from typing codes through saving and
 * deleting to picking from the two searches. Each test seeds rows, opens the form and acts through
 * its boxes and toolbar, where button 2 clears, 3 saves, 4 opens the combination search and 5
 * deletes. Questions are answered from messages.answers, which must be set before the button is
 * pressed. Results are read from the labels, the recorded messages, the table and the counter
 * QAC001 that numbers the combinations.
 */
#include "quotation/register/agent_combination.h"
#include "quotation/register/frm_Quot_Agent_Comb.h"
#include "quotation/register/frm_SearchQuotation.h"
#include "quotation/register/frm_Search_QuotAgentComb.h"
#include "register_form_fixture.h"
#include "support/refused_rows.h"
#include <QDateEdit>
#include <QRadioButton>
#include <memory>

namespace {

// The labels that must be wholly blank on an empty form. lbl_DocNO is left out because it then
// shows a zero.
const char *const kValueLabels[] = {"lbl_PartyName", "lbl_LeadNO", "lbl_ItineraryName", "lbl_StrtDt", "lbl_EndDt",
                                    "lbl_Duration",  "lbl_Adult",  "lbl_Child",         "lbl_CreatedByOn",
                                    "lbl_UpdateByOn"};

// Quotations 1 (lead 200) and 2 (lead 202) made today on itinerary 5.
class AgentCombinationFormTest : public RegisterFormFixture {
protected:
    // The dates are today's because the search test presses Cmd_Show without setting any dates and
    // still expects to find these quotations.
    AgentCombinationFormTest()
    {
        data.addQuotation(1, 200, QDate::currentDate());
        data.addQuotation(2, 202, QDate::currentDate());
    }

    // Has to run before box(), shown() or save(), which all use the form it creates.
    frm_Quot_Agent_Comb *openForm()
    {
        form = std::make_unique<frm_Quot_Agent_Comb>(context);
        showActive(form.get());
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QString shown(const char *name) { return label(form.get(), name); }
    // Types without pressing Return, so a save that follows has to work from the box texts and not
    // from an earlier lookup.
    void enterCodes(const QString &party, const QString &quotation)
    {
        typeInto(box("txt_PartyCode"), party);
        typeInto(box("txt_QuotNo"), quotation);
    }
    // The user's save, answered as `answer`.
    void save(MsgAnswer answer = MsgAnswer::Yes)
    {
        // Replaces the list, so an answer left from a save that was refused before its question
        // cannot reach the next one.
        messages.answers = {answer};
        press(form.get(), 3);
    }
    // The condition goes into the SQL as it stands; the default holds for every row and so counts
    // the whole table.
    qint64 stored(const QString &where = "1 = 1")
    {
        return count("SELECT COUNT(*) FROM M_TBL_QUOT_AGENT_COMB WHERE " + where);
    }
    void expectEmpty()
    {
        EXPECT_EQ(shown("lbl_DocNO"), " 0");
        EXPECT_EQ(box("txt_PartyCode")->text(), "");
        EXPECT_EQ(box("txt_QuotNo")->text(), "");
        for (const char *name : kValueLabels)
            EXPECT_EQ(shown(name), "") << name;
    }

    std::unique_ptr<frm_Quot_Agent_Comb> form;
};

TEST_F(AgentCombinationFormTest, OpensEmptyAndLooksUpWhatIsTyped)
{
    openForm();
    EXPECT_EQ(form->windowTitle(), "QUOTATION-AGENT COMBINATION");
    expectEmpty();

    // The letter is dropped while typing, which leaves 11, the code of MOONLIGHT TOURS.
    typeInto(box("txt_PartyCode"), "1x1");
    EXPECT_EQ(box("txt_PartyCode")->text(), "11");
    QTest::keyClick(box("txt_PartyCode"), Qt::Key_Return);
    EXPECT_EQ(shown("lbl_PartyName"), " MOONLIGHT TOURS");
    typeInto(box("txt_QuotNo"), "2");
    QTest::keyClick(box("txt_QuotNo"), Qt::Key_Return);
    EXPECT_EQ(shown("lbl_LeadNO"), " 202");
    EXPECT_EQ(shown("lbl_ItineraryName"), " KERALA DELIGHT");
    EXPECT_EQ(shown("lbl_Duration"), " 3 N / 4 D");
    EXPECT_EQ(shown("lbl_Adult"), " 2");

    // Codes that name nothing empty the labels, without a message.
    typeInto(box("txt_PartyCode"), "77");
    QTest::keyClick(box("txt_PartyCode"), Qt::Key_Return);
    typeInto(box("txt_QuotNo"), "9");
    QTest::keyClick(box("txt_QuotNo"), Qt::Key_Return);
    EXPECT_EQ(shown("lbl_PartyName"), "");
    EXPECT_EQ(shown("lbl_LeadNO"), "");
    EXPECT_TRUE(messages.shown.isEmpty());

    // F2 clears the form wherever the focus is.
    box("txt_QuotNo")->setFocus();
    QTest::keyClick(box("txt_QuotNo"), Qt::Key_F2);
    expectEmpty();
}

TEST_F(AgentCombinationFormTest, SaveChecksEachCodeInTurn)
{
    openForm();
    // Both boxes are empty, yet just the party message appears: the first failed check ends the
    // save.
    save();
    EXPECT_EQ(messages.texts(), QStringList{agent_comb::kPartyMissing});
    EXPECT_TRUE(box("txt_PartyCode")->hasFocus());

    messages.shown.clear();
    // Party 10 exists and quotation 9 does not, so the save passes the first check and stops at
    // the second.
    enterCodes("10", "9");
    save();
    EXPECT_EQ(messages.texts(), QStringList{agent_comb::kQuotationMissing});
    EXPECT_TRUE(box("txt_QuotNo")->hasFocus());

    // No to the question: nothing written, no number drawn.
    messages.shown.clear();
    enterCodes("10", "1");
    save(MsgAnswer::No);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.last().startsWith(" YOU ARE ABOUT COMBINE AGENT - QUOTATION \r\n PARTY NAME : SUNRISE TRAVELS"));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(shown("lbl_DocNO"), " 0");
    // This test never sets the counter, so a valid value here would mean that a number was drawn
    // before the user agreed.
    EXPECT_FALSE(counter("QAC001").isValid());
}

TEST_F(AgentCombinationFormTest, SaveNumbersStoresAndShowsTheCombination)
{
    // The last number used is 6, so the next combination must become 7.
    setCounter("QAC001", 6);
    openForm();
    enterCodes("10", "1");
    // A save whose row is refused after the number was drawn shows no number;
    // the next save stores the combination under it.
    refuseRowsInto(t, "M_TBL_QUOT_AGENT_COMB");
    save();
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(shown("lbl_DocNO"), " 0");
    acceptRowsIntoAgain(t, "M_TBL_QUOT_AGENT_COMB");
    save();
    EXPECT_EQ(messages.last(), agent_comb::kSaved);
    // Still 7 after two attempts: the refused save did not use up a number.
    EXPECT_EQ(shown("lbl_DocNO"), " 7");
    EXPECT_EQ(stored("DOC_NO = 7 AND PARTY_CODE = 10 AND QUOTATION_NO = 1 AND CREATED_BY = 'ANITA'"), 1);
    EXPECT_TRUE(shown("lbl_CreatedByOn").startsWith(" ANITA - "));
    EXPECT_EQ(shown("lbl_PartyName"), " SUNRISE TRAVELS");
    EXPECT_EQ(shown("lbl_LeadNO"), " 200");

    // The shown combination saved unchanged is refused, and draws no number.
    messages.shown.clear();
    save();
    EXPECT_EQ(messages.texts(), QStringList{agent_comb::kAlreadyExists});
    EXPECT_EQ(counter("QAC001").toLongLong(), 7);

    // Re-paired with another party it keeps its number.
    messages.shown.clear();
    // A second user makes the creator and the updater distinguishable: the row must keep ANITA as
    // its creator and take BIJU as its updater.
    login.User_FullName = "BIJU";
    typeInto(box("txt_PartyCode"), "11");
    save();
    EXPECT_EQ(messages.last(), agent_comb::kSaved);
    EXPECT_EQ(shown("lbl_DocNO"), " 7");
    EXPECT_EQ(stored("DOC_NO = 7 AND PARTY_CODE = 11 AND CREATED_BY = 'ANITA' AND UPDATE_BY = 'BIJU'"), 1);
    EXPECT_EQ(stored(), 1);

    // The same pair under a new number is refused too.
    press(form.get(), 2);
    messages.shown.clear();
    enterCodes("11", "1");
    save();
    EXPECT_EQ(messages.texts(), QStringList{agent_comb::kAlreadyExists});
    EXPECT_TRUE(box("txt_PartyCode")->hasFocus());
    EXPECT_EQ(shown("lbl_DocNO"), " 0");
}

TEST_F(AgentCombinationFormTest, DeleteRemovesOnlyAStoredCombination)
{
    openForm();
    // F5 is the key for delete. The form shows number 0, so there is nothing to delete and the
    // user is told to select first.
    QTest::keyClick(box("txt_PartyCode"), Qt::Key_F5);
    EXPECT_EQ(messages.texts(), QStringList{agent_comb::kSelectFirst});

    data.addCombination(3, 10, 1, QDateTime::currentDateTime());
    // Loads the combination directly, without the search, since delete acts on the record being
    // shown.
    form->Show_Record(3);
    messages.shown.clear();
    messages.answers = {MsgAnswer::No};
    press(form.get(), 5);
    EXPECT_TRUE(messages.last().startsWith(" YOU ARE ABOUT DELETE AGENT - QUOTATION COMBINATION\r\n"));
    EXPECT_EQ(stored(), 1);

    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 5);
    EXPECT_EQ(messages.last(), agent_comb::kDeleted);
    EXPECT_EQ(stored(), 0);
    expectEmpty();
}

TEST_F(AgentCombinationFormTest, TheSearchesFillTheForm)
{
    data.addCombination(3, 10, 1, QDateTime::currentDateTime());
    // Belongs to party 11, so the search for party 10 further down must leave it out.
    data.addCombination(4, 11, 2, QDateTime::currentDateTime());
    openForm();

    // The quotation search, as caller 3.
    click(form.get(), "Command1");
    auto *quotations = topLevel<frm_SearchQuotation>("frm_SearchQuotation");
    ASSERT_NE(quotations, nullptr);
    click(quotations, "Cmd_Show");
    // Both quotations have the same date and the higher number comes first, so row 1 is quotation
    // 2. The signal is emitted directly in place of a user's pick.
    emit child<VbGrid>(quotations, "Grid1")->rowPicked(1);
    EXPECT_EQ(box("txt_QuotNo")->text(), "2");
    EXPECT_EQ(shown("lbl_LeadNO"), " 202");
    // The search closes itself after a pick. Qt only posts the deletion of a delete-on-close
    // window, so the pointer can still be read until that event is handled.
    EXPECT_FALSE(quotations->isVisible());

    // The combination search: Esc leaves the form as it was.
    press(form.get(), 4);
    auto *combinations = topLevel<frm_Search_QuotAgentComb>("frm_Search_QuotAgentComb");
    ASSERT_NE(combinations, nullptr);
    showActive(combinations);
    QTest::keyClick(child<QLineEdit>(combinations, "txt_PartyCode"), Qt::Key_Escape);
    EXPECT_FALSE(combinations->isVisible());
    EXPECT_EQ(shown("lbl_DocNO"), " 0");

    // Enter on a party code lists that party's combinations at once; a pick shows one.
    press(form.get(), 4);
    // Looked up afresh, because the earlier pointer belongs to the search that Esc closed.
    combinations = topLevel<frm_Search_QuotAgentComb>("frm_Search_QuotAgentComb");
    ASSERT_NE(combinations, nullptr);
    showActive(combinations);
    auto *party = child<QLineEdit>(combinations, "txt_PartyCode");
    typeInto(party, "10");
    // Typing alone already selects the party option, before Return is pressed.
    EXPECT_TRUE(child<QRadioButton>(combinations, "Option2")->isChecked());
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(label(combinations, "lbl_PartyName"), " SUNRISE TRAVELS");
    auto *list = child<VbGrid>(combinations, "Grid1");
    // The grid keeps one empty row after the data, so a single match gives two entries.
    EXPECT_EQ(columnOf(list, 2), (QStringList{"3", ""}));
    emit list->rowPicked(2); // the empty row
    // A row without a number is no choice: the search stays open and waits for a real pick.
    EXPECT_TRUE(combinations->isVisible());
    emit list->rowPicked(1);
    EXPECT_FALSE(combinations->isVisible());
    EXPECT_EQ(shown("lbl_DocNO"), " 3");
    EXPECT_EQ(box("txt_PartyCode")->text(), "10");
    EXPECT_EQ(box("txt_QuotNo")->text(), "1");
    EXPECT_EQ(shown("lbl_PartyName"), " SUNRISE TRAVELS");
    EXPECT_EQ(shown("lbl_LeadNO"), " 200");
}

} // namespace
