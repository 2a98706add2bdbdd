/*
 * Shows one itinerary with its day lines and notes, stores its header and opens the search,
 * details and import forms. The label m_code holds the current number: Show_Record parses it,
 * reads the itinerary and fills the form, so the number must be written there first. An entry not
 * yet stored shows code 0, and m_unstoredNo keeps a number drawn for it by a save that failed.
 * Load_Init clears the form and locks the details and import buttons, which Show_Record unlocks
 * once an itinerary is found. The search hands its pick to receiveItineraryCode, and the details
 * form calls Load_Grid1 after its changes.
 */
#include "registration/frm_Itinerary_Header.h"
#include "app/box_limits.h"
#include "app/why_off.h"
#include "registration/registration_columns.h"
#include "app/modal_dialog.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/tab_chain.h"
#include "app/vb_grid.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Itinerary_Details.h"
#include "registration/frm_Itinerary_Import.h"
#include "registration/frm_SearchItinerary.h"
#include "registration/itinerary_day_grid.h"
#include "registration/itinerary_header.h"
#include "registration/itinerary_lines.h"
#include "registration/itinerary_tables.h"
#include "registration/registration_common.h"
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Tab 0 holds the day grid and the notes follow in itineraryNotes() order, so index 2 is the
// second note.
constexpr int kIncludeTab = 2;

QLineEdit *makeTextBoxItineraryHeader(QWidget *parent, const QString &objectName, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    return box;
}

QString trimmedText(const QVariant &value) { return value.toString().trimmed(); }

// Shows a stored value; a null column leaves the control as it is.
void showValue(QLineEdit *box, const QVariant &value)
{
    // A null would turn into an empty text and wipe the default: a null nights column keeps the
    // "0" that Load_Init has put there.
    if (!value.isNull())
        box->setText(trimmedText(value));
}

} // namespace

frm_Itinerary_Header::frm_Itinerary_Header(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_Itinerary_Header");
    setWindowTitle("ITINERARY HEADER");
    // Actions are numbered from 1 in list order: the three record buttons take 1 to 3, so the
    // search is 4, the details 5 and the import 6. Load_Init and Show_Record switch 5 and 6 by
    // these numbers, so a button inserted earlier shifts them all.
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{
                                          {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)},
                                          {"Add Itinerary Details { F5 }", "", QKeySequence(Qt::Key_F5)},
                                          {"Import Itinerary { F6 }", "", QKeySequence(Qt::Key_F6)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_Itinerary_Header::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_Itinerary_Header::openSearch);
    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_Itinerary_Header::openDetails);
    connect(m_toolbar->action(6), &QAction::triggered, this, &frm_Itinerary_Header::openImport);

    auto *frame = new QGroupBox(this);
    buildHeader(frame);
    buildTabs();
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    layout->addWidget(m_tabs, 1);
    resize(1100, 700);

    // Load_Active comes first because Load_Init selects an entry only when the list has one.
    Load_Active();
    Load_Init(true);
    Load_EmptyGrid1();
    m_tabs->setCurrentIndex(kIncludeTab);
}

frm_Itinerary_Header::~frm_Itinerary_Header() { delete m_toolbar; }

