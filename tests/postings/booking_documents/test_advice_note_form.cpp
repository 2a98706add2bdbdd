/*
 * Drives the advice note form through its widgets, then reads its labels, the messages it raised
 * and the ledger rows it wrote. Given a host, the form opens on the host's booking and tells the
 * host to reload after a save; without one, it opens for modification and fetches a note by
 * number. Pressing button 3 saves and button 2 starts a new note. The answer to the confirmation
 * must be queued in messages.answers before the press, since the question is asked during it.
 */
#include "app/money.h"
#include "app/vb_grid.h"
#include "fake_booking_host.h"
#include "postings/advice_notes/advice_note_form.h"
#include "postings/posting_masters_data.h"
#include "db/dialect.h"
#include "support/form_fixture.h"
#include "support/refused_rows.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace {

class AdviceNoteFormTest : public FormFixture {
protected:
    AdviceNoteFormTest()
    {
        // The default locale belongs to the whole process, so it is set before a form is built and
        // put back in the destructor; otherwise it would carry over into later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
               "DOC_STATUS, LCK_ANCP02, LCK_ANCP03) VALUES ('CBPT01', 120, '2024-03-01 00:00:00', 501, 'CBPT01', 120, "
               "'APPRV', 'N', 'N')");
        // INNOVA is inserted first, yet ETIOS must be the brand selected on opening: the list does
        // not follow the order of insertion.
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (2, 'INNOVA'), (1, 'ETIOS')");
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('ANCP03', 'O1', 'GUIDE')");
        // Quotation 40 leads to itinerary 5, whose two places become the two tour days in the
        // grid.
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ITINERARY_NO) VALUES ('QGBL01', 40, 5)");
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_PLACE) VALUES "
               "(5, 40, 1, 'COCHIN'), (5, 40, 2, 'MUNNAR')");
        // The counter holds the last number drawn, so the first vehicle note saved becomes 42.
        setCounter("ANCP02", 41);
    }
    ~AdviceNoteFormTest() override { QLocale::setDefault(QLocale::c()); }

    // The form's labels begin with a blank, which is why expected texts read " 120" and not "120".
    static QString text(QWidget *form, const char *label) { return child<QLabel>(form, label)->text(); }
    static QDate date(QWidget *form, const char *picker) { return child<QDateEdit>(form, picker)->date(); }
    // The forms are handed this object and call it after a save, so it must outlive them; each
    // test deletes its form before the fixture goes. GoogleTest builds a new fixture for each
    // test, so the reload counts start afresh.
    FakeBookingHost host;
};

