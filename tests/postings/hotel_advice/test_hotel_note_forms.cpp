/*
 * Drives the entry, modification and cancellation forms of the hotel note through their widgets
 * and compares labels, messages and stored rows. Replies to questions are put in messages.answers
 * before the press that asks them, and the texts shown collect in messages.shown. The tests for
 * changing and cancelling first save a note through the entry form, so that note 1 exists.
 * typeExample supplies the same stay each time, worth 11250.00.
 */
#include "postings/hotel_advice/frm_CBPT01_ANCP01.h"
#include "postings/hotel_advice/frm_CBPT01_ANCP01_Mod.h"
#include "postings/hotel_advice/frm_CNCL_ANCP01.h"
#include "postings/hotel_advice/hotel_advice_data.h"
#include "postings/hotel_advice/hotel_note_fields.h"
#include "db/dialect.h"
#include "support/form_fixture.h"
#include "support/refused_rows.h"
#include "support/locked_fields.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// The booking beneath the entry form: booking 17 on quotation 5; it counts its reloads.
class FakeBooking : public BookingHost {
public:
    BookingIdentity identity() const override { return {"CBPT01", 17, 5, QDate(2024, 3, 10), 7, "RAVI TRAVELS"}; }
    QWidget *hostWidget() override { return nullptr; }
    void Load_FRGrid() override {}
    // Reloads are recorded in call order, so a test can check both which lists were reloaded and
    // in what sequence. The loaders with empty bodies leave no trace.
    void Load_ANCPHotel() override { reloads << "Load_ANCPHotel"; }
    void Load_ANCPVehicle() override {}
    void Load_ANCPOthrChrg() override {}
    void Load_Outstanding() override { reloads << "Load_Outstanding"; }
    void Load_FTGrid() override {}
    void Load_RFGrid() override {}
    QStringList reloads;
};

// The masters and the user name are set up before a test body builds its form; ANITA is the name
// later expected in the created, updated and cancelled labels.
class HotelNoteFormTest : public FormFixture {
protected:
    HotelNoteFormTest()
    {
        addHotelAdviceMasters(t);
        login.User_FullName = "ANITA";
    }