void frm_Itinerary_Header::buildHeader(QWidget *frame)
{
    m_code = makeValueLabel(frame, "lbl_ItnCode");
    m_name = makeTextBoxItineraryHeader(frame, "txt_ItnName", boxLength(itinerary_columns::name()));
    m_states = makeTextBoxItineraryHeader(frame, "txt_States", boxLength(itinerary_columns::states()));
    m_desc = makeTextBoxItineraryHeader(frame, "txt_Desc", boxLength(itinerary_columns::description()));
    m_places = makeTextBoxItineraryHeader(frame, "txt_Places", boxLength(itinerary_columns::places()));
    m_nights = makeTextBoxItineraryHeader(frame, "txt_Nights", 32767);
    installKeyFilter(m_nights, KeyFilterKind::DigitsMinus);
    m_nights->installEventFilter(this);
    // textChanged fires for typed text and for setText alike, so loading a record runs
    // Show_Duration too. The labels it writes to are made just below, in time because nothing sets
    // the nights before Load_Init.
    connect(m_nights, &QLineEdit::textChanged, this, &frm_Itinerary_Header::Show_Duration);
    m_days = makeValueLabel(frame, "lbl_Days");
    m_duration = makeValueLabel(frame, "lbl_Duration");
    m_createdByOn = makeValueLabel(frame, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(frame, "lbl_UpdateByOn");
    m_active = new QComboBox(frame);
    m_active->setObjectName("Cmb_Active");

    auto *grid = new QGridLayout(frame);
    auto caption = [frame](const QString &text, QWidget *buddy = nullptr) {
        auto *label = new QLabel(text, frame);
        if (buddy)
            label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("ITINERARY NO"), 0, 0);
    grid->addWidget(m_code, 0, 1);
    const QList<QPair<QString, QLineEdit *>> texts = {{"ITINERARY &NAME", m_name},
                                                      {"&STATES COVERED", m_states},
                                                      {"DES&CRIPTION", m_desc},
                                                      {"P&LACES COVERED", m_places}};
    // Row 0 holds the number, so the four texts take rows 1 to 4, the nights row 5, created by and
    // active row 6, and updated by row 7.
    int row = 1;
    for (const auto &[text, box] : texts) {
        grid->addWidget(caption(text, box), row, 0);
        grid->addWidget(box, row, 1, 1, 6);
        ++row;
    }
    grid->addWidget(caption("D&URATION", m_nights), row, 0);
    grid->addWidget(m_nights, row, 1);
    grid->addWidget(caption("NI&GHTS", m_nights), row, 2);
    grid->addWidget(m_days, row, 3);
    grid->addWidget(caption("DA&YS"), row, 4);
    grid->addWidget(m_duration, row, 5, 1, 2);
    ++row;
    grid->addWidget(caption("CREATED BY - ON"), row, 0);
    grid->addWidget(m_createdByOn, row, 1, 1, 4);
    grid->addWidget(caption("ACTIVE (Y/N)", m_active), row, 5);
    grid->addWidget(m_active, row, 6);
    ++row;
    grid->addWidget(caption("UPDATE BY - ON"), row, 0);
    grid->addWidget(m_updateByOn, row, 1, 1, 4);

    const QList<QWidget *> order = {m_name, m_states, m_desc, m_places, m_nights, m_active};
    setTabChain(order);
}

void frm_Itinerary_Header::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("SSTab1");
    auto *details = new QWidget(m_tabs);
    m_grid = new VbGrid(details);
    m_grid->setObjectName("Grid1");
    styleItineraryGrid(m_grid);
    (new QVBoxLayout(details))->addWidget(m_grid);
    m_tabs->addTab(details, "&ITINERARY DETAILS");
    for (const ItineraryNoteDef &note : itineraryNotes()) {
        auto *box = new QPlainTextEdit(m_tabs);
        box->setObjectName(note.boxName);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        limitPlainText(box, boxLength(itinerary_columns::note()));
        m_tabs->addTab(box, note.caption);
        // The boxes stay in itineraryNotes() order, which Show_Record and Save_Record rely on to
        // match a box with its note by position.
        m_notes.append(box);
    }
}

bool frm_Itinerary_Header::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving an empty nights box puts "0" back.
    if (watched == m_nights && event->type() == QEvent::FocusOut && m_nights->text().trimmed().isEmpty())
        m_nights->setText("0");
    return QWidget::eventFilter(watched, event);
}

// --- display -------------------------------------------------------------------

void frm_Itinerary_Header::Load_Active()
{
    m_active->clear();
    m_active->addItems({"Y", "N"});
    m_active->setCurrentIndex(0);
}

void frm_Itinerary_Header::Load_EmptyGrid1() { Load_EmptyDayGrid(m_grid); }

// Rereads only the day lines, so header texts that are typed but not yet saved survive a change
// made in the details form.
void frm_Itinerary_Header::Load_Grid1()
{
    showLines(whileBusy([&] { return Itinerary_Lines(m_context.db, codeFromLabel(m_code->text())); }));
}

// The grid is emptied before the outcome is looked at, so a failed read leaves it empty rather
// than showing the lines of another itinerary.
void frm_Itinerary_Header::showLines(const ReadResult<QList<ItineraryLineRow>> &lines)
{
    Load_EmptyGrid1();
    if (lines.isFailed()) {
        m_context.messages->info(this, lines.error());
        return;
    }
    Fill_DayGrid(m_grid, lines.value());
}

