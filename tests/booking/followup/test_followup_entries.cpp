/*
 * Drives the follow-up forms as a user would: filling boxes, triggering toolbar actions, and
 * answering message boxes from a prepared list. Each test then checks the captions shown, the
 * messages recorded and the rows written. An answer has to be queued before the click that asks
 * the question, and the question and the result both stay in the message record. The vehicle sheet
 * tests share a list form that opens the entry form, so they also follow a saved sheet back into
 * the list.
 */
#include "booking/followup/frm_CBPT_ConsOpt.h"
#include "booking/followup/frm_FeedBackForm.h"
#include "booking/followup/frm_Mod_Party_CBPT.h"
#include "booking/followup/frm_UpdCBPT_Status.h"
#include "booking/followup/frm_VehBookSheet.h"
#include "booking/followup/frm_VehBookSheet_Add.h"
#include "booking/followup/open_status_form.h"
#include "db/date_text.h"
#include "followup_form_fixture.h"
#include "support/refused_rows.h"
#include "support/unstorable_characters.h"
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <memory>

namespace {

using FollowupEntryTest = FollowupFormFixture;

TEST_F(FollowupEntryTest, TheStatusFormOpensOnABookingAndRefusesAStatusOfCodeZero)
{
    QWidget owner;
    openBookingStatusForm(context, &owner, 501);
    auto *form = topLevel<frm_UpdCBPT_Status>("frm_UpdCBPT_Status");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(box(form, "txt_DocNO")->text().toStdString(), "501");
    EXPECT_EQ(label(form, "lbl_BillPartyName").toStdString(), " SUNRISE TRAVELS");
    EXPECT_EQ(child<QComboBox>(form, "Cmb_CBPTStatus")->currentText().toStdString(), "NO STATUS");
    // NO STATUS is code 0, which the form refuses before it asks or writes anything.
    form->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_EQ(messages.last().toStdString(), "CANNOT PROCEED PLEASE SELECT PROPER STATUS CODE ....");
    setCombo(form, "Cmb_CBPTStatus", "OPEN");
    // The captions on this form carry a leading space, so it is part of the expected text.
    EXPECT_EQ(label(form, "lbl_CBPTStatusCode").toStdString(), " 2");
    EXPECT_EQ(label(form, "lbl_LckCBPT").toStdString(), " N");
    // The same status is saved twice, first answered No and then Yes, to show that only the answer
    // decides whether the row changes.
    messages.answers = {MsgAnswer::No};
    form->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_EQ(booking(501, "CBPTSTATUS_CODE").toLongLong(), 0);
    messages.answers = {MsgAnswer::Yes};
    form->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_EQ(booking(501, "CBPTSTATUS_CODE").toLongLong(), 2);  // a cancelled booking takes a status too
    EXPECT_TRUE(label(form, "lbl_StatusUpdBy").startsWith(" ANITA - "));
    form->close();
}

TEST_F(FollowupEntryTest, AssignmentKeepsTheConsultantForTheNextBookingAndRefusesAChangedCode)
{
    frm_CBPT_ConsOpt form(context);
    showActive(&form);
    enter(&form, "txt_ConsOps", "1");
    EXPECT_EQ(label(&form, "lbl_ConsName").toStdString(), " RAJ");
    enter(&form, "txt_CBPTNo", "500");
    EXPECT_EQ(label(&form, "lbl_Consultant").toStdString(), " ASHA");  // the lead's tour consultant
    EXPECT_EQ(box(&form, "txt_ConsOps")->text().toStdString(), "1");    // unassigned: the chosen one stays
    // Typed but not entered, so the new code has not been looked up yet. The assignment is refused
    // although 2 is a valid consultant; entering the same code below makes it pass.
    typeInto(box(&form, "txt_ConsOps"), "2");
    click(&form, "Cmd_Assign");
    EXPECT_EQ(messages.last().toStdString(), "CANNOT PROCEED, PLEASE ENTER CONSULTNT OPS CODE .....");
    enter(&form, "txt_ConsOps", "2");
    messages.answers = {MsgAnswer::Yes};
    click(&form, "Cmd_Assign");
    // Assigning shows two messages, the question and then the result, so the question is the last
    // but one.
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].text.toStdString(),
              " YOU ARE ABOUT TO ASSIGN ....\r\n CBPT NO : 500 TO  CONSLTNT CODE : 2\r\n ARE YOU ABOUT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last().toStdString(), " CBPT NO : 500 ASSIGFNED TO \r\n CONSLTNT - OPS: MEERA");
    EXPECT_EQ(booking(500, "CONSLT_OPS").toLongLong(), 2);
    EXPECT_EQ(booking(500, "CBPT_STATUS_O_UPDBY").toString().toStdString(), "ANITA");
}