    static QString label(QObject *form, const char *name) { return child<QLabel>(form, name)->text(); }
    static QString box(QObject *form, const char *name) { return child<QLineEdit>(form, name)->text(); }
    // Does not clear the box first, so it suits empty boxes. The closing Return matters: it makes
    // a form look up the code or fetch the document number just typed.
    static void enterInto(QObject *form, const char *name, const QString &text)
    {
        QLineEdit *field = child<QLineEdit>(form, name);
        field->setFocus();
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Empties the box by keystroke and types the new text, but neither presses Return nor leaves
    // the box. Tests rely on this to see a form in the middle of an edit; an empty text leaves the
    // box empty.
    static void retype(QObject *form, const char *name, const QString &text)
    {
        QLineEdit *field = child<QLineEdit>(form, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeInto(field, text);
    }
    // The worked example typed by hand: party 7, 10 to 13 March, hotel 8,
    // 2 rooms at 1500 and one extra bed at 750.
    static void typeExample(QObject *form)
    {
        enterInto(form, "txt_PartyCode", "7");
        child<QDateEdit>(form, "txt_ChkInDt")->setFocus();
        child<QDateEdit>(form, "txt_ChkInDt")->setDate(QDate(2024, 3, 10));
        child<QDateEdit>(form, "txt_ChkOtDt")->setDate(QDate(2024, 3, 13));
        // Entered after the dates, because the look-up for a hotel code also uses the check-in
        // date, and before the counts and rates, because a matching quotation line would fill
        // those in.
        enterInto(form, "txt_HotelCode", "8");
        retype(form, "txt_NoOfRooms", "2");
        retype(form, "txt_RoomRate", "1500");
        retype(form, "txt_NoOfExtrBed", "1");
        retype(form, "txt_ExtBedRate", "750");
    }
    // A column name cannot be a bound parameter, so it is joined into the statement and must be a
    // plain column name; the number is bound.
    QVariant column(qint64 number, const QString &name)
    {
        return t.scalar("SELECT " + name + " FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP01' AND DOC_NO = ?", {number});
    }
    qint64 notes() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP01'"); }

    // A member of the fixture, so it outlives the forms, which are locals of the tests.
    FakeBooking booking;
};

} // namespace

TEST_F(HotelNoteFormTest, ANewNoteIsPricedAsTypedSavedAfterTheQuestionAndTheBookingReloads)
{
    frm_CBPT01_ANCP01 form(context, booking);
    showActive(&form);
    EXPECT_EQ(form.windowTitle(), "ADVICE NOTE CREDIT POSTING - HOTEL ( ANCP01 )");
    EXPECT_EQ(label(&form, "lbl_DocCode"), " ANCP01");
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(label(&form, "lbl_InDocCode"), " CBPT01");
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 17");
    EXPECT_EQ(label(&form, "lbl_QuotNO"), " 5");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_RoomType")->currentText(), "DELUXE");
    EXPECT_EQ(label(&form, "lbl_RoomTypeCode"), " 1");
    EXPECT_EQ(label(&form, "lbl_MealTypeCode"), " 1");
    EXPECT_EQ(box(&form, "txt_RoomRate"), "0.00");
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 0.00");

    typeExample(&form);
    EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
    EXPECT_EQ(label(&form, "lbl_HotelName"), " SEA VIEW HOTEL");
    EXPECT_EQ(label(&form, "lbl_Destination"), " KERALA, KOCHI");
    // 10 to 13 March is 3 nights, shown also for a part whose count is 0. The totals follow: 2 x
    // 1500 x 3 = 9000 and 1 x 750 x 3 = 2250.
    EXPECT_EQ(label(&form, "lbl_Days"), " 3");
    EXPECT_EQ(label(&form, "lbl_Day_CNB"), " 3");
    EXPECT_EQ(label(&form, "lbl_RoomTotal"), " 9000.00");
    EXPECT_EQ(label(&form, "lbl_ExtraBedTotal"), " 2250.00");
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 11250.00");
    // Moving the focus is what makes the rate box rewrite its text, from 750 to 750.00.
    child<QComboBox>(&form, "Cmb_RoomType")->setFocus();
    EXPECT_EQ(box(&form, "txt_ExtBedRate"), "750.00") << "a rate is written with two decimals on leaving";

    messages.answers = {MsgAnswer::No};
    press(&form, 3);
    // The counter has no value at all until a first number is drawn, so an invalid result proves
    // that none was.
    EXPECT_FALSE(counter("ANCP01").isValid()) << "No draws no number";
    EXPECT_EQ(notes(), 0);

    // A save whose row is refused after its number was drawn shows no number;
    // the next save stores the note under it.
    refuseLedgerRowsOf(t, "ANCP01");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    // The booking reloads only after a note is stored, not after a refused save.
    EXPECT_TRUE(booking.reloads.isEmpty());
    acceptLedgerRowsAgain(t);

    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // One question and one success notice; a further message would mean that something went wrong.
    ASSERT_EQ(messages.texts().size(), 2) << messages.last().toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith(" YOU ARE ABOUT TO PERFORM ANCP01( HOTEL ) \r\n PARTY CODE : 7\r\n"));
    EXPECT_TRUE(messages.shown[0].text.contains(" ROOM COST: 9000.00\r\n EXT BED COST: 2250.00\r\n"));
    EXPECT_EQ(messages.shown[1].text, "ANCP01 - HOTEL SUCCESSFULLY DONE ....");
    EXPECT_EQ(column(1, "CR_AMT").toDouble(), 11250.0);
    EXPECT_EQ(column(1, "HOTEL_NAME").toString(), "SEA VIEW HOTEL");
    // The booking's hotel list reloads first, then its outstanding amount, once each.
    EXPECT_EQ(booking.reloads, (QStringList{"Load_ANCPHotel", "Load_Outstanding"}));
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 11250.00");
    EXPECT_TRUE(label(&form, "lbl_CreatedByOn").startsWith(" ANITA - "));
    // An empty list means that none of the named fields fails the lock check on the saved note.
    EXPECT_EQ(lockedFieldsAmiss(&form, {"txt_NoOfRooms", "Cmb_RoomType", "Cmb_MealType", "txt_Remarks"}), QStringList());
    EXPECT_FALSE(child<QDateEdit>(&form, "txt_ChkInDt")->isEnabled());