TEST_F(AdviceNoteFormTest, VehicleNoteChainsItsDatesSavesAndReloadsTheBookingForm)
{
    auto *form = new frm_AdviceNote(context, NoteKind::Vehicle, host);
    EXPECT_EQ(text(form, "lbl_InDocNO"), " 120");
    EXPECT_EQ(text(form, "lbl_QuotNO"), " 40");
    EXPECT_EQ(date(form, "txt_TourDt"), QDate(2024, 3, 10));
    // Two itinerary days counted from 10 March end on the 11th, the start being the first day.
    EXPECT_EQ(date(form, "txt_TourEndDt"), QDate(2024, 3, 11));
    EXPECT_EQ(child<QComboBox>(form, "Cmb_VehBrand")->currentText(), "ETIOS");
    EXPECT_EQ(text(form, "lbl_VehBrandCode"), " 1");

    auto *days = child<VbGrid>(form, "GridVeh");
    EXPECT_EQ(days->rowCount(), 4) << "captions, two days and the empty row";
    // Row 0 holds the captions, so row 2 is the second day: 10 March plus one, with MUNNAR as its
    // place.
    EXPECT_EQ(days->textMatrix(2, 2), "11/03/2024 - Mon");
    // The signal is emitted directly, which runs the form's handler without needing a mouse
    // position over the cell.
    emit days->cellDoubleClicked(2, 2);
    EXPECT_EQ(child<QLineEdit>(form, "txt_Remarks")->text(), "MUNNAR");
    emit days->cellDoubleClicked(3, 2);
    EXPECT_EQ(child<QLineEdit>(form, "txt_Remarks")->text(), "MUNNAR") << "the empty row copies nothing";

    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "501");
    typeInto(child<QLineEdit>(form, "txt_NoOfVeh"), "2");
    // With the point dropped, the digits left are 1500, and two vehicles at that rate make
    // 3000.00.
    typeInto(child<QLineEdit>(form, "txt_VehRate"), "15.00");
    EXPECT_EQ(child<QLineEdit>(form, "txt_VehRate")->text(), "1500") << "the rate takes no point";
    EXPECT_EQ(text(form, "lbl_TotlAmount"), " 3000.00");
    // A lone minus sign is no count. The total has to fall to 0.00 instead of keeping the 3000.00
    // worked out before.
    typeInto(child<QLineEdit>(form, "txt_NoOfVeh"), "-");
    EXPECT_EQ(text(form, "lbl_TotlAmount"), " 0.00") << "no stale total";
    typeInto(child<QLineEdit>(form, "txt_NoOfVeh"), "2");
    // Moves the end away from the 11th so that the check after the save can tell where the next
    // note starts: on this date, the 14th, with its own end one day later.
    child<QDateEdit>(form, "txt_TourEndDt")->setDate(QDate(2024, 3, 14));

    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "ANCP02 - VEHICLE SUCCESSFULLY DONE ....");
    EXPECT_EQ(text(form, "lbl_DocNO"), " 42");
    EXPECT_EQ(text(form, "lbl_Status"), " APPRV");
    EXPECT_EQ(text(form, "lbl_PartyName"), " RAVI TRAVELS");
    // Save goes off once the note is stored, so a second press cannot post it again.
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_3")->isEnabled());
    // A vehicle note changes both the booking's vehicle list and what the party owes, so the host
    // is told to reload each once.
    EXPECT_EQ(host.vehicleReloads, 1);
    EXPECT_EQ(host.outstandingReloads, 1);

    press(form, 2);
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    EXPECT_EQ(date(form, "txt_TourDt"), QDate(2024, 3, 14)) << "the next note starts where the saved one ended";
    EXPECT_EQ(date(form, "txt_TourEndDt"), QDate(2024, 3, 15));
    delete form;
}

// A vehicle note is saved under its tour start date: the document date box
// shows it and cannot be typed into, its tooltip saying why. The other-charge
// note is saved under the date picked there.
TEST_F(AdviceNoteFormTest, TheVehicleNotesDocumentDateIsItsTourStartAndTheOtherChargesIsPicked)
{
    auto *form = new frm_AdviceNote(context, NoteKind::Vehicle, host);
    auto *docDate = child<QDateEdit>(form, "txt_DocDate");
    EXPECT_TRUE(docDate->isReadOnly());
    EXPECT_TRUE(docDate->toolTip().contains("tour start date")) << docDate->toolTip().toStdString();
    EXPECT_EQ(docDate->date(), QDate(2024, 3, 10));
    child<QDateEdit>(form, "txt_TourDt")->setDate(QDate(2024, 3, 12));
    // The end date moves along so that it stays after the start. The document date must follow the
    // start, the 12th, and not this one.
    child<QDateEdit>(form, "txt_TourEndDt")->setDate(QDate(2024, 3, 13));
    EXPECT_EQ(docDate->date(), QDate(2024, 3, 12));
    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "501");
    typeInto(child<QLineEdit>(form, "txt_NoOfVeh"), "1");
    typeInto(child<QLineEdit>(form, "txt_VehRate"), "1000");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    ASSERT_EQ(messages.texts().last(), "ANCP02 - VEHICLE SUCCESSFULLY DONE ....");
    // Reads the stored row, since the box showing the right date would not prove that the save
    // used it.
    EXPECT_EQ(dialect::dateFrom(
                  t.scalar("SELECT DOC_DATE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02' AND DOC_NO = 42")),
              QDate(2024, 3, 12));
    EXPECT_EQ(docDate->date(), QDate(2024, 3, 12));
    EXPECT_TRUE(docDate->isReadOnly()) << "still locked on the saved note";
    press(form, 2);
    // Compared with the picker and not with a fixed day, because the new note's start is itself
    // taken from the end of the saved one.
    EXPECT_EQ(docDate->date(), child<QDateEdit>(form, "txt_TourDt")->date()) << "a new note after it";
    delete form;

    auto *other = new frm_AdviceNote(context, NoteKind::OtherCharge, host);
    auto *picked = child<QDateEdit>(other, "txt_DocDate");
    EXPECT_FALSE(picked->isReadOnly());
    EXPECT_TRUE(picked->isEnabled());
    EXPECT_TRUE(picked->toolTip().isEmpty());
    delete other;
}