TEST_F(FollowupEntryTest, FeedbackOfSpacesIsRefusedAndAStoredOneIsShownAgain)
{
    frm_FeedBackForm form(context);
    showActive(&form);
    enter(&form, "txt_CBPTNo", "501");
    const DateText &dates = DateText::workstation();
    EXPECT_EQ(label(&form, "lbl_TourDt"), " STRT DT: " + dates.date(QString("2024-03-01 00:00:00")) + " END DT: " +
                                              dates.date(QString("2024-03-05 00:00:00")));
    auto *feedback = child<QPlainTextEdit>(&form, "txt_FeedBack");
    // Spaces alone count as no feedback.
    feedback->setPlainText("   ");
    form.findChild<QAction *>("Toolbar1_2")->trigger();
    EXPECT_EQ(messages.last().toStdString(), "CANNOT PROCEED AS FEEDBACK IS NOT ENTERED ....");
    // The box cuts the text to 200 characters as it is set, so the stored remark has 200 as well
    // and not 250.
    feedback->setPlainText(QString(250, 'A'));
    EXPECT_EQ(feedback->toPlainText().size(), 200);
    form.findChild<QAction *>("Toolbar1_2")->trigger();
    EXPECT_EQ(messages.last().toStdString(), "UPDATION OF FEEDBACK SUCCESSFULLY DONE ...");
    EXPECT_EQ(booking(501, "REMARKS").toString().size(), 200);
    EXPECT_EQ(booking(501, "UPDATE_BY").toString().toStdString(), "ANITA");
    EXPECT_EQ(feedback->toPlainText().size(), 200);
}

TEST_F(FollowupEntryTest, AnOpenBookingFormIsAskedBeforeThePartyFormOpens)
{
    QWidget main;
    // A child of the main window, which owns it and through which closeBookingForms finds it; the
    // object name marks it as a booking form.
    auto *bookingForm = new QWidget(&main);
    bookingForm->setObjectName("frm_CBPT01");
    main.show();
    // No keeps the booking form open and returns false, which tells the caller not to go on.
    messages.answers = {MsgAnswer::No};
    EXPECT_FALSE(frm_Mod_Party_CBPT::closeBookingForms(context, &main));
    EXPECT_TRUE(bookingForm->isVisible());
    EXPECT_EQ(messages.last().toStdString(), kCloseBookingFormsText.toStdString());
    messages.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(frm_Mod_Party_CBPT::closeBookingForms(context, &main));
    EXPECT_FALSE(bookingForm->isVisible());
    // The count is taken before the next call, because a repeated question would leave the last
    // message looking the same.
    const qsizetype asked = messages.shown.size();
    EXPECT_TRUE(frm_Mod_Party_CBPT::closeBookingForms(context, &main));  // none open: nothing asked
    EXPECT_EQ(messages.shown.size(), asked);
}

