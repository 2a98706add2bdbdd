/*
 * Runs the note editor of a quotation from its text checks up to the saved row. The form tests
 * seed rows with addNote, open the form on one note code, save by F2 or the toolbar, and read the
 * row back with note. A save passes the blank and length checks, then a Yes/No question, and only
 * then updates the row. Answers to the message boxes are queued before the save that needs them,
 * and the messages shown are compared afterwards.
 */
#include "quotation/lines/frm_BusinessLeads_ModNotes.h"
#include "quotation/lines/line_dialogs.h"
#include "quotation/lines/quotation_note_editor.h"
#include "recording_host.h"
#include "support/form_fixture.h"
#include <QPlainTextEdit>

namespace {

// The quotation of RecordingHost: itinerary 3, quotation 7.
class NotesEditorTest : public FormFixture {
protected:
    void addNote(qint64 quotation, const QString &code, const QVariant &note)
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES_QUOTE (ITN_DOCNO, QUOT_NO, ITN_NOTE_CODE, ITN_NOTE) "
               "VALUES (3, ?, ?, ?)",
               {quotation, code, note});
    }
    // Reads the stored text and not the form's, so a test can tell what was saved from what is
    // displayed. Itinerary 3 is fixed in the query; the quotation can be changed to look at a
    // neighbour's row.
    QVariant note(const QString &code, qint64 quotation = 7)
    {
        return t.scalar("SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_DOCNO = 3 AND QUOT_NO = ? AND "
                        "ITN_NOTE_CODE = ?",
                        {quotation, code});
    }
    // The form is deleted by its own close, so nobody else may delete it, and the pointer must not
    // be used once the close has been processed.
    frm_BusinessLeads_ModNotes *open(const QString &code)
    {
        auto *form = new frm_BusinessLeads_ModNotes(context, host, code);
        form->setAttribute(Qt::WA_DeleteOnClose);
        showActive(form);
        return form;
    }
    QAction *saveButton(QWidget *form) { return form->findChild<QAction *>("Toolbar1_2"); }

    RecordingHost host;
};

} // namespace

TEST(NoteChecks, OnlySpacesAreTrimmedAndTheLimitIsFiveThousand)
{
    EXPECT_EQ(trimSpaces("  a b  "), "a b");
    // Line breaks and tabs survive at both ends, which is why a note of two line breaks passes the
    // blank check below while an empty one does not.
    EXPECT_EQ(trimSpaces("\n x \t"), "\n x \t");
    EXPECT_EQ(trimSpaces("   "), "");
    EXPECT_EQ(Check_QuoteNote(""), "UNABLE TO PROCEED AS NOTE AS BLANK ....");
    EXPECT_EQ(Check_QuoteNote("\n\n"), "");
    // The limit is inclusive: 5000 characters pass and 5001 are refused.
    EXPECT_EQ(Check_QuoteNote(QString(5000, 'a')), "");
    EXPECT_EQ(Check_QuoteNote(QString(5001, 'a')), "UNABLE TO PROCEED AS CHARACTERS EXCEED 5000 ....");
}

TEST_F(NotesEditorTest, RewritesOnlyTheQuotationsNoteOfItsCode)
{
    // The two other rows differ from the edited one in the code alone or in the quotation alone,
    // so an update that missed either condition would change one of them.
    addNote(7, "ITN_EXCL", "  AIR FARE  ");
    addNote(7, "ITN_INCL", "BREAKFAST");
    addNote(8, "ITN_EXCL", "OTHER QUOTE");
    auto *form = open("ITN_EXCL");
    EXPECT_EQ(child<QLabel>(form, "lbl_ItnNO")->text(), " 3");
    EXPECT_EQ(child<QLabel>(form, "lbl_QuoteNO")->text(), " 7");
    EXPECT_EQ(child<QLabel>(form, "lbl_NoteType")->text(), " ITN_EXCL");
    auto *box = child<QPlainTextEdit>(form, "txt_Note");
    EXPECT_EQ(box->toPlainText(), "AIR FARE");
    EXPECT_TRUE(saveButton(form)->isEnabled());

    box->setPlainText("  AIR FARE\nVISA  ");
    // One answer for the question and one for the success message that follows it.
    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    QTest::keyClick(form, Qt::Key_F2);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text,
              "YOU ARE ABOUT UPDATE THE NOTES ... \r\n ARE YOU SURE WANT TO PROCEED WITH UPDATION (Y/N) ?");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.shown[1].text, "Updation of Notes Successfully Done ...");
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    // The stored text has lost its outer spaces but kept the inner line break.
    EXPECT_EQ(note("ITN_EXCL").toString(), "AIR FARE\nVISA");
    EXPECT_EQ(box->toPlainText(), "  AIR FARE\nVISA  ");  // not read back
    EXPECT_EQ(note("ITN_INCL").toString(), "BREAKFAST");
    EXPECT_EQ(note("ITN_EXCL", 8).toString(), "OTHER QUOTE");

    // A second save rewrites the same row.
    press(form, 2);
    EXPECT_EQ(messages.shown.size(), 4);
    // Still the three seeded rows: saving updates and never inserts here.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE").toInt(), 3);
    EXPECT_TRUE(host.calls.isEmpty());
    form->close();
}

