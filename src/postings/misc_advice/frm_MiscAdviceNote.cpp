/*
 * Runs the dialog in which a misc advice note is entered, saved once and then shown locked.
 * MiscNoteSetup supplies the document code, captions and form name, so one class serves several
 * kinds of note. Saving goes from check to confirmation to write, then reads the note back into
 * the controls. Two pieces of state steer the form: m_number, the note's number, and the status
 * label, whose text decides in Chk_DocStatus whether the fields are open.
 */
#include "postings/misc_advice/frm_MiscAdviceNote.h"
#include "app/captioned_cell.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/recalled_record.h"
#include "app/why_off.h"
#include "db/ledger.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCodeLength = 10;
constexpr int kAmountLength = 17;  // "-9999999999999.99"

} // namespace

frm_MiscAdviceNote::frm_MiscAdviceNote(AppContext &context, const MiscNoteSetup &setup, QWidget *parent)
    : QDialog(parent), m_context(context), m_setup(setup)
{
    setObjectName(setup.formName);
    setWindowTitle(setup.caption);
    // The controls must exist before Load_Init, which writes to nearly all of them.
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init(true);
}

// The toolbar goes first, while the dialog's child widgets still exist; the QDialog base removes
// those afterwards.
frm_MiscAdviceNote::~frm_MiscAdviceNote() { delete m_toolbar; }

void frm_MiscAdviceNote::buildControls()
{
    m_toolbar = Posting_NoteToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); });
    QGroupBox *frame = Posting_NoteFrame(this);
    auto *grid = new QGridLayout(frame);
    m_head = makePartyNoteHead(frame, kCodeLength);
    m_partyType = makeValueLabel(frame, "lbl_PartyType");
    m_desc = makeEntryBox(frame, "txt_Desc", kNoteDescriptionLength);
    installKeyFilter(m_desc, KeyFilterKind::UpperCase);
    m_amount = makeEntryBox(frame, "txt_Amount", kAmountLength);
    installKeyFilter(m_amount, KeyFilterKind::DigitsMinus);
    m_words = makeValueLabel(frame, "lbl_AmtInWords");
    m_status = makeValueLabel(frame, "lbl_Status");
    m_createdByOn = makeValueLabel(frame, "lbl_CreatedByOn");

    // addPartyNoteHead returns the next free grid row, and each call of line below takes one row
    // and moves on.
    int row = addPartyNoteHead(grid, m_head);
    auto line = [&](const QString &caption, const QList<QWidget *> &widgets) {
        addCaptionedCell(grid, row++, 0, caption, widgets);
    };
    line("PARTY TYPE", {m_partyType});
    line("D&ESCRIPTION", {m_desc});
    line(m_setup.amountCaption(), {m_amount});
    line("AMNT IN WORDS", {m_words});
    line("DOC STATUS", {m_status});
    line("CREATED BY - ON", {m_createdByOn});

    // Tab runs through the boxes typed for every note first; the date, which starts as today, and
    // the search button come last.
    QWidget *order[] = {m_head.partyCode, m_desc, m_amount, m_head.docDate, m_head.srcParty};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(640, 420);

    // From here on a change of the amount rewrites the words label, even when code sets the
    // amount. Load_Init and Show_Record therefore set the words after the amount.
    watchAmountBox(m_amount, m_words, " Rupees /-");
    onEnter(m_head.partyCode, [this] { Show_PartyName(); });
    connect(m_head.srcParty, &QPushButton::clicked, this, &frm_MiscAdviceNote::searchParty);
    installEnterMovesOn(this);
}

// With newNote the number returns to 0 and the form stands for a fresh note. Without it m_number
// is kept, as Show_Record needs when it empties the fields before filling them with that same
// note. Either way the status is cleared, so the closing Chk_DocStatus opens the fields.
void frm_MiscAdviceNote::Load_Init(bool newNote)
{
    if (newNote) {
        m_number = 0;
        m_head.docNo->setText(" 0");
    }
    showValue(m_head.docCode, m_setup.docCode);
    m_head.docDate->setDate(QDate::currentDate());
    m_head.partyCode->clear();
    m_head.partyName->clear();
    m_partyType->clear();
    m_desc->clear();
    m_amount->setText("0.00");
    // The words last: the change of the amount has just filled them.
    m_words->clear();
    m_status->clear();
    m_createdByOn->clear();
    Chk_DocStatus();
}

