/*
 * Copies day lines, notes or both from a source itinerary into the target shown in the header
 * form. Load_Init takes the target from the header; the source code comes from typing and Enter or
 * from the search, and Show_ItnDetails turns it into a name and duration. Import_Details reads the
 * source again, checks it, asks for a Yes, then runs the copies behind a progress panel. While
 * they run, m_running blocks a second import and closing, so endProgress has to come before the
 * form closes itself.
 */
#include "registration/frm_Itinerary_Import.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_SearchItinerary.h"
#include "registration/itinerary_import.h"
#include "registration/registration_common.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const QString kNothingChosen =
    "NOTHING IMPORTED AS NEITHER ITINERARY DETAILS NOR NOTES / POLICY IS TICKED ....";

} // namespace

// The widgets and both pages have to exist before Load_Init is called at the end, since it writes
// the labels and, through endProgress, switches m_pages.
frm_Itinerary_Import::frm_Itinerary_Import(AppContext &context, frm_Itinerary_Header *header, QWidget *parent)
    : QDialog(parent), m_context(context), m_header(header)
{
    setObjectName("frm_Itinerary_Import");
    setWindowTitle("IMPORT ITINERARY");

    m_entry = new QFrame(this);
    m_entry->setObjectName("Frame1");
    m_targetCode = makeValueLabel(m_entry, "lbl_ItnDocNO");
    m_targetName = makeValueLabel(m_entry, "lbl_ItnName");
    m_targetDuration = makeValueLabel(m_entry, "lbl_ItnDuration");
    m_sourceCode = new QLineEdit(m_entry);
    m_sourceCode->setObjectName("txt_ItnDocNO");
    installKeyFilter(m_sourceCode, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(m_sourceCode);
    // Qt runs the event filter installed last first, so this form sees Enter before any filter
    // installed on the field earlier.
    m_sourceCode->installEventFilter(this);
    m_search = new QPushButton(":::", m_entry);
    m_search->setObjectName("Cmd_SrcItn");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then click one. Enter in the code field is meant to look up the source instead.
    m_search->setAutoDefault(false);
    m_sourceName = makeValueLabel(m_entry, "lbl_ItnName2");
    m_sourceDuration = makeValueLabel(m_entry, "lbl_ItnDuration2");
    m_lines = new QCheckBox("IMPORT &ITINERARY DETAILS", m_entry);
    m_lines->setObjectName("Check1");
    m_notes = new QCheckBox("IMPORT NOTES / POLIC&Y", m_entry);
    m_notes->setObjectName("Check2");
    m_import = new QPushButton("&Import Data", m_entry);
    m_import->setObjectName("Cmd_Import");
    m_import->setAutoDefault(false);
    connect(m_search, &QPushButton::clicked, this, &frm_Itinerary_Import::openSearch);
    connect(m_import, &QPushButton::clicked, this, &frm_Itinerary_Import::Import_Details);

    auto *grid = new QGridLayout(m_entry);
    const QList<QPair<QString, QWidget *>> rows = {
        {"ITINERARY DOCNO", m_targetCode}, {"ITINERARY NAME", m_targetName},     {"ITINERARY DURATION", m_targetDuration},
        {"ITINERARY DOC NO", m_sourceCode}, {"ITINERARY NAME", m_sourceName}, {"ITINERARY DURATION", m_sourceDuration}};
    // Value widgets span columns 1 and 2, except the source code, which keeps to column 1. That
    // leaves row 3, column 2 free for the search button added below the loop.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(new QLabel(rows[i].first, m_entry), i, 0);
        grid->addWidget(rows[i].second, i, 1, 1, rows[i].second == m_sourceCode ? 1 : 2);
    }
    grid->addWidget(m_search, 3, 2);
    grid->addWidget(m_lines, 6, 0);
    grid->addWidget(m_notes, 6, 1);
    grid->addWidget(m_import, 7, 1);
    // From the source code, Tab goes straight to the import button; the tick boxes come next and
    // the search button last, although it stands beside the code.
    setTabOrder(m_sourceCode, m_import);
    setTabOrder(m_import, m_lines);
    setTabOrder(m_lines, m_notes);
    setTabOrder(m_notes, m_search);

    // The progress panel stands in place of the entry while an import runs.
    m_progress = new QFrame(this);
    m_progress->setObjectName("Frame2");
    m_message = new QLabel(m_progress);
    m_message->setObjectName("lbl_Msg");
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(m_progress))->addWidget(m_message);

    m_pages = new QStackedLayout(this);
    m_pages->addWidget(m_entry);
    m_pages->addWidget(m_progress);
    resize(620, 330);
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
}

