/*
 * Exercises copying the day lines and notes of one itinerary over those of another, first through
 * Import_Lines and Import_Notes directly on the database, then through the import form that button
 * 6 of the header form opens. The form checks the source number, asks for confirmation, copies the
 * ticked kinds with the lines first, closes and has the header form load the target again. Each
 * copy either replaces the target's rows completely or leaves them as they were, so the tests
 * compare whole lists of rows and not just counts.
 */
#include "itinerary_fixture.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_Itinerary_Import.h"
#include "registration/itinerary_import.h"
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Itinerary 1 (the source) has lines 1, 3 and 7 and two notes; 2 (the target)
// has lines 1 and 2 and three notes; 5 is retired and has no lines.
class ItineraryImportTest : public ItineraryFixture {
protected:
    // Seeds both itineraries before any test refuses inserts, as these rows would otherwise be
    // caught too. The source texts carry blanks, a tab and a line break to show what the copy
    // trims.
    ItineraryImportTest()
    {
        addItinerary(1, "SOURCE");
        addLine(1, 1, " 1 ", " KOCHI ", "  FORT  ");
        // The last argument is the show-distance flag. It differs from the other lines so that the
        // copy can be seen to carry it over.
        addLine(1, 3, "3", "MUNNAR", "TEA", "N");
        addLine(1, 7, "7", "THEKKADY", " \tSPICES\n ");
        addNote(1, "ITN_EXCL", " FLIGHTS ");
        addNote(1, "ITN_INCL", "MEALS");
        addItinerary(2, "TARGET");
        addLine(2, 1, "1", "GOA", "BEACH");
        addLine(2, 2, "2", "PANAJI", "CHURCHES");
        addNote(2, "ITN_EXCL", "OLD EXCL");
        addNote(2, "ITN_BANK", "OLD BANK");
        addNote(2, "ITN_CAB", "OLD CAB");
        addItinerary(5, "RETIRED", "N");
    }
    QStringList targetLines() { return lineSerials(2); }
    // Each entry reads CODE=text and the list is sorted by code, so one comparison covers both
    // which notes exist and what they say.
    QStringList targetNotes() { return noteTexts(2); }

    // The import form is a child of the header form and is destroyed with it. Keep the Screen
    // alive for as long as the import pointer is used.
    struct Screen {
        std::unique_ptr<frm_Itinerary_Header> header;
        frm_Itinerary_Import *import = nullptr;
    };
    // The target must be loaded before button 6 is pressed, because the button is disabled until a
    // stored itinerary is shown.
    Screen openImport()
    {
        Screen screen{std::make_unique<frm_Itinerary_Header>(context)};
        screen.header->show();
        screen.header->receiveItineraryCode("2");
        press(screen.header.get(), 6);
        screen.import = screen.header->findChild<frm_Itinerary_Import *>("frm_Itinerary_Import");
        // An ASSERT would not compile here, as it returns without a value and this function has to
        // return a Screen.
        EXPECT_NE(screen.import, nullptr);
        return screen;
    }
    // The click runs the checks, the question and the copy before it returns, so replies have to
    // be queued in messages.answers beforehand.
    void importFrom(frm_Itinerary_Import *import, const QString &source)
    {
        child<QLineEdit>(import, "txt_ItnDocNO")->setText(source);
        child<QPushButton>(import, "Cmd_Import")->click();
    }
};

} // namespace