TEST_F(AdviceNoteFormTest, OtherChargeNoteRefusesAPartyCodeThatNamesNoParty)
{
    setCounter("ANCP03", 3);
    auto *form = new frm_AdviceNote(context, NoteKind::OtherCharge, host);
    EXPECT_EQ(form->windowTitle(), "ADVICE NOTE CREDIT POSTING - OTHERS ( ANCP03 )");
    EXPECT_EQ(text(form, "lbl_OthrChrgCode"), " O1");
    // Code 999 is filled in but belongs to no party, and the form answers as if the box were
    // empty.
    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "999");
    typeInto(child<QLineEdit>(form, "txt_NoOfQty"), "2");
    // Unlike the vehicle rate, this charge keeps its decimals: 2 at 10.50 makes 21.00.
    typeInto(child<QLineEdit>(form, "txt_OthrCharge"), "10.50");
    EXPECT_EQ(text(form, "lbl_TotlAmount"), " 21.00");
    // No answer is queued, because the refusal comes before the confirmation. The counter still at
    // 3 shows that no number was drawn either.
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "PLEASE ENTER PARTY CODE ....");
    EXPECT_EQ(counter("ANCP03").toLongLong(), 3);

    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "501");
    // A save whose row is refused after the number was drawn shows no number.
    refuseLedgerRowsOf(t, "ANCP03");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_TRUE(messages.texts().last().contains("row refused by the test"));
    // The number drawn is undone with the refused row, so the form must not show it, and the host
    // has nothing new to reload.
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    EXPECT_EQ(host.otherReloads, 0);

    acceptLedgerRowsAgain(t);
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "ANCP03 - OTHRCHRG SUCCESSFULLY DONE ....");
    EXPECT_EQ(text(form, "lbl_DocNO"), " 4") << "stored under the number the failed save drew";
    // The counter ends at 4 and not 5: the failed save left no gap in the numbers.
    EXPECT_EQ(counter("ANCP03").toLongLong(), 4);
    EXPECT_EQ(text(form, "lbl_TotlAmount"), " 21.00");
    EXPECT_EQ(host.otherReloads, 1);
    delete form;
}