// With false, the code and m_unstoredNo stay as they are, because Show_Record calls this in the
// middle of showing the number in m_code. With true, both go back to 0 and the next save draws a
// new number.
void frm_Itinerary_Header::Load_Init(bool newRecord)
{
    if (newRecord) {
        m_code->setText(codeLabel(0));
        m_unstoredNo = 0;
    }
    for (QLineEdit *box : {m_name, m_states, m_desc, m_places})
        box->clear();
    // Setting "0" may run Show_Duration, which fills the days and the duration, so those two are
    // reset after it. If the box already held "0", no signal comes and the result is still the
    // same.
    m_nights->setText("0");
    m_days->setText(codeLabel(0));
    m_duration->clear();
    m_createdByOn->clear();
    m_updateByOn->clear();
    for (QPlainTextEdit *note : std::as_const(m_notes))
        note->clear();
    if (m_active->count() > 0)
        m_active->setCurrentIndex(0);
    // The details form takes its itinerary number from this form's code label, so both buttons
    // wait until a stored itinerary is shown.
    m_toolbar->setEnabled(5, false, why_off::kSaveFirst);
    m_toolbar->setEnabled(6, false, why_off::kSaveFirst);
    Load_EmptyGrid1();
}

void frm_Itinerary_Header::Show_Duration()
{
    if (m_nights->text().trimmed().isEmpty()) {
        m_nights->setText("0");  // runs this rule again with "0"
        return;
    }
    const auto duration = durationOfNights(m_nights->text());
    // Text that gives no duration leaves the days and the duration at their last values.
    if (!duration)
        return;
    m_days->setText(duration->days);
    m_duration->setText(duration->duration);
}

// Returns false only when a read was cancelled, and then nothing on the form has been touched, so
// the caller can put the old code back. Every other outcome returns true, including an itinerary
// that was not found or could not be read.
bool frm_Itinerary_Header::Show_Record()
{
    const qint64 code = codeFromLabel(m_code->text());
    const ReadResult<StoredItinerary> stored = whileBusy([&] { return Read_Itinerary(m_context.db, code); });
    // Its day lines are read with it, before anything shown is cleared.
    ReadResult<QList<ItineraryLineRow>> lines = ReadResult<QList<ItineraryLineRow>>::notFound();
    if (stored.isFound())
        lines = whileBusy([&] { return Itinerary_Lines(m_context.db, code); });
    if (stored.outcome().cancelled() || lines.outcome().cancelled())
        return false;
    Load_Init(false);
    // When the itinerary cannot be kept, the callback offers a full reset to a new entry, so the
    // form need not go on holding a number with nothing behind it.
    if (!keepRecalled(*m_context.messages, this, stored, [this] { Load_Init(true); }))
        return true;
    showValue(m_name, stored->name);
    showValue(m_states, stored->states);
    showValue(m_desc, stored->description);
    showValue(m_places, stored->places);
    // This runs Show_Duration, which computes the days and the duration; the stored texts must
    // therefore be written after it, or they would be overwritten.
    showValue(m_nights, stored->nights);
    // The stored texts, even where they disagree with the nights.
    m_days->setText(" " + trimmedText(stored->days));
    m_duration->setText(" " + trimmedText(stored->duration));
    // A text matching neither "Y" nor "N" gives -1, and the box keeps the first entry that
    // Load_Init selected.
    const int active = m_active->findText(trimmedText(stored->active));
    if (active >= 0)
        m_active->setCurrentIndex(active);
    m_createdByOn->setText(byOnText(stored->createdBy, stored->createdOn));
    m_updateByOn->setText(byOnText(stored->updateBy, stored->updateOn));
    m_toolbar->setEnabled(5, true);
    m_toolbar->setEnabled(6, true);
    const QList<ItineraryNoteDef> &defs = itineraryNotes();
    // Boxes are matched to their definitions by position, but the stored notes are looked up by
    // the definition's code.
    for (int i = 0; i < defs.size(); ++i)
        m_notes[i]->setPlainText(trimSpaces(stored->notes.value(defs[i].code).toString()));
    // Comes last because Load_Init(false) above has emptied the grid. If only the lines failed to
    // read, the header stays on show and the message tells why the grid is empty.
    showLines(lines);
    return true;
}