TEST_F(FollowupEntryTest, ThePartyFormShowsReceiptsAndRefusesAPartyThatIsNone)
{
    frm_Mod_Party_CBPT form(context);
    showActive(&form);
    enter(&form, "txt_DocNO", "501");
    EXPECT_EQ(label(&form, "lbl_LeadNO").toStdString(), "");  // cancelled: not shown
    enter(&form, "txt_DocNO", "500");
    // Two approved receipts give four rows: the grid has a heading row and one spare row besides
    // the data.
    EXPECT_EQ(child<VbGrid>(&form, "FRGrid")->rowCount(), 4);
    // Party 77 does not exist, and the click must refuse it without relying on the box having been
    // left first.
    typeInto(box(&form, "txt_PartyCode"), "77");
    click(&form, "Cmd_Modify");
    EXPECT_EQ(messages.last().toStdString(), "CANNOT PROCEED, PLEASE ENTER PARTY CODE PROPERLY ...");
    EXPECT_EQ(booking(500, "PARTY_CODE").toLongLong(), 10);
}

// Opens the sheet list before each test and gives quotation 40, which belongs to lead 100, a start
// date and three places, so that entering the lead fills the grid of days.
class VehicleSheetFormTest : public FollowupFormFixture {
protected:
    VehicleSheetFormTest()
    {
        list = std::make_unique<frm_VehBookSheet>(context);
        showActive(list.get());
        t.exec("UPDATE M_TBL_QUOTATION SET JOURNEY_STRTDT = '2024-03-01 00:00:00' WHERE DOC_CODE = 'QGBL01'");
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_PLACE) VALUES "
               "(5, 40, 1, 'COCHIN'), (5, 40, 2, 'MUNNAR'), (5, 40, 3, 'ALLEPPEY')");
    }
    // Triggers a toolbar button of the list: 2 opens the entry form for a new sheet, 3 for the
    // picked one. The result can be null, so callers check it before use.
    frm_VehBookSheet_Add *openEntry(int button)
    {
        list->findChild<QAction *>(QString("Toolbar1_%1").arg(button))->trigger();
        return topLevel<frm_VehBookSheet_Add>("frm_VehBookSheet_Add");
    }
    std::unique_ptr<frm_VehBookSheet> list;
};

TEST_F(VehicleSheetFormTest, ANewSheetSavedTwiceKeepsOneNumberAndTheListFollowsIt)
{
    frm_VehBookSheet_Add *entry = openEntry(2);
    ASSERT_NE(entry, nullptr);
    // A new sheet shows 0 until a save succeeds; the Modify test below sees a blank instead when
    // nothing is picked.
    EXPECT_EQ(label(entry, "lbl_DocNO").toStdString(), " 0");
    child<QDateEdit>(entry, "txt_BookDate")->setDate(QDate(2024, 3, 1));
    enter(entry, "txt_LeadNO", "100");
    EXPECT_EQ(label(entry, "lbl_BillToParty").toStdString(), " SUNRISE TRAVELS");
    auto *days = child<VbGrid>(entry, "Grid1");
    // Three places and two further rows; the days start at row 1, under the heading.
    ASSERT_EQ(days->rowCount(), 5);
    EXPECT_EQ(days->textMatrix(1, 2).toStdString(), "01/03/2024 - Fri");
    EXPECT_EQ(days->textMatrix(3, 2).toStdString(), "03/03/2024 - Sun");
    // The vendor is still missing, so the save stops before it asks anything.
    entry->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_EQ(messages.last().toStdString(), "PLEASE ENTER VENNDOR OR VO.O CODE PROPERLY .....");
    enter(entry, "txt_VOCode", "12");
    typeInto(box(entry, "txt_Service"), "pickup");
    EXPECT_EQ(box(entry, "txt_Service")->text().toStdString(), "PICKUP");
    // A save whose row is refused after the number was drawn shows no number;
    // the next save stores the sheet under it.
    refuseLedgerRowsOf(t, "VBS001");
    messages.answers = {MsgAnswer::Yes};
    entry->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label(entry, "lbl_DocNO").toStdString(), " 0");
    acceptLedgerRowsAgain(t);
    messages.answers = {MsgAnswer::Yes};
    entry->findChild<QAction *>("Toolbar1_3")->trigger();
    // The number is 1 and not 2: the draw of the refused save was undone together with its row.
    EXPECT_EQ(messages.last().toStdString(), "UPDATION OF VEHICLE BOOKING SHEET SUCCESSFULLY DONE .... \r\n BOOKING NO : 1");
    messages.answers = {MsgAnswer::Yes};
    // The third save finds the number in the form and edits the stored sheet, so there is still
    // one row.
    entry->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'VBS001'"), 1);
    EXPECT_EQ(label(entry, "lbl_DocNO").toStdString(), " 1");
    // The list shows the sheet's day under all sheets.
    EXPECT_EQ(child<QDateEdit>(list.get(), "txt_FrmDate")->date(), QDate(2024, 3, 1));
    EXPECT_TRUE(child<QRadioButton>(list.get(), "Option1")->isChecked());
    entry->close();
    child<QComboBox>(list.get(), "Cmb_SrcBy")->setCurrentText("TOUR DATE");
    click(list.get(), "Cmd_Show");
    auto *grid = child<VbGrid>(list.get(), "Grid1");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->textMatrix(1, 10).toStdString(), "1");
    // Clicking a row picks its sheet, and the Modify button below opens the sheet picked here.
    emit grid->cellClicked(1, 1);
    EXPECT_EQ(label(list.get(), "lbl_BookingNO").toStdString(), " 1");
    frm_VehBookSheet_Add *again = openEntry(3);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(box(again, "txt_VOCode")->text().toStdString(), "12");
    EXPECT_EQ(box(again, "txt_Service")->text().toStdString(), "PICKUP");
    again->close();
}