    // Emptied first, so that a question raised by F3 would be noticed.
    messages.shown.clear();
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_TRUE(messages.shown.isEmpty()) << "F3 does nothing on a saved note";
    // F2 starts a blank note: the number goes back to 0 and the fields open up again.
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_FALSE(child<QLineEdit>(&form, "txt_NoOfRooms")->isReadOnly());
    // Still 1 after a declined, a refused and a successful save, and after F2, which draws no
    // number.
    EXPECT_EQ(counter("ANCP01").toLongLong(), 1);
}

TEST_F(HotelNoteFormTest, LeavingEmptiedBoxesPutsZeroAndAnEmptyCountIsRefusedBeforeANumberIsDrawn)
{
    frm_CBPT01_ANCP01 form(context, booking);
    showActive(&form);
    typeExample(&form);
    retype(&form, "txt_RoomRate", "12.5");
    // The focus has to move before the typed 12.5 is rewritten as 12.50.
    child<QLineEdit>(&form, "txt_NoOfRooms_Sngl")->setFocus();
    EXPECT_EQ(box(&form, "txt_RoomRate"), "12.50");
    retype(&form, "txt_NoOfExtrBed", "");
    child<QLineEdit>(&form, "txt_ExtBedRate")->setFocus();
    EXPECT_EQ(box(&form, "txt_NoOfExtrBed"), "0");

    retype(&form, "txt_NoOfCWB", "");  // emptied, Save pressed without leaving the box
    // 2 rooms x 12.50 x 3 nights = 75.00. The extra beds now count 0, and the emptied box keeps
    // its part's last total, which was 0.
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 75.00");
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER NO OF CWB PROPERLY ....");
    EXPECT_FALSE(counter("ANCP01").isValid());

    // The count is put right first, which leaves the dates as the one thing to refuse: 9 March is
    // before the check-in of 10 March.
    retype(&form, "txt_NoOfCWB", "0");
    child<QDateEdit>(&form, "txt_ChkOtDt")->setDate(QDate(2024, 3, 9));
    press(&form, 3);
    EXPECT_EQ(messages.last(), "CHECK OUT DATE CANNOT BE BEFORE CHECK IN DATE ....");
    EXPECT_EQ(notes(), 0);
}

