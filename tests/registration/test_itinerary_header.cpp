/*
 * Exercises the itinerary header twice over: through the plain functions that turn nights into a
 * duration and check the fields, and through the form, driven by widget names and toolbar button
 * numbers. A form test fills the boxes, queues its replies in messages.answers, presses button 3
 * to save, then reads the message log, the labels and the database. Replies must be queued before
 * the press, because the question is asked while the press runs. The ITNHD counter, the header
 * table and the notes table change together in a save, so the refused and failed saves are checked
 * against them too.
 */
#include "itinerary_fixture.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/itinerary_header.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Shorthands for this form on top of the shared fixture. Widgets are looked up by object name, so
// a renamed widget shows up here when the tests run and not when they are built.
class ItineraryHeaderTest : public ItineraryFixture {
protected:
    // Returns the text untrimmed. The form puts one blank before most values it shows in labels,
    // which is why the expectations read " 41" or " 0".
    QString label(QWidget *form, const char *name) { return child<QLabel>(form, name)->text(); }
    QLineEdit *box(QWidget *form, const char *name) { return child<QLineEdit>(form, name); }
    bool enabled(QWidget *form, int button)
    {
        // Toolbar actions are named after their number, so button 5 is looked up as Toolbar1_5.
        // The result is used at once, so the number must be one the form really has.
        return form->findChild<QAction *>(QString("Toolbar1_%1").arg(button))->isEnabled();
    }
    // Fills the five boxes that the save check insists on. The name is padded so that a save also
    // proves trimming: "  KERALA DELIGHT " has to come back as "KERALA DELIGHT". The nights are
    // left to the caller because they decide both the duration and whether the save is refused.
    void fill(QWidget *form, const QString &nights)
    {
        box(form, "txt_ItnName")->setText("  KERALA DELIGHT ");
        box(form, "txt_States")->setText("KERALA");
        box(form, "txt_Desc")->setText("HILLS AND BACKWATERS");
        box(form, "txt_Places")->setText("MUNNAR, ALAPPUZHA");
        box(form, "txt_Nights")->setText(nights);
    }
};

} // namespace

// Days are nights plus one, so 3 nights give " 3 N / 4 D". Zero is the exception: it still yields
// a value, but with " 0" days and no duration text. A negative number or a lone minus sign yields
// no value at all.
TEST_F(ItineraryHeaderTest, NightsGiveDaysAndDuration)
{
    // When shown is false the function must return an empty optional, and the two texts are then
    // not compared.
    struct Case {
        QString nights;
        bool shown;
        QString days, duration;
    };
    const QList<Case> cases = {{"3", true, " 4", " 3 N / 4 D"}, {"1", true, " 2", " 1 N / 2 D"},
                               {" 0 ", true, " 0", ""},         {"-2", false, "", ""},
                               {"-", false, "", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nights.toStdString());
        const auto duration = durationOfNights(c.nights);
        // A wrong presence ends the test here, so the texts below are compared just for the cases
        // that expect a value.
        ASSERT_EQ(duration.has_value(), c.shown);
        if (duration) {
            EXPECT_EQ(duration->days, c.days);
            EXPECT_EQ(duration->duration, c.duration);
        }
    }
}

