/*
 * Checks the form that records a follow-up action on one stored lead. Each test stores a lead,
 * opens the form on it and compares labels, messages and the database row after a save. Saves go
 * through a helper that queues the answer to the confirmation first, and a counter records how
 * often the form calls back to have its opener refilled.
 */
#include "leads/frm_BusinessLead_Action.h"
#include "leads_fixture.h"

namespace {

class LeadActionTest : public LeadsFixture {
protected:
    frm_BusinessLead_Action *open(qint64 lead)
    {
        form = std::make_unique<frm_BusinessLead_Action>(context, lead, nullptr, [this] { ++refills; });
        form->show();
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    // The answer is queued before the trigger because the question is asked and answered while the
    // trigger runs. Assigning the list also drops an answer left over from a save that never got
    // as far as asking.
    void save(bool yes = true)
    {
        messages.answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
        tool(form.get(), 2)->trigger();
    }

    // Declared in the derived class, so the form is destroyed before the fixture's context and
    // database.
    std::unique_ptr<frm_BusinessLead_Action> form;
    int refills = 0;
};

TEST_F(LeadActionTest, ShowsTheLeadAndStoresTheAction)
{
    addLead(5, 7, 1, QDate(2024, 5, 1), "KERALA TOUR");
    t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = 'F-1', LCK_LEAD = 'Y'");
    open(5);
    EXPECT_EQ(label(form.get(), "lbl_LeadCode"), " 5");
    EXPECT_EQ(label(form.get(), "lbl_Desc"), " KERALA TOUR");
    EXPECT_EQ(label(form.get(), "lbl_NoOfPax"), " 2");
    EXPECT_EQ(box("txt_FileNO")->text(), "F-1");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_Status")->currentText(), "OPEN");

    // Blanks alone count as no action: the complaint is the only message, so the question was
    // never asked.
    typeInto(box("txt_ResAction"), "   ");
    save();
    EXPECT_EQ(messages.texts(), QStringList{"PLEASE ENTER FOLLOW UP ACTION ..."});

    // An emptied file number must overwrite F-1, and the action is stored trimmed and in capitals.
    typeInto(box("txt_FileNO"), "");
    typeInto(box("txt_ResAction"), " sent quote ");
    child<QComboBox>(form.get(), "Cmb_Status")->setCurrentText("FOLLOW UP");
    save(false);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE LEAD ...\r\n LEAD CODE : 5\r\n DESC : KERALA TOUR\r\n"
                               " ARE YOU SURE WANT TO UPDATE (Y/N) ?");
    EXPECT_EQ(leadValue(5, "FILENO").toString(), "F-1");

    save();
    EXPECT_EQ(messages.last(), "UPDATION OF LEAD RESPONSE SUCCESSFULLY DONE ...");
    EXPECT_EQ(leadValue(5, "FILENO").toString(), "");
    EXPECT_EQ(leadValue(5, "CONSUTLTANT_RESPONSETXT").toString(), "SENT QUOTE");
    EXPECT_EQ(leadValue(5, "LEADSTATUS_CODE").toInt(), 2);
    EXPECT_EQ(leadValue(5, "UPDATE_BY").toString(), "ANITA");
    EXPECT_EQ(leadValue(5, "CREATED_BY").toString(), "OLD");
    EXPECT_EQ(leadValue(5, "LCK_LEAD").toString(), "Y");
    EXPECT_TRUE(leadValue(5, "DOC_STATUS").isNull());
    EXPECT_TRUE(label(form.get(), "lbl_UpdateByOn").startsWith(" ANITA - "));
    // Of three save attempts (blank action, answered No, answered Yes) only the last one stored
    // anything, so there is one refill.
    EXPECT_EQ(refills, 1);
}

TEST_F(LeadActionTest, ABookedLeadKeepsItsStatus)
{
    addLead(5, 7, 3, QDate(2024, 5, 1));
    open(5);
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_Status")->currentText(), "BOOKED");
    EXPECT_EQ(label(form.get(), "lbl_StatusCode"), " 3");
    typeInto(box("txt_ResAction"), "ticketed");
    save();
    EXPECT_EQ(leadValue(5, "LEADSTATUS_CODE").toInt(), 3);
}

TEST_F(LeadActionTest, AnUnreadableLeadCannotBeSaved)
{
    // Status 42 has no row in the status table, so the lead cannot be fetched: the form stays
    // blank, with party 0 instead of 10, and saving is off.
    addLead(5, 7, 42, QDate(2024, 5, 1));
    open(5);
    EXPECT_EQ(messages.texts(), QStringList{"UNABLE TO FETCH RECORD !!!! "});
    EXPECT_FALSE(tool(form.get(), 2)->isEnabled());
    EXPECT_EQ(label(form.get(), "lbl_PartyCode"), " 0");
}

} // namespace