TEST_F(HotelNoteFormTest, ADoubleClickFillsFromTheClickedLineWithItsStoredFigures)
{
    addQuotationHotelLine(t, 1, 8, "2024-03-10 00:00:00", "2024-03-12 00:00:00", 1, 1, "900", 2, "1800");
    // The stored total of 11000 differs from 2 x 1500 x 4 = 12000, so a copied total can be told
    // from a recomputed one. Line numbers 1 and 3 leave a gap, so a grid row can be told from a
    // line number.
    addQuotationHotelLine(t, 3, 8, "2024-03-10 00:00:00", "2024-03-14 00:00:00", 2, 2, "1500", 4, "11000");
    frm_CBPT01_ANCP01 form(context, booking);
    showActive(&form);
    auto *grid = child<VbGrid>(&form, "GridHotel");
    ASSERT_EQ(grid->rowCount(), 4) << "the header, two lines and a blank row";
    EXPECT_EQ(grid->textMatrix(0, 14), "SNG ROOM ");
    EXPECT_EQ(grid->textMatrix(2, 2), "3");
    EXPECT_EQ(grid->textMatrix(2, 10), "1500.00");
    EXPECT_EQ(grid->textMatrix(2, 33), "8");

    // The signal is raised directly, which spares the test any mouse positions.
    emit grid->cellDoubleClicked(2, 5);
    EXPECT_EQ(box(&form, "txt_PartyCode"), "8");
    EXPECT_EQ(label(&form, "lbl_PartyName"), " SEA VIEW HOTEL");
    EXPECT_EQ(child<QDateEdit>(&form, "txt_ChkInDt")->date(), QDate(2024, 3, 10));
    EXPECT_EQ(child<QDateEdit>(&form, "txt_ChkOtDt")->date(), QDate(2024, 3, 14));
    // The line's own hotel name wins over the name in the party master, which is SEA VIEW HOTEL
    // for the same code 8.
    EXPECT_EQ(label(&form, "lbl_HotelName"), " LINE HOTEL");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_RoomType")->currentText(), "SUITE");
    EXPECT_EQ(label(&form, "lbl_RoomTypeCode"), " 2");
    EXPECT_EQ(label(&form, "lbl_MealTypeCode"), " 2");
    EXPECT_EQ(box(&form, "txt_RoomType2"), "SEA FACING");
    EXPECT_EQ(box(&form, "txt_NoOfRooms"), "2");
    EXPECT_EQ(label(&form, "lbl_RoomTotal"), " 11000.00") << "the line's stored total, not 2 x 1500 x 4";
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 11000.00");
    EXPECT_EQ(label(&form, "lbl_Days"), " 4");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // Saving keeps the line's total as well; it is not priced anew on the way to the database.
    EXPECT_EQ(column(1, "TOTL_ROOMCOST").toDouble(), 11000.0) << messages.last().toStdString();
    EXPECT_EQ(column(1, "HOTEL_NAME").toString(), "LINE HOTEL");

    QTest::keyClick(&form, Qt::Key_F2);
    emit grid->cellDoubleClicked(2, 5);
    // 1 x 1500 x 4 nights = 6000, which replaces the copied 11000.
    retype(&form, "txt_NoOfRooms", "1");
    EXPECT_EQ(label(&form, "lbl_RoomTotal"), " 6000.00") << "a later edit recomputes";

    // Typing the hotel with the check-in of both lines fills from the lowest line number.
    QTest::keyClick(&form, Qt::Key_F2);
    child<QDateEdit>(&form, "txt_ChkInDt")->setDate(QDate(2024, 3, 10));
    enterInto(&form, "txt_HotelCode", "8");
    EXPECT_EQ(label(&form, "lbl_RoomTotal"), " 1800.00");
    // A later night of a line finds nothing: the master's name stays.
    QTest::keyClick(&form, Qt::Key_F2);
    // 11 March falls within both stays but starts neither. A line is matched on its check-in date,
    // not on the span of its nights, so nothing is filled in and the total stays at 0.00.
    child<QDateEdit>(&form, "txt_ChkInDt")->setDate(QDate(2024, 3, 11));
    enterInto(&form, "txt_HotelCode", "8");
    EXPECT_EQ(label(&form, "lbl_HotelName"), " SEA VIEW HOTEL");
    EXPECT_EQ(label(&form, "lbl_RoomTotal"), " 0.00");
}