// The check returns the first failure as a message plus the name of the box at fault. Both are
// empty when the header may be saved.
TEST_F(ItineraryHeaderTest, ChecksRefuseBlankFieldsAndNightsBelowOneInOrder)
{
    // Passes every check. Each case below starts from it, so a refusal can come from nothing but
    // the field that case changes.
    const ItineraryHeader good{"NAME", "STATES", "DESC", "PLACES", "2", "Y", {}};
    struct Case {
        ItineraryHeader header;
        QString message, field;
    };
    // Works on a copy, so one case's change cannot leak into the next. The auto parameter lets
    // every case pass its own lambda.
    auto with = [&](auto change) {
        ItineraryHeader header = good;
        change(header);
        return header;
    };
    // The first case blanks the name and the states together and expects the name message, which
    // fixes the order of those two checks. The three nights cases share one message: zero, a
    // negative number and a lone minus sign all fail to reach one night. The last case is the
    // unchanged header and expects no complaint.
    const QList<Case> cases = {
        {with([](auto &h) { h.name = "   "; h.states = ""; }), "ITINERARY NAME CANNOT BE BLANK....", "txt_ItnName"},
        {with([](auto &h) { h.states = " "; }), "STATES COVERED CANNOT BE BLANK....", "txt_States"},
        {with([](auto &h) { h.description = ""; }), "DESCRIPTION COVERED CANNOT BE BLANK....", "txt_Desc"},
        {with([](auto &h) { h.places = ""; }), "PLACES COVERED CANNOT BE BLANK....", "txt_Places"},
        {with([](auto &h) { h.nights = "0"; }), "NO OF NIGHTS CANNOT BE ZERO OR BLANK...", "txt_Nights"},
        {with([](auto &h) { h.nights = "-1"; }), "NO OF NIGHTS CANNOT BE ZERO OR BLANK...", "txt_Nights"},
        {with([](auto &h) { h.nights = "-"; }), "NO OF NIGHTS CANNOT BE ZERO OR BLANK...", "txt_Nights"},
        {good, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const FieldCheck check = Check_ItineraryHeader(c.header);
        EXPECT_EQ(check.message, c.message);
        // The field is an object name because the form uses it to move the focus, as the test of
        // refused saves shows.
        EXPECT_EQ(check.field, c.field);
    }
}

TEST_F(ItineraryHeaderTest, AFreshFormIsANewItineraryWithTheIncludeTabInFront)
{
    frm_Itinerary_Header form(context);
    form.show();
    EXPECT_EQ(form.windowTitle(), "ITINERARY HEADER");
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 0");
    EXPECT_EQ(box(&form, "txt_Nights")->text(), "0");
    EXPECT_EQ(label(&form, "lbl_Days"), " 0");
    EXPECT_EQ(label(&form, "lbl_Duration"), "");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_Active")->currentText(), "Y");
    // Buttons 5 and 6 open the day lines and the import. Both work on a stored itinerary, so they
    // stay disabled while the code is 0.
    EXPECT_FALSE(enabled(&form, 5));
    EXPECT_FALSE(enabled(&form, 6));
    auto *tabs = child<QTabWidget>(&form, "SSTab1");
    EXPECT_EQ(tabs->count(), 12);
    // The ampersand marks the keyboard shortcut letter and is part of the text that tabText
    // returns.
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "&INCLUDE");
    // A grid without lines has two rows, the heading and the blank last row. In general n lines
    // give n + 2 rows.
    EXPECT_EQ(child<VbGrid>(&form, "Grid1")->rowCount(), 2);

    // Emptying the nights box puts "0" back at once.
    QLineEdit *nights = box(&form, "txt_Nights");
    // Text set by code has to update the duration just as typing does, since the form itself fills
    // this box when it loads an itinerary.
    nights->setText("3");
    EXPECT_EQ(label(&form, "lbl_Duration"), " 3 N / 4 D");
    // With the whole text selected, a single Backspace takes the box from "3" to empty, which is
    // the moment the form has to put the zero back.
    nights->setFocus();
    nights->selectAll();
    QTest::keyClick(nights, Qt::Key_Backspace);
    EXPECT_EQ(nights->text(), "0");
    EXPECT_EQ(label(&form, "lbl_Days"), " 0");
    EXPECT_EQ(label(&form, "lbl_Duration"), "");
    // The box does not accept a letter, so the zero stays as it is.
    QTest::keyClicks(nights, "a");
    EXPECT_EQ(nights->text(), "0");
}