TEST_F(NotesEditorTest, AMissingNoteCannotBeSaved)
{
    addNote(7, "ITN_INCL", "BREAKFAST");
    auto *form = open("ITN_HOTELTOUSE");
    EXPECT_EQ(child<QLabel>(form, "lbl_NoteType")->text(), " ITN_HOTELTOUSE");
    EXPECT_EQ(child<QPlainTextEdit>(form, "txt_Note")->toPlainText(), "");
    // The save action depends on a row existing for this code, not on the text in the box.
    EXPECT_FALSE(saveButton(form)->isEnabled());
    child<QPlainTextEdit>(form, "txt_Note")->setPlainText("TAJ");
    // With Yes waiting, F2 would go through if it reached the question; the empty message list
    // shows that the shortcut is stopped as the button is.
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(form, Qt::Key_F2);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE").toInt(), 1);
    QPointer<QWidget> alive(form);
    QTest::keyClick(form, Qt::Key_Escape);
    // Closing with WA_DeleteOnClose only posts the deletion, so the event has to be delivered by
    // hand before the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(NotesEditorTest, BlankIsRefusedAndLineBreaksAreNotBlank)
{
    // A row with a null note opens as empty text but can be saved, unlike a row that is absent.
    addNote(7, "ITN_INCL", QVariant(QMetaType(QMetaType::QString)));
    auto *form = open("ITN_INCL");
    auto *box = child<QPlainTextEdit>(form, "txt_Note");
    EXPECT_EQ(box->toPlainText(), "");
    EXPECT_TRUE(saveButton(form)->isEnabled());

    box->setPlainText("    ");
    messages.answers = {MsgAnswer::Yes};
    press(form, 2);
    EXPECT_EQ(messages.texts(), QStringList{"UNABLE TO PROCEED AS NOTE AS BLANK ...."});
    // After the refusal the cursor is back in the note box and the stored value is still null.
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(note("ITN_INCL").isNull());

    box->setPlainText("\n\n");
    press(form, 2);
    EXPECT_EQ(messages.last(), "Updation of Notes Successfully Done ...");
    EXPECT_EQ(note("ITN_INCL").toString(), "\n\n");
    form->close();
}

TEST_F(NotesEditorTest, FiveThousandCharactersAreSavedAndNoWritesNothing)
{
    addNote(7, "ITN_EXCL", "OLD");
    auto *form = open("ITN_EXCL");
    auto *box = child<QPlainTextEdit>(form, "txt_Note");
    box->setPlainText(" " + QString(5000, 'x'));  // the box takes 5000 characters at most
    // The leading space counts towards the limit: 5001 characters were set and 5000 are kept.
    EXPECT_EQ(box->toPlainText().size(), 5000);

    messages.answers = {MsgAnswer::No};
    press(form, 2);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(note("ITN_EXCL").toString(), "OLD");

    box->setPlainText(QString(5000, 'y'));
    messages.answers = {MsgAnswer::Yes};
    press(form, 2);
    EXPECT_EQ(messages.last(), "Updation of Notes Successfully Done ...");
    EXPECT_EQ(note("ITN_EXCL").toString(), QString(5000, 'y'));
    form->close();
}

TEST_F(NotesEditorTest, ANoteDeletedSinceOpeningIsReportedAndNotAdded)
{
    addNote(7, "ITN_EXCL", "OLD");
    auto *form = open("ITN_EXCL");
    // The row goes while the form is open, so its save action is still enabled and the update
    // finds nothing to change.
    t.exec("DELETE FROM M_TBL_ITINERARY_NOTES_QUOTE");
    child<QPlainTextEdit>(form, "txt_Note")->setPlainText("NEW");
    messages.answers = {MsgAnswer::Yes};
    press(form, 2);
    EXPECT_EQ(messages.last(), "THE NOTE IS NO LONGER PRESENT IN THE QUOTATION, NOTHING UPDATED ....");
    // The save must not fall back to an insert when its row is missing.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE").toInt(), 0);
    form->close();
}

TEST_F(NotesEditorTest, TheQuotationFormsButtonsOpenBothEditorsOverIt)
{
    addNote(7, "ITN_INCL", "BREAKFAST");
    ASSERT_TRUE(quotation_lines::openNotesEditor(context, host, "ITN_INCL"));
    // The second editor opens while the first is still up, so the first opener returns without
    // waiting for its window to close.
    ASSERT_TRUE(quotation_lines::openItineraryDayEditor(context, host));
    auto *notes = topLevel<frm_BusinessLeads_ModNotes>("frm_BusinessLeads_ModNotes");
    auto *days = topLevel<QDialog>("frm_BusinessLead_ModItinerary");
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(days, nullptr);
    // The host's widget is the parent, which keeps the editor tied to the quotation form.
    EXPECT_EQ(notes->parentWidget(), &host.widget);
    EXPECT_EQ(child<QPlainTextEdit>(notes, "txt_Note")->toPlainText(), "BREAKFAST");
    notes->close();
    days->close();
}