TEST_F(HotelNoteFormTest, TheModificationFormRewritesTheFetchedNoteAndRefusesOneCancelledMeanwhile)
{
    {
        // The inner scope destroys the entry form before the next one opens, so the modification
        // form can get the note only from the database.
        frm_CBPT01_ANCP01 entry(context, booking);
        showActive(&entry);
        typeExample(&entry);
        messages.answers = {MsgAnswer::Yes};
        press(&entry, 3);
        ASSERT_EQ(notes(), 1);
    }
    frm_CBPT01_ANCP01_Mod form(context);
    showActive(&form);
    EXPECT_EQ(form.windowTitle(), "MODIFY ADVICIE NOTE CREDIT POSTING  - HOTEL ( ANCP01 )");
    EXPECT_FALSE(child<QPushButton>(&form, "Cmd_SrcParty")->isHidden());
    enterInto(&form, "txt_DocNO", "1");
    EXPECT_EQ(label(&form, "lbl_InDocNO"), " 17");
    EXPECT_EQ(box(&form, "txt_NoOfRooms"), "2");
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 11250.00");
    retype(&form, "txt_NoOfRooms", "1");
    // 1 x 1500 x 3 + 2250 = 6750, which shows that a fetched note is priced again on an edit.
    EXPECT_EQ(label(&form, "lbl_TotalAmt"), " 6750.00");
    // The save must go to the note that was fetched, not to the number now in the box; the
    // question below still names document 1.
    retype(&form, "txt_DocNO", "99");  // typed after the fetch, without Enter

    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    ASSERT_EQ(messages.texts().size(), 2) << messages.last().toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith(" YOU ARE ABOUT TO MODIFY ANCP01( HOTEL ) \r\n DOCUMENT NO : 1\r\n"));
    EXPECT_EQ(messages.shown[1].text, "ANCP01 - HOTEL MODIFICATION SUCCESSFULLY DONE ....");
    EXPECT_EQ(column(1, "CR_AMT").toDouble(), 6750.0);
    // The note is rewritten in place, so there is still just one.
    EXPECT_EQ(notes(), 1);
    EXPECT_TRUE(label(&form, "lbl_UpdateByOn").startsWith(" ANITA - "));

    // The form fetched the note while it was approved and does not learn of this change. The save
    // therefore has to go by the status in the database.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'ANCP01'");  // another workstation
    retype(&form, "txt_NoOfRooms", "3");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.last(), "DOCUMENT ANCP01 NO 1 IS CANCELLED AND CANNOT BE SAVED AGAIN ....");
    EXPECT_EQ(column(1, "DOC_STATUS").toString(), "CNCL");
    // Had the edit gone through, the amount would be 3 x 1500 x 3 + 2250 = 15750.
    EXPECT_EQ(column(1, "CR_AMT").toDouble(), 6750.0);
}

// A hotel note is saved under its check-in date: the document date box shows
// that date, on both forms, and cannot be typed into; its tooltip says why.
TEST_F(HotelNoteFormTest, TheDocumentDateShowsTheCheckInItIsSavedUnderAndCannotBeChanged)
{
    // Takes a plain QWidget, so that one helper serves both the entry and the modification form.
    const auto expectLockedOn = [](QWidget *form, const QDate &date) {
        auto *docDate = child<QDateEdit>(form, "txt_DocDate");
        EXPECT_EQ(docDate->date(), date);
        EXPECT_TRUE(docDate->isReadOnly());
        EXPECT_TRUE(docDate->toolTip().contains("check-in date")) << docDate->toolTip().toStdString();
    };
    {
        frm_CBPT01_ANCP01 entry(context, booking);
        showActive(&entry);
        // With no note loaded, the box shows today's date.
        expectLockedOn(&entry, QDate::currentDate());
        typeExample(&entry);
        expectLockedOn(&entry, QDate(2024, 3, 10));
        messages.answers = {MsgAnswer::Yes};
        press(&entry, 3);
        ASSERT_EQ(notes(), 1) << messages.last().toStdString();
        // The driver's value is turned into a date first, so the comparison does not depend on how
        // the column is returned.
        EXPECT_EQ(dialect::dateFrom(column(1, "DOC_DATE")), QDate(2024, 3, 10));
        expectLockedOn(&entry, QDate(2024, 3, 10));
        // This button brings back a blank note, and with it today's date.
        press(&entry, 2);
        expectLockedOn(&entry, QDate::currentDate());
    }
    frm_CBPT01_ANCP01_Mod form(context);
    showActive(&form);
    expectLockedOn(&form, QDate::currentDate());
    enterInto(&form, "txt_DocNO", "1");
    expectLockedOn(&form, QDate(2024, 3, 10));
    // Moving the check-in of a stored note moves its document date too, at once in the box and on
    // saving in DOC_DATE, while the note keeps its number.
    child<QDateEdit>(&form, "txt_ChkInDt")->setDate(QDate(2024, 3, 11));
    child<QDateEdit>(&form, "txt_ChkOtDt")->setDate(QDate(2024, 3, 13));
    expectLockedOn(&form, QDate(2024, 3, 11));
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.last(), "ANCP01 - HOTEL MODIFICATION SUCCESSFULLY DONE ....");
    EXPECT_EQ(dialect::dateFrom(column(1, "DOC_DATE")), QDate(2024, 3, 11));
}