TEST_F(ItineraryImportTest, LinesAndNotesReplaceTheTargetsOwn)
{
    ASSERT_TRUE(Import_Lines(t.db(), 1, 2, "ANITA"));
    EXPECT_EQ(targetLines(), (QStringList{"1", "3", "7"}));
    EXPECT_EQ(t.scalar("SELECT ITN_PLACE FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 2 AND ITN_SLNO = 1").toString(),
              "KOCHI");
    EXPECT_EQ(t.scalar("SELECT SHOW_DIST FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 2 AND ITN_SLNO = 3").toString(),
              "N");
    // A description loses its blanks at either end, never its tab or line break.
    EXPECT_EQ(t.scalar("SELECT ITN_DESC FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 2 AND ITN_SLNO = 1").toString(),
              "FORT");
    EXPECT_EQ(t.scalar("SELECT ITN_DESC FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 2 AND ITN_SLNO = 7").toString(),
              "\tSPICES\n");
    // The copied lines are stamped with the user passed in, not with the creator of the source
    // lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 2 AND CREATED_BY = 'ANITA'"), 3);
    EXPECT_EQ(targetNotes().size(), 3) << "the notes were not asked for";

    QStringList progress;
    ASSERT_TRUE(Import_Notes(t.db(), 1, 2, [&](const QString &text) { progress << text; }));
    // Notes are copied exactly, so " FLIGHTS " keeps the blanks that a line description would
    // lose. The target's ITN_BANK and ITN_CAB notes disappear because the source has none of those
    // kinds.
    EXPECT_EQ(targetNotes(), (QStringList{"ITN_EXCL= FLIGHTS ", "ITN_INCL=MEALS"}));
    EXPECT_EQ(lineSerials(1), (QStringList{"1", "3", "7"})) << "the source is unchanged";
    EXPECT_EQ(progress.last(), " IMPORTING NOTES AND CANCELLATION POLICY .....");
}

TEST_F(ItineraryImportTest, AFailedCopyLeavesTheTargetsLinesAndNotesAsTheyWere)
{
    // Refuses one of the three rows to be copied, so the import fails partway and has to undo what
    // it had already changed.
    refuseInserts("M_TBL_ITINERARY_DETAILS", "NEW.ITN_DOCNO = 2 AND NEW.ITN_SLNO = 7");
    const Outcome lines = Import_Lines(t.db(), 1, 2, "ANITA");
    EXPECT_FALSE(lines);
    EXPECT_TRUE(lines.error.contains("insert refused")) << lines.error.toStdString();
    EXPECT_EQ(targetLines(), (QStringList{"1", "2"}));
    EXPECT_EQ(t.scalar("SELECT ITN_PLACE FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 2 AND ITN_SLNO = 1").toString(),
              "GOA");
    allowInserts();

    // The target has no ITN_INCL note, so this refusal hits a row that the copy would add. The
    // three old notes must still come back.
    refuseInserts("M_TBL_ITINERARY_NOTES", "NEW.ITN_NOTE_CODE = 'ITN_INCL'");
    EXPECT_FALSE(Import_Notes(t.db(), 1, 2));
    EXPECT_EQ(targetNotes(), (QStringList{"ITN_BANK=OLD BANK", "ITN_CAB=OLD CAB", "ITN_EXCL=OLD EXCL"}));
}

TEST_F(ItineraryImportTest, TheFormOpensOnTheTargetAndShowsASourceOnEnter)
{
    Screen screen = openImport();
    frm_Itinerary_Import *import = screen.import;
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->windowTitle(), "IMPORT ITINERARY");
    EXPECT_EQ(child<QLabel>(import, "lbl_ItnDocNO")->text(), " 2");
    EXPECT_EQ(child<QLabel>(import, "lbl_ItnName")->text(), " TARGET");
    EXPECT_EQ(child<QLabel>(import, "lbl_ItnDuration")->text(), " 2 N / 3 D");
    QLineEdit *number = child<QLineEdit>(import, "txt_ItnDocNO");
    EXPECT_EQ(number->text(), "0");
    EXPECT_TRUE(child<QCheckBox>(import, "Check1")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(import, "Check2")->isChecked());

    // A retired itinerary can be looked up like any other. An unknown number merely empties the
    // name, and the complaint waits until the import is requested.
    number->setText("5");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(import, "lbl_ItnName2")->text(), " RETIRED");
    number->setText("99");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(import, "lbl_ItnName2")->text(), "");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ItineraryImportTest, ChecksRefuseTheSameItineraryAnUnknownOneAndOneWithoutLines)
{
    Screen screen = openImport();
    struct Case {
        QString source, message;
    };
    // "002" is refused as the target itself, so the numbers are compared by value and not as text.
    // Itinerary 5 exists but has no lines to copy, which gives a message of its own.
    const QList<Case> cases = {{"002", "CANNOT PROCEED AS BOTH THE ITINERARY ARE SAME ...."},
                               {"", "PLEASE ENTER ITINERARY CODE PROPERLY...."},
                               {"-", "PLEASE ENTER ITINERARY CODE PROPERLY...."},
                               {"99", "PLEASE ENTER ITINERARY CODE PROPERLY...."},
                               {"5", "CANNOT PROCEED AS ITINERARY NOT PRESENT ..."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        importFrom(screen.import, c.source);
        EXPECT_EQ(messages.last(), c.message);
    }
    // Neither kind ticked: said so, nothing asked, nothing written.
    child<QCheckBox>(screen.import, "Check1")->setChecked(false);
    child<QCheckBox>(screen.import, "Check2")->setChecked(false);
    // Empties the log so that the count below covers this one attempt.
    messages.shown.clear();
    // A Yes stands ready on purpose: if the form did ask, the import would go ahead and the extra
    // messages would break the count.
    messages.answers = {MsgAnswer::Yes};
    importFrom(screen.import, "1");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last(), "NOTHING IMPORTED AS NEITHER ITINERARY DETAILS NOR NOTES / POLICY IS TICKED ....");
    EXPECT_TRUE(screen.import->isVisible());
    child<QCheckBox>(screen.import, "Check1")->setChecked(true);
    child<QCheckBox>(screen.import, "Check2")->setChecked(true);

    // Replaces the unused Yes from above, which would otherwise answer this question.
    messages.answers = {MsgAnswer::No};
    importFrom(screen.import, "1");
    EXPECT_TRUE(screen.import->isVisible());
    EXPECT_EQ(targetLines(), (QStringList{"1", "2"}));
    EXPECT_EQ(targetNotes().size(), 3);
}