void frm_Itinerary_Import::Load_Init()
{
    // Takes a pointer to one of the header's caption getters, so that the three labels share one
    // null check. m_header is a QPointer and turns null when the header form is destroyed; the
    // label then holds a single space.
    const auto fromHeader = [this](QString (frm_Itinerary_Header::*read)() const) {
        return m_header ? " " + ((*m_header).*read)().trimmed() : QString(" ");
    };
    // This copy of the target's code is what Import_Details later writes to. It is not read again
    // from the header at import time.
    m_targetCode->setText(fromHeader(&frm_Itinerary_Header::itineraryCodeCaption));
    m_targetName->setText(fromHeader(&frm_Itinerary_Header::itineraryName));
    m_targetDuration->setText(fromHeader(&frm_Itinerary_Header::durationCaption));
    m_sourceCode->setText("0");
    m_sourceName->clear();
    m_sourceDuration->clear();
    m_lines->setChecked(true);
    m_notes->setChecked(true);
    endProgress();
    m_sourceCode->setFocus();
    m_sourceCode->selectAll();
}

bool frm_Itinerary_Import::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key, so neither the line edit nor the dialog handles Enter after
    // the lookup.
    if (watched == m_sourceCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Show_ItnDetails();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_Itinerary_Import::closeEvent(QCloseEvent *event)
{
    // An import runs to its end: the form cannot be closed under it.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frm_Itinerary_Import::openSearch()
{
    frm_SearchItinerary::open(m_context, this, kSearchCaller,
                              [this](const QString &code) { receiveItineraryCode(code); });
}

void frm_Itinerary_Import::receiveItineraryCode(const QString &code)
{
    m_sourceCode->setText(code.trimmed());
    Show_ItnDetails();
}

// True means that the read did not fail, not that the source exists. An unknown or unreadable code
// also gives true but leaves the name empty, and Import_Details relies on that empty name to turn
// it down.
bool frm_Itinerary_Import::Show_ItnDetails()
{
    m_sourceName->clear();
    m_sourceDuration->clear();
    // Starting from notFound lets a text that is no whole number skip the read and end up like a
    // code that was not found: labels blank, focus back on the field, no message from here.
    ReadResult<ItineraryBrief> brief = ReadResult<ItineraryBrief>::notFound();
    if (const auto source = wholeNumber(m_sourceCode->text()))
        brief = whileBusy([&] { return Itinerary_Brief(m_context.db, *source); });
    if (brief.isFailed())
        m_context.messages->info(this, brief.error());
    if (!brief.isFound()) {
        m_sourceCode->setFocus();
        return !brief.isFailed();
    }
    m_sourceName->setText(" " + brief->name);
    m_sourceDuration->setText(" " + brief->duration);
    return true;
}

// Runs the event loop the given number of times, because the import runs on this thread and the
// panel would otherwise not be redrawn until it ended. Other events are still delivered here,
// which is why m_running has to be set first.
void frm_Itinerary_Import::showProgress(const QString &text, int turns)
{
    m_message->setText(text);
    // Repaint the panel; what the user types or clicks meanwhile is held back.
    for (int i = 0; i < turns; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frm_Itinerary_Import::endProgress()
{
    m_message->clear();
    m_pages->setCurrentWidget(m_entry);
    m_running = false;
}

void frm_Itinerary_Import::Import_Details()
{
    if (m_running)
        return;
    // Looks the source up again, so that the name and duration in the question belong to the code
    // now in the field, even if it was edited without Enter.
    if (!Show_ItnDetails())
        return;
    const auto sourceNumber = wholeNumber(m_sourceCode->text());
    // The label text starts with the space added in Load_Init, so the number is taken out with
    // codeFromLabel.
    const qint64 target = codeFromLabel(m_targetCode->text());
    // Source and target must differ: the import replaces the target's data with the source's. With
    // 12 in both places it stops here, before anything is written.
    if (sourceNumber && *sourceNumber == target) {
        m_context.messages->info(this, "CANNOT PROCEED AS BOTH THE ITINERARY ARE SAME ....");
        m_sourceCode->setFocus();
        return;
    }
    if (m_sourceName->text().trimmed().isEmpty() || !sourceNumber) {
        m_context.messages->info(this, "PLEASE ENTER ITINERARY CODE PROPERLY....");
        m_sourceCode->setFocus();
        return;
    }
    const qint64 source = *sourceNumber;
    Outcome counted;
    // A count of zero and a failed count are told apart through the Outcome, so a failed read is
    // not reported as a missing itinerary.
    const qint64 lineCount = Itinerary_LineCount(m_context.db, source, &counted);
    if (!counted) {
        m_context.messages->info(this, counted.error);
        return;
    }
    // This applies whatever is ticked: a source whose line count is zero is refused even when just
    // the notes are wanted.
    if (lineCount == 0) {
        m_context.messages->info(this, "CANNOT PROCEED AS ITINERARY NOT PRESENT ...");
        return;
    }
    // With neither kind chosen there is nothing to copy: say so rather than report an import.
    if (!m_lines->isChecked() && !m_notes->isChecked()) {
        m_context.messages->info(this, kNothingChosen);
        m_lines->setFocus();
        return;
    }
    const QStringList question = {" YOU ARE ABOUT TO IMPORT ITINERARY DETAILS FROM ...",
                                  " ITINERARY NO : " + m_sourceCode->text().trimmed(),
                                  " ITINERARY NAME : " + m_sourceName->text().trimmed(),
                                  " ITINERARY DURATION : " + m_sourceDuration->text().trimmed(),
                                  " THIS MIGHT OVERWRITE ALREADY PRESENT ITINERARY....",
                                  " ARE YOU SURE WANT TO PROCEED (Y/N) ?"};
    if (!m_context.messages->confirm(this, question.join("\r\n")))
        return;

    // What the user chose at the Yes is what runs, whatever happens on screen.
    const bool copyLines = m_lines->isChecked();
    const bool copyNotes = m_notes->isChecked();
    // Set before the first showProgress, which lets events through while the import is pending.
    m_running = true;
    m_pages->setCurrentWidget(m_progress);
    showProgress(" ABOUT TO PROCEED WITH IMPORT, PLS WAIT .....", 2);
    const auto progress = [this](const QString &text) { showProgress(text, 3); };
    // Stays as constructed when the lines are not ticked, and has to count as success then for the
    // notes to be copied. If the lines fail, the notes are skipped and that error is the one
    // shown.
    Outcome done;
    {
        BusyCursor busy;
        if (copyLines)
            done = Import_Lines(m_context.db, source, target, m_context.login->User_FullName, progress);
        if (done && copyNotes)
            done = Import_Notes(m_context.db, source, target, progress);
    }
    // Comes before either message and before close(), because closeEvent ignores a close while
    // m_running is set. After a failure the entry page is back with the user's choices still in
    // it.
    endProgress();
    if (!done) {
        m_context.messages->info(this, done.error);
        return;
    }
    m_context.messages->info(this, "IMPORTING OF ITINERARY DETAILS SUCCESSFULLY DONE ....");
    if (m_header)
        m_header->Show_Record();
    close();
}
