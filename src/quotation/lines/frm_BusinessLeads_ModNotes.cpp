/*
 * Loads one stored note of a quotation into an editor and writes the edited text back. The
 * constructor builds the toolbar and the fields, puts the itinerary number, quotation number and
 * note code into three labels, and then loads the note. From then on the labels are the source of
 * the key: loading and saving both rebuild it from their text. Save is enabled only once a note
 * has been found, so the dialog rewrites an existing note and does not offer to create one.
 */
#include "quotation/lines/frm_BusinessLeads_ModNotes.h"
#include "app/box_limits.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/quotation_note_editor.h"
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

frm_BusinessLeads_ModNotes::frm_BusinessLeads_ModNotes(AppContext &context, QuotationHost &host,
                                                       const QString &noteCode, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName("frm_BusinessLeads_ModNotes");
    setWindowTitle("MODIFY NOTES");
    // Actions are numbered from 1 in button order: 1 closes, 2 saves. The toolbar has to exist
    // before buildFields(), which puts its bar into the layout, and before Show_Record(), which
    // switches button 2.
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"Save Record { F2 }", "", QKeySequence(Qt::Key_F2)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_BusinessLeads_ModNotes::Save_Record);
    buildFields();
    resize(800, 500);

    Centre_Form(this, parent ? parent->window() : nullptr);
    // The quotation is read once, here; later steps use the labels.
    const QuotationIdentity id = host.identity();
    // The leading space pads the display, and quoteNoteKey() later receives the padded text. The
    // three labels must be filled before Show_Record(), which builds its key from them.
    m_itnNo->setText(" " + id.itineraryNo.trimmed());
    m_quoteNo->setText(" " + id.docNo.trimmed());
    m_noteType->setText(" " + noteCode.trimmed());
    Show_Record();
}

// Deletes the toolbar while the dialog it was built on still exists. The body has to stay in this
// file, because the header only forward-declares FormToolbar.
frm_BusinessLeads_ModNotes::~frm_BusinessLeads_ModNotes() { delete m_toolbar; }

void frm_BusinessLeads_ModNotes::buildFields()
{
    auto *frame = new QGroupBox(this);
    m_itnNo = makeValueLabel(frame, "lbl_ItnNO");
    m_quoteNo = makeValueLabel(frame, "lbl_QuoteNO");
    m_noteType = makeValueLabel(frame, "lbl_NoteType");
    m_note = new QPlainTextEdit(frame);
    m_note->setObjectName("txt_Note");
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    limitPlainText(m_note, kQuoteNoteLimit);

    auto caption = [frame](const QString &name, const QString &text) {
        auto *label = new QLabel(text, frame);
        label->setObjectName(name);
        return label;
    };
    QLabel *itnCaption = caption("Label1", "ITINERARY &NO");
    // The itinerary number is a plain label, so the caption's Alt+N shortcut is directed to the
    // note editor instead.
    itnCaption->setBuddy(m_note);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(itnCaption, 0, 0);
    grid->addWidget(m_itnNo, 0, 1);
    grid->addWidget(caption("Label3", "QUOTE NO"), 0, 2);
    grid->addWidget(m_quoteNo, 0, 3);
    grid->addWidget(caption("Label5", "NOTE TYPE"), 0, 4);
    grid->addWidget(m_noteType, 0, 5);
    grid->addWidget(m_note, 1, 0, 1, 6);
    grid->setRowStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame, 1);
}

void frm_BusinessLeads_ModNotes::Show_Record()
{
    // Clearing the text and disabling Save first means that each early return below leaves an
    // empty editor that cannot be saved.
    m_note->clear();
    m_toolbar->setEnabled(2, false, QStringLiteral("No stored note is shown"));
    const auto key = quoteNoteKey(m_itnNo->text(), m_quoteNo->text(), m_noteType->text());
    if (!key)
        return;
    const ReadResult<QString> note = whileBusy([&] { return Read_QuoteNote(m_context.db, *key); });
    // A missing row has nothing to save; a row that could not be read says why
    // and stays closed to a save as well.
    if (note.isFailed()) {
        m_toolbar->setEnabled(2, false, QStringLiteral("The note could not be read"));
        m_context.messages->info(this, note.error());
    }
    if (!note.isFound())
        return;
    m_note->setPlainText(note.value());
    m_toolbar->setEnabled(2, true);
}

void frm_BusinessLeads_ModNotes::Save_Record()
{
    // Trimmed before the check, so that the text checked is exactly the text stored.
    const QString text = trimSpaces(m_note->toPlainText());
    const QString refusal = Check_QuoteNote(text);
    if (!refusal.isEmpty()) {
        m_context.messages->info(this, refusal);
        m_note->setFocus();
        return;
    }
    // Nothing changes the labels after construction, so this is the key the note was loaded with.
    const auto key = quoteNoteKey(m_itnNo->text(), m_quoteNo->text(), m_noteType->text());
    if (!key)
        return;
    // The question has no title of its own: the toolkit's default stands.
    if (!m_context.messages->confirm(
            this, "YOU ARE ABOUT UPDATE THE NOTES ... \r\n ARE YOU SURE WANT TO PROCEED WITH UPDATION (Y/N) ?",
            QString()))
        return;
    Outcome saved;
    {
        // The block ends the busy cursor before a message is shown.
        BusyCursor busy;
        saved = Save_QuoteNote(m_context.db, *key, text);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "Updation of Notes Successfully Done ...");
}