TEST_F(ItineraryImportTest, AConfirmedImportCopiesAndShowsTheTargetAgain)
{
    Screen screen = openImport();
    // Typing that was not saved gives way to the stored name when the header form loads the target
    // again after the import.
    child<QLineEdit>(screen.header.get(), "txt_ItnName")->setText("UNSAVED TYPING");
    child<QCheckBox>(screen.import, "Check2")->setChecked(false);
    messages.answers = {MsgAnswer::Yes};
    importFrom(screen.import, "1");

    // The question is the last message but one, with the success report after it.
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].text,
              " YOU ARE ABOUT TO IMPORT ITINERARY DETAILS FROM ...\r\n ITINERARY NO : 1\r\n"
              " ITINERARY NAME : SOURCE\r\n ITINERARY DURATION : 2 N / 3 D\r\n"
              " THIS MIGHT OVERWRITE ALREADY PRESENT ITINERARY....\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last(), "IMPORTING OF ITINERARY DETAILS SUCCESSFULLY DONE ....");
    EXPECT_EQ(targetLines(), (QStringList{"1", "3", "7"}));
    EXPECT_EQ(targetNotes().size(), 3) << "notes were not ticked";
    EXPECT_FALSE(screen.import->isVisible());
    EXPECT_EQ(child<QLineEdit>(screen.header.get(), "txt_ItnName")->text(), "TARGET");
    auto *grid = child<VbGrid>(screen.header.get(), "Grid1");
    // Three imported lines plus the heading and the blank row. The header form's grid is up to
    // date without any further action.
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->item(3, 3)->text(), "THEKKADY");
}

TEST_F(ItineraryImportTest, AFailingImportReportsTheErrorKeepsTheFormOpenAndTheTargetWhole)
{
    refuseInserts("M_TBL_ITINERARY_DETAILS", "NEW.ITN_DOCNO = 2 AND NEW.ITN_SLNO = 3");
    Screen screen = openImport();
    messages.answers = {MsgAnswer::Yes};
    importFrom(screen.import, "1");
    EXPECT_TRUE(messages.last().contains("insert refused")) << messages.last().toStdString();
    EXPECT_TRUE(screen.import->isVisible());
    // The progress text and its frame are put away after a failure too, so the form is ready for
    // another try.
    EXPECT_TRUE(child<QLabel>(screen.import, "lbl_Msg")->text().isEmpty());
    EXPECT_FALSE(child<QWidget>(screen.import, "Frame2")->isVisible());
    EXPECT_EQ(targetLines(), (QStringList{"1", "2"}));
    // Both kinds are ticked here, but the lines come first and their failure ends the import.
    EXPECT_EQ(targetNotes().size(), 3) << "the notes step never ran";
    EXPECT_EQ(child<VbGrid>(screen.header.get(), "Grid1")->rowCount(), 4);
}