// A character pasted into the service or the remarks is refused in the
// box's caption, named, before anything is asked, drawn or written: never as
// the ledger's VBS_SERVICE.
TEST_F(VehicleSheetFormTest, APastedCharacterThatCannotBeStoredIsNamedInTheCaptionOfItsBox)
{
    frm_VehBookSheet_Add *entry = openEntry(2);
    ASSERT_NE(entry, nullptr);
    // A box can have the focus only in an active window, and the loop below checks the focus.
    showActive(entry);
    // Lead and vendor are valid, so the pasted character is the only thing left to stop the save.
    enter(entry, "txt_LeadNO", "100");
    enter(entry, "txt_VOCode", "12");
    for (const char *name : {"txt_Service", "txt_Remarks"})
        for (const UnstorableCharacter &c : unstorableCharacters()) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            pasteInto(box(entry, name), c.pasted);
            // Emptied for each pass, so the joined texts hold the refusal and nothing else; a
            // question asked first would show up as an extra message.
            messages.shown.clear();
            entry->findChild<QAction *>("Toolbar1_3")->trigger();
            const QString caption = captionOf(box(entry, name));
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_EQ(messages.texts().join(" | ").toStdString(), refusalIn(caption, c).toStdString());
            EXPECT_TRUE(box(entry, name)->hasFocus());
            // Cleared so that the next pass meets one bad character only, and the service is clean
            // when the remarks have their turn.
            box(entry, name)->clear();
        }
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'VBS001'"), 0);
    // Null, not 0: the counter was never touched, so the refusal came before any number was drawn.
    EXPECT_TRUE(counter("VBS001").isNull());
    entry->close();
}

TEST_F(VehicleSheetFormTest, ModifyWithNoSheetPickedSavesNothing)
{
    frm_VehBookSheet_Add *entry = openEntry(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(label(entry, "lbl_DocNO").toStdString(), " ");
    enter(entry, "txt_LeadNO", "100");
    enter(entry, "txt_VOCode", "12");
    // The answer is Yes, so a save that gets as far as asking is not stopped by the reply; the
    // missing number has to stop it.
    messages.answers = {MsgAnswer::Yes};
    entry->findChild<QAction *>("Toolbar1_3")->trigger();
    EXPECT_EQ(messages.last().toStdString(), kSheetNoNumberText.toStdString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'VBS001'"), 0);
    EXPECT_TRUE(counter("VBS001").isNull());
    entry->close();
}

} // namespace