TEST_F(AdviceNoteFormTest, ModificationRewritesTheNoteFetchedAndOnlyWhileApproved)
{
    // Note 7 is approved and note 8 is cancelled. Their totals, 3000 and 100, differ so that a
    // rewrite landing on the wrong note would show.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, TO_ACC, "
           "ACC_CODE, START_DT, END_DT, VEH_BRANDID, VEH_NOS, VEH_RATE, GRAND_TOTAL, CR_AMT, DOC_STATUS, CREATED_BY) "
           "VALUES ('ANCP02', 7, '2024-03-10 00:00:00', 501, 'CBPT01', 120, 'ANCP02', '0', '2024-03-10 00:00:00', "
           "'2024-03-11 00:00:00', 2, 2, 1500, 3000, 3000, 'APPRV', 'ANITA'), ('ANCP02', 8, '2024-03-10 00:00:00', "
           "501, 'CBPT01', 120, 'ANCP02', '0', '2024-03-10 00:00:00', '2024-03-11 00:00:00', 2, 1, 100, 100, 100, "
           "'CNCL', 'ANITA')");
    // Leaving out the host is what opens the form for modification; it then has an object name of
    // its own.
    auto *form = new frm_AdviceNote(context, NoteKind::Vehicle);
    EXPECT_EQ(form->objectName(), "frm_CBPT01_ANCP02_Mod");
    auto *number = child<QLineEdit>(form, "txt_DocNO");
    press(form, 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << "Save is off until an approved note is fetched";

    typeInto(number, "8");
    // Return is what fetches the note. Typing a number alone changes nothing but the box, which
    // the save further down relies on.
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(text(form, "lbl_Status"), " CNCL");
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_3")->isEnabled()) << "a cancelled note is never saved";

    typeInto(number, "7");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(text(form, "lbl_InDocNO"), " 120");
    EXPECT_EQ(child<QComboBox>(form, "Cmb_VehBrand")->currentText(), "INNOVA");
    EXPECT_EQ(text(form, "lbl_TotlAmount"), " 3000.00");
    typeInto(child<QLineEdit>(form, "txt_NoOfVeh"), "3");
    // The box now says 8 while the form still holds note 7. The save must go to the note fetched,
    // or it would overwrite a cancelled note with another note's figures.
    typeInto(number, "8");  // typed since the fetch, without Enter
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "ANCP02 - VEHICLE SUCCESSFULLY DONE ....");
    // Three vehicles at 1500 make 4500.00 on note 7, while note 8 keeps its 100.00.
    EXPECT_EQ(Money::fromValue(t.scalar("SELECT GRAND_TOTAL FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02' AND DOC_NO = 7"))
                  ->amountText(),
              "4500.00");
    EXPECT_EQ(Money::fromValue(t.scalar("SELECT GRAND_TOTAL FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02' AND DOC_NO = 8"))
                  ->amountText(),
              "100.00");
    // The box is put back to the number that was saved, so it no longer names a note the form does
    // not hold.
    EXPECT_EQ(number->text(), "7");
    // Still two rows: the rewrite replaced the note and did not add another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02'"), 2);
    delete form;
}

} // namespace

// Without an ANCP03 head the other charges' list says where heads are made,
// and so does the refusal of a save that needed one.
TEST_F(AdviceNoteFormTest, AnEmptyOtherChargeListSaysWhereItsHeadsAreMade)
{
    // The heads are removed before the form is built, so it opens with nothing to list.
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = 'ANCP03'");
    auto *form = new frm_AdviceNote(context, NoteKind::OtherCharge, host);
    auto *heads = child<QComboBox>(form, "Cmb_OthrCharge");
    EXPECT_EQ(heads->count(), 0);
    EXPECT_EQ(heads->placeholderText(), "None yet: see DOCUMENT-A/C CODES COMBINATION");
    EXPECT_TRUE(heads->toolTip().contains("ANCP03")) << heads->toolTip().toStdString();
    // A valid party is typed so that the refusal over the party code cannot come in place of the
    // one tested here.
    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "501");
    press(form, 3);
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().last().startsWith("CANNOT PROCEED AS OTHER CHARGE IS NOT SELECTED ...."));
    EXPECT_TRUE(messages.texts().last().contains("DOCUMENT-A/C CODES COMBINATION")) << messages.texts().last().toStdString();
    delete form;

    // The brand list is filled from a table of its own, which the deletion above did not touch, so
    // the hint about account heads must not appear on it.
    auto *vehicle = new frm_AdviceNote(context, NoteKind::Vehicle, host);
    EXPECT_TRUE(child<QComboBox>(vehicle, "Cmb_VehBrand")->placeholderText().isEmpty()) << "brands are not account heads";
    delete vehicle;
}