TEST_F(HotelNoteFormTest, TheCancellationFormCancelsTheNoteShownOnce)
{
    {
        frm_CBPT01_ANCP01 entry(context, booking);
        showActive(&entry);
        typeExample(&entry);
        messages.answers = {MsgAnswer::Yes};
        press(&entry, 3);
        ASSERT_EQ(notes(), 1);
    }
    frm_CNCL_ANCP01 form(context);
    showActive(&form);
    auto *cancel = child<QPushButton>(&form, "Cmd_CNCL");
    messages.shown.clear();
    // No note has been fetched yet, so the form asks for a document number before anything else.
    cancel->click();
    EXPECT_EQ(messages.last(), "PLEASE ENTER DOCUMENT NO PROPERLY ...");

    enterInto(&form, "txt_DocNO", "1");
    EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
    EXPECT_EQ(label(&form, "lbl_GrandTotal"), " 11250.00");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    // A note is shown now, but without a reason the cancellation stops before any question is put.
    cancel->click();
    EXPECT_EQ(messages.last(), "MENTION REASON FOR CANCELLATION...");

    child<QLineEdit>(&form, "txt_ReasonCNCL")->setFocus();
    typeInto(child<QLineEdit>(&form, "txt_ReasonCNCL"), "double booked");
    // The box turns typing into capitals, and that is the text stored as the reason.
    EXPECT_EQ(box(&form, "txt_ReasonCNCL"), "DOUBLE BOOKED");
    // Cancellation goes by the note on display, like saving in the modification form: the question
    // names document 1 and not 5.
    retype(&form, "txt_DocNO", "5");  // typed after the note was shown
    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    cancel->click();
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.shown[0].text.contains(" DOCUMNT NO : 1\r\n"));
    EXPECT_TRUE(messages.shown[0].text.contains(" AMOUNT INR : 11250.00\r\n"));
    EXPECT_EQ(messages.shown[1].text, "CANCELLATION SUCCESSFULLY DONE ....");
    EXPECT_EQ(column(1, "DOC_STATUS").toString(), "CNCL");
    EXPECT_EQ(column(1, "REASON_CNCL").toString(), "DOUBLE BOOKED");
    EXPECT_EQ(label(&form, "lbl_Status"), " CNCL");
    EXPECT_TRUE(label(&form, "lbl_CNCLByOn").startsWith(" ANITA - "));
    // With the button off and the reason locked, the form cannot cancel the same note twice.
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(&form, "txt_ReasonCNCL")->isReadOnly());
}

TEST_F(HotelNoteFormTest, AReadThatFailsIsToldNotTakenForNothingFound)
{
    // A missing table makes the read fail instead of returning no rows. Both leave the list empty,
    // so only the message can tell them apart.
    t.exec("DROP TABLE M_TBL_MEALPLAN");
    frm_CBPT01_ANCP01 form(context, booking);
    showActive(&form);
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_MealType")->count(), 0);
    ASSERT_FALSE(messages.shown.isEmpty()) << "the list's failed read is shown";
    // Compared without regard to case, since a database may report the table name in another case
    // than the statement used.
    EXPECT_TRUE(messages.texts().join('\n').contains("M_TBL_MEALPLAN", Qt::CaseInsensitive))
        << messages.texts().join('\n').toStdString();

    typeExample(&form);
    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE SELECT MEAL TYPE PROPERLY ....") << "a note without its meal plan could never be shown";
    EXPECT_EQ(notes(), 0);
    EXPECT_FALSE(counter("ANCP01").isValid());
}