// Follows one save from typed fields through question, database and redisplay, then checks that
// New takes the form back to its starting state.
TEST_F(ItineraryHeaderTest, AConfirmedSaveDrawsANumberAndStoresTheHeaderAndElevenNotes)
{
    // The counter holds the last number given out, so with 40 here the save must take 41.
    setCounter("ITNHD", 40);
    frm_Itinerary_Header form(context);
    form.show();
    fill(&form, "3");
    child<QPlainTextEdit>(&form, "txt_Exclude")->setPlainText("  FLIGHTS\nVISA  ");
    child<QPlainTextEdit>(&form, "txt_Include")->setPlainText(" \tMEALS\n ");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);

    // The question comes first and the success report second. A wrong count stops the test before
    // the entries are indexed.
    ASSERT_EQ(messages.shown.size(), 2);
    // The question shows the trimmed fields and gives no code. The code first appears in the
    // success message, once the number has been drawn.
    EXPECT_EQ(messages.shown[0].text, " YOU ARE ABOUT TO UPDATE ITINERARY ....\r\n NAME : KERALA DELIGHT\r\n"
                                      " STATES : KERALA\r\n DESCRIPTION : HILLS AND BACKWATERS\r\n"
                                      " PLACES : MUNNAR, ALAPPUZHA\r\n DURATION : 3 N / 4 D\r\n"
                                      " ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.shown[1].text, " ITINERARY UPDATION SUCCESSFULLY DONE ....\r\n CODE : 41\r\n"
                                      " NAME : KERALA DELIGHT\r\n STATES : KERALA\r\n"
                                      " DESCRIPTION : HILLS AND BACKWATERS\r\n PLACES : MUNNAR, ALAPPUZHA\r\n"
                                      " DURATION : 3 N / 4 D");
    EXPECT_EQ(counter("ITNHD").toLongLong(), 41);
    EXPECT_EQ(t.scalar("SELECT ITN_NAME FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 41").toString(),
              "KERALA DELIGHT");
    EXPECT_EQ(t.scalar("SELECT ITN_NIGHT FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 41").toInt(), 3);
    EXPECT_EQ(t.scalar("SELECT ITN_DAYS FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 41").toInt(), 4);
    EXPECT_EQ(t.scalar("SELECT ITN_DURATION FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 41").toString(),
              "3 N / 4 D");
    EXPECT_EQ(t.scalar("SELECT ACTIVE FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 41").toString(), "Y");
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 41").toString(), "ANITA");
    // A save writes one row for each of the eleven kinds of note, filled in or not. Two were typed
    // here, so nine are left with empty text. Comparing with '' would not match NULL, so the next
    // count also shows that blank notes are stored as empty strings.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 41"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 41 AND ITN_NOTE = ''"), 9);
    // The blanks around the text are gone, but the line break inside it is kept.
    EXPECT_EQ(t.scalar("SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 41 AND ITN_NOTE_CODE = "
                       "'ITN_EXCL'")
                  .toString(),
              "FLIGHTS\nVISA");
    // Only blanks are trimmed: a leading tab and a trailing line break stay.
    EXPECT_EQ(t.scalar("SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 41 AND ITN_NOTE_CODE = "
                       "'ITN_INCL'")
                  .toString(),
              "\tMEALS\n");

    // The form shows what was stored.
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 41");
    EXPECT_TRUE(enabled(&form, 5));
    EXPECT_TRUE(enabled(&form, 6));
    // The label continues with the time of the save, which differs from run to run, so just the
    // start is compared.
    EXPECT_TRUE(label(&form, "lbl_CreatedByOn").startsWith(" ANITA - "));
    EXPECT_EQ(child<QPlainTextEdit>(&form, "txt_Exclude")->toPlainText(), "FLIGHTS\nVISA");
    EXPECT_EQ(child<QPlainTextEdit>(&form, "txt_Include")->toPlainText(), "\tMEALS\n");

    // New clears every field and disables the day-line and import buttons.
    press(&form, 2);
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 0");
    EXPECT_EQ(box(&form, "txt_ItnName")->text(), "");
    EXPECT_EQ(label(&form, "lbl_Duration"), "");
    EXPECT_EQ(child<QPlainTextEdit>(&form, "txt_Exclude")->toPlainText(), "");
    EXPECT_FALSE(enabled(&form, 5));
    EXPECT_FALSE(enabled(&form, 6));
}