void frm_MiscAdviceNote::showParty(const NoteParty &party)
{
    showValue(m_head.partyName, party.name);
    showValue(m_partyType, party.type);
}

void frm_MiscAdviceNote::Show_PartyName()
{
    const ReadResult<NoteParty> party =
        whileBusy([&] { return MiscNote_Party(m_context.db, m_head.partyCode->text()); });
    // A read that cannot be shown leaves the present name and type alone; a code that names no
    // party clears them.
    if (!readToShow(*m_context.messages, this, party))
        return;
    m_head.partyName->clear();
    m_partyType->clear();
    if (party.isFound())
        showParty(*party);
}

// Any status text at all means the note is stored and locks the form, whichever status it is. Call
// this after each change of the status label, since nothing else brings the fields and buttons
// into line with it.
void frm_MiscAdviceNote::Chk_DocStatus()
{
    const bool saved = !labelValue(m_status).isEmpty();
    m_head.docDate->setEnabled(!saved);
    for (QWidget *field : {static_cast<QWidget *>(m_head.partyCode), static_cast<QWidget *>(m_desc),
                           static_cast<QWidget *>(m_amount), static_cast<QWidget *>(m_head.docDate)})
        setLockedLook(field, saved);
    const QString whyOff = why_off::byStatus(labelValue(m_status));
    setButtonEnabled(m_head.srcParty, !saved, whyOff);
    m_toolbar->setEnabled(3, !saved, whyOff);
}

void frm_MiscAdviceNote::Save_Record()
{
    // Action 3 is the save button that Chk_DocStatus switches off, so a locked note is turned away
    // here however the call came about.
    if (!m_toolbar->action(3)->isEnabled())
        return;
    // The values are taken once, so the check and the write work on the same entry.
    const MiscNoteEntry entry{m_head.docDate->date(), m_head.partyCode->text(), m_desc->text(), m_amount->text()};
    MiscNoteCheck check;
    {
        // The inner block ends the busy cursor before a refusal or the question appears.
        BusyCursor busy;
        check = MiscNote_Check(m_context.db, m_setup, entry);
    }
    // The name shown is always that of the code now typed.
    if (check.partyRead)
        showParty(check.party);
    if (!check.ok()) {
        Posting_Refuse(*m_context.messages, this, check.message, check.field);
        return;
    }
    if (!m_context.messages->confirm(this, MiscNote_Confirmation(m_setup, check)))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        // m_number is 0 for a first attempt; after a failed save it may already hold the number
        // drawn, and the next attempt passes it in again.
        saved = MiscNote_Save(m_context.db, m_setup, entry, check, m_context.login->User_FullName, m_number);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    showValue(m_head.docNo, QString::number(m_number));
    // The note is written: locked even when its read is cancelled, so that no
    // second save writes the same note again.
    if (!Show_Record()) {
        showValue(m_status, ledger::kApproved);
        Chk_DocStatus();
    }
}

// Returns false when the read could not be shown; the fields are then untouched and Save_Record
// does the locking itself. True covers a note that was not found too, which leaves the form
// emptied.
bool frm_MiscAdviceNote::Show_Record()
{
    const ReadResult<StoredMiscNote> note =
        whileBusy([&] { return MiscNote_Read(m_context.db, m_setup.docCode, m_number); });
    if (!readToShow(*m_context.messages, this, note))
        return false;
    // Emptied only after the read has succeeded, so a failed read does not wipe the entry off the
    // screen.
    Load_Init(false);
    if (!note.isFound())
        return true;
    showValue(m_head.docCode, note->docCode);
    m_head.docDate->setDate(note->docDate);
    m_head.partyCode->setText(note->partyCode);
    showValue(m_head.partyName, note->partyName);
    showValue(m_partyType, note->partyType);
    m_desc->setText(note->description);
    m_amount->setText(note->amount.amountText());
    // Setting the amount has just filled the label with freshly made words; the stored ones
    // replace them.
    showValue(m_words, note->words);
    showValue(m_status, note->status);
    showValue(m_createdByOn, note->createdByOn);
    // Load_Init opened the fields while the status was blank; this second pass locks them by the
    // status just shown.
    Chk_DocStatus();
    return true;
}

void frm_MiscAdviceNote::searchParty()
{
    // Show_PartyName is handed along so that a code picked in the search gets the same look-up as
    // one typed and entered.
    Posting_SearchParty(m_context, this, m_setup.partyCaller, m_head.partyCode, [this] { Show_PartyName(); });
}