// --- save ----------------------------------------------------------------------

void frm_Itinerary_Header::focusField(const QString &objectName)
{
    // The check names a field by its object name, so the names set in buildHeader and buildTabs
    // must agree with the ones it returns.
    auto *field = findChild<QWidget *>(objectName);
    if (!field)
        return;
    // A note's box is a tab of its own: bring it to the front first.
    if (const int tab = m_tabs->indexOf(field); tab >= 0)
        m_tabs->setCurrentIndex(tab);
    field->setFocus();
}

void frm_Itinerary_Header::Save_Record()
{
    ItineraryHeader header;
    header.name = m_name->text();
    header.states = m_states->text();
    header.description = m_desc->text();
    header.places = m_places->text();
    header.nights = m_nights->text();
    header.active = m_active->currentText();
    // The notes go in by position, in tab order, without their codes.
    for (QPlainTextEdit *note : std::as_const(m_notes))
        header.notes.append(note->toPlainText());

    const FieldCheck check = Check_ItineraryHeader(header);
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        focusField(check.field);
        return;
    }
    if (!m_context.messages->confirm(this, itineraryConfirmText(header)))
        return;

    Outcome saved;
    // A shown code wins, then a number kept from a failed save, and 0 means that one must be
    // drawn. For example, a new entry starts with 0, the save draws 57 and fails: the label still
    // shows 0, m_unstoredNo holds 57, and the next save uses 57 with isNew false.
    qint64 docNo = codeFromLabel(m_code->text());
    if (docNo == 0)
        docNo = m_unstoredNo;
    const bool isNew = docNo == 0;
    {
        BusyCursor busy;
        // The number is drawn only now, after the Yes, and stays with the form
        // even when the save then fails, so that the next save stores it; it
        // is shown only once stored.
        saved = Save_ItineraryNumbered(m_context.db, docNo, header, m_context.login->User_FullName);
        // isNew was settled before the call, because by now docNo may carry the number just drawn.
        if (isNew)
            m_unstoredNo = docNo;
    }
    // A number another itinerary holds is not this form's: the next save draws afresh.
    if (isNew && saved.duplicateKey())
        m_unstoredNo = 0;
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_unstoredNo = 0;
    // Show_Record takes the number from this label, so it is set first. Reading the record back
    // brings in the created and updated texts and unlocks the details and import buttons.
    m_code->setText(codeLabel(docNo));
    m_context.messages->info(this, itinerarySavedText(docNo, header));
    Show_Record();
}

// --- the forms it opens ------------------------------------------------------------

void frm_Itinerary_Header::receiveItineraryCode(const QString &code)
{
    // A cancelled read puts the shown itinerary's code back over it.
    const QString shownCode = m_code->text();
    const qint64 unstoredNo = m_unstoredNo;
    // A number kept for an unsaved entry does not belong to the itinerary coming in, so it is set
    // aside for the read.
    m_unstoredNo = 0;
    m_code->setText(" " + code.trimmed());
    if (Show_Record())
        return;
    // Show_Record has cleared nothing when it returns false, so restoring the code and the kept
    // number brings back the whole former state, including an entry still being typed.
    m_code->setText(shownCode);
    m_unstoredNo = unstoredNo;
}

// Gives the label's text as shown, leading blank included; the details form trims it before use.
QString frm_Itinerary_Header::itineraryCodeCaption() const { return m_code->text(); }
QString frm_Itinerary_Header::itineraryName() const { return m_name->text(); }
QString frm_Itinerary_Header::durationCaption() const { return m_duration->text(); }

void frm_Itinerary_Header::openSearch()
{
    // The pick comes back through the callback, which goes through receiveItineraryCode so that a
    // cancelled read can be undone.
    frm_SearchItinerary::open(m_context, this, kSearchCaller,
                              [this](const QString &code) { receiveItineraryCode(code); });
}

// The details form gets this form as its header, to read the code from and to refresh the day
// grid, while the enclosing window serves as its parent.
void frm_Itinerary_Header::openDetails() { showModalDialog(new frm_Itinerary_Details(m_context, this, window())); }

void frm_Itinerary_Header::openImport() { showModalDialog(new frm_Itinerary_Import(m_context, this, window())); }