// Three attempts on the same form, each getting one step further: bad nights, then a blank
// description, then a valid header that the user declines. The counter and the table are checked
// once at the end and so cover all three.
TEST_F(ItineraryHeaderTest, RefusedOrUnconfirmedSavesWriteNothingAndDrawNoNumber)
{
    setCounter("ITNHD", 7);
    frm_Itinerary_Header form(context);
    form.show();
    fill(&form, "-1");
    press(&form, 3);
    EXPECT_EQ(messages.last(), "NO OF NIGHTS CANNOT BE ZERO OR BLANK...");
    // Asking the form for its focus widget works even when the window is not the active one, so
    // the test does not depend on the desktop giving it focus.
    EXPECT_EQ(form.focusWidget(), box(&form, "txt_Nights"));

    box(&form, "txt_Nights")->setText("2");
    // Three blanks count as blank, because the text is judged after trimming.
    box(&form, "txt_Desc")->setText("   ");
    press(&form, 3);
    EXPECT_EQ(messages.last(), "DESCRIPTION COVERED CANNOT BE BLANK....");
    EXPECT_EQ(form.focusWidget(), box(&form, "txt_Desc"));

    box(&form, "txt_Desc")->setText("HILLS");
    // All fields are valid by now, so the No is the one thing that stops this save.
    messages.answers = {MsgAnswer::No};
    press(&form, 3);
    EXPECT_EQ(counter("ITNHD").toLongLong(), 7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER"), 0);
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 0");
}

// Saving a loaded itinerary replaces its row under the same number. The counter starts at 20, away
// from 12, so a wrongly drawn number would show up as 21.
TEST_F(ItineraryHeaderTest, SavingAgainKeepsTheNumberAndCreationStamps)
{
    addItinerary(12, "OLD NAME");
    addNote(12, "ITN_INCL", "MEALS");
    setCounter("ITNHD", 20);
    frm_Itinerary_Header form(context);
    form.show();
    form.receiveItineraryCode("12");
    EXPECT_EQ(child<QPlainTextEdit>(&form, "txt_Include")->toPlainText(), "MEALS");
    box(&form, "txt_ItnName")->setText("NEW NAME");
    child<QComboBox>(&form, "Cmb_Active")->setCurrentText("N");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(counter("ITNHD").toLongLong(), 20);
    // Counts the whole table, so a second row under any other number would be noticed as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER"), 1);
    EXPECT_EQ(t.scalar("SELECT ITN_NAME FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 12").toString(), "NEW NAME");
    EXPECT_EQ(t.scalar("SELECT ACTIVE FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 12").toString(), "N");
    // The creator and creation time come from the stored row and survive the save. The current
    // user goes into UPDATE_BY instead.
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 12").toString(), "OLD");
    EXPECT_EQ(t.scalar("SELECT CREATED_ON FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 12").toString(),
              "2024-01-05 10:30:00");
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 12").toString(), "ANITA");
    // Just one note existed before. The save completes the set to eleven while keeping the text of
    // the one that was there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 12"), 11);
    EXPECT_EQ(t.scalar("SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 12 AND ITN_NOTE_CODE = "
                       "'ITN_INCL'")
                  .toString(),
              "MEALS");
}

TEST_F(ItineraryHeaderTest, ASaveThatFailsOnANoteStoresNothingAndKeepsItsNumberForTheRetry)
{
    setCounter("ITNHD", 4);
    // Refuses a single kind of note, so the save breaks down partway. Whatever it had already
    // written, the header row included, has to be rolled back.
    refuseInserts("M_TBL_ITINERARY_NOTES", "NEW.ITN_NOTE_CODE = 'ITN_BANK'");
    frm_Itinerary_Header form(context);
    form.show();
    fill(&form, "2");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // The database's own error text reaches the user inside the message.
    EXPECT_TRUE(messages.last().contains("insert refused")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES"), 0);
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 0") << "a number is shown only once stored";
    EXPECT_FALSE(enabled(&form, 5));

    // The retry uses the same form without filling it again, so it also shows that a failed save
    // leaves the typed fields in place.
    allowInserts();
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 5");
    // Two attempts moved the counter from 4 to 5 and not to 6: the failed one used up no number.
    EXPECT_EQ(counter("ITNHD").toLongLong(), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 5"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 5"), 11);
    EXPECT_TRUE(enabled(&form, 5));
}

TEST_F(ItineraryHeaderTest, ShowingDisplaysStoredTextsAndAMissingNumberLeavesTheFormClear)
{
    // The stored days do not fit the nights: 2 nights would be calculated as 3 days, yet 5 are
    // stored. Seeing 5 on the form proves that it shows the stored values and does not work them
    // out again. The creation columns are left out and stay without a value.
    t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_STATE, ITN_PLACES, ITN_DESC, ITN_NIGHT, "
           "ITN_DAYS, ITN_DURATION, ACTIVE) VALUES (9, '  GOA  ', 'GOA', 'PANAJI', 'BEACHES', 2, 5, '2 N / 5 D', 'N')");
    frm_Itinerary_Header form(context);
    form.show();
    form.receiveItineraryCode("9");
    EXPECT_EQ(box(&form, "txt_ItnName")->text(), "GOA");
    EXPECT_EQ(box(&form, "txt_Nights")->text(), "2");
    EXPECT_EQ(label(&form, "lbl_Days"), " 5");
    EXPECT_EQ(label(&form, "lbl_Duration"), " 2 N / 5 D");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_Active")->currentText(), "N");
    // With no creator and no creation time, what remains is the leading blank and the separator.
    EXPECT_EQ(label(&form, "lbl_CreatedByOn"), "  - ");
    EXPECT_EQ(child<QPlainTextEdit>(&form, "txt_Include")->toPlainText(), "");
    EXPECT_TRUE(enabled(&form, 5));
    EXPECT_EQ(child<VbGrid>(&form, "Grid1")->rowCount(), 2);

    // An unknown number is still shown as the code, but the fields return to their defaults,
    // button 5 is disabled and no message appears.
    form.receiveItineraryCode("77");
    EXPECT_EQ(label(&form, "lbl_ItnCode"), " 77");
    EXPECT_EQ(box(&form, "txt_ItnName")->text(), "");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_Active")->currentText(), "Y");
    EXPECT_FALSE(enabled(&form, 5));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ItineraryHeaderTest, TheDayGridListsLinesBySerialWithRowsSizedToTheirDescription)
{
    addItinerary(3, "MUNNAR");
    // The lines are added as 5, -1, 2, so the order -1, 2, 5 in the grid can come from nothing but
    // sorting by serial number. Negative serials are valid and sort to the top.
    addLine(3, 5, "3", "THEKKADY", "");
    addLine(3, -1, "0", "ARRIVAL", "PICK UP");
    addLine(3, 2, "2", "MUNNAR",
            QString("TEA GARDENS, ECHO POINT AND THE MATTUPETTY DAM, THEN A LONG DRIVE THROUGH THE HILLS. ").repeated(6));
    frm_Itinerary_Header form(context);
    form.show();
    form.receiveItineraryCode("3");
    auto *grid = child<VbGrid>(&form, "Grid1");
    // Three lines plus the heading and the blank last row.
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(grid->item(0, 3)->text(), "PLACES TO VISIT");
    EXPECT_EQ(grid->item(1, 1)->text(), "-1");
    EXPECT_EQ(grid->item(2, 1)->text(), "2");
    EXPECT_EQ(grid->item(3, 1)->text(), "5");
    EXPECT_EQ(grid->item(3, 3)->text(), "THEKKADY");
    EXPECT_EQ(grid->item(1, 5)->text(), "12.5");
    EXPECT_TRUE(grid->item(1, 7)->text().startsWith("OLD - "));
    EXPECT_TRUE(!grid->item(4, 1) || grid->item(4, 1)->text().isEmpty()) << "the last row stays blank";
    // A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 twips and 255 / 15 = 17.
    EXPECT_EQ(grid->rowHeight(3), 17);  // 255 twips for a blank description
    EXPECT_GT(grid->rowHeight(2), 4 * grid->rowHeight(1)) << "a long description wraps onto several lines";
    const QFontMetrics metrics(grid->font());
    // Works back from the row height to the number of text lines that fit. Taking 333 pixels per
    // line, their joint width must cover the description laid out on one line: a text 3000 pixels
    // wide needs 10 lines, since 9 * 333 is just 2997.
    const int lines = grid->rowHeight(2) / metrics.lineSpacing();
    EXPECT_GE(lines * 333, metrics.horizontalAdvance(grid->item(2, 4)->text())) << "the row fits the wrapped text";
}
