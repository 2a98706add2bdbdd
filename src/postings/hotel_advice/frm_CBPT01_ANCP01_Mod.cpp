/*
 * Fetches an approved hotel note by its number, lets it be edited and writes it back. Enter in the
 * number box runs Show_Record, which blanks the form through Load_Init and has showNumber read the
 * note into m_fields and the labels. Save_Record takes its entry from those fields, has them check
 * and confirm it, saves, and reads the note again. m_fetched ties the steps together: Load_Init
 * sets it to 0, showNumber sets it for a found note, and Save_Record does nothing while it is 0.
 */
#include "postings/hotel_advice/frm_CBPT01_ANCP01_Mod.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/why_off.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/hotel_advice/hotel_note_fields.h"
#include "postings/hotel_advice/hotel_note_kind.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_CBPT01_ANCP01_Mod::frm_CBPT01_ANCP01_Mod(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName("frm_CBPT01_ANCP01_Mod");
    setWindowTitle("MODIFY ADVICIE NOTE CREDIT POSTING  - HOTEL ( ANCP01 )");
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    // Runs while both combo boxes are still empty, so clearing the fields makes no code look-up;
    // the lists are loaded just after.
    Load_Init(true);
    // A failed read is told once: the meal plans would fail alike.
    if (m_fields->Load_RoomType())
        m_fields->Load_MealType();
    // Load_Init leaves the focus on the party code, so it is moved here last.
    m_docNo->setFocus();
}

frm_CBPT01_ANCP01_Mod::~frm_CBPT01_ANCP01_Mod() { delete m_toolbar; }

void frm_CBPT01_ANCP01_Mod::buildControls()
{
    m_toolbar = Posting_NoteToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); });
    QGroupBox *frame = Posting_NoteFrame(this);
    m_fields = new HotelNoteFields(m_context, frame, 17, 18);
    m_docCode = makeValueLabel(frame, "lbl_DocCode");
    m_docNo = makeEntryBox(frame, "txt_DocNO", 18);
    installKeyFilter(m_docNo, KeyFilterKind::DigitsMinus);
    m_inDocCode = makeValueLabel(frame, "lbl_InDocCode");
    m_inDocNo = makeValueLabel(frame, "lbl_InDocNO");
    m_docDate = makeLeadDatePicker(frame, "txt_DocDate");
    m_fields->showNoteDateIn(m_docDate);
    m_updateByOn = makeValueLabel(frame, "lbl_UpdateByOn");

    auto *grid = new QGridLayout(frame);
    auto pair = [grid](int row, int column, const QString &caption, QWidget *widget) {
        Posting_AddPair(grid, row, column, caption, widget);
    };
    pair(0, 0, "DOCUMENT CODE", m_docCode);
    pair(0, 2, "DOCUMENT CODE", m_inDocCode);
    pair(1, 0, "DOCUMENT NO", m_docNo);
    pair(1, 2, "DOCUMENT NO", m_inDocNo);
    pair(2, 0, "DOCUMENT &DATE", m_docDate);
    // layOut returns the first free row under its block, so the update line follows however many
    // rows the block takes.
    const int next = m_fields->layOut(grid, 3, "PARTY TYPE", "DAYS");
    pair(next, 0, "UPDATE BY-ON", m_updateByOn);

    QList<QWidget *> order = {m_docNo, m_docDate};
    order << m_fields->tabOrder() << m_fields->srcHotel << m_fields->srcParty;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(760, 760);

    onEnter(m_docNo, [this] { Show_Record(); });
    installEnterMovesOn(this);
}

bool frm_CBPT01_ANCP01_Mod::Load_Init(bool newNote)
{
    if (newNote)
        m_docNo->clear();
    // Saving is refused from here until a note is found. The typed number survives when newNote is
    // false, because Show_Record still has to read it.
    m_fetched = 0;
    m_bookingCode.clear();
    m_bookingNo = 0;
    showValue(m_docCode, hotel_note::kCode);
    m_inDocCode->clear();
    m_inDocNo->clear();
    const bool read = m_fields->clear();
    m_updateByOn->clear();
    m_fields->partyCode->setFocus();
    Chk_DocStatus();
    return read;
}

void frm_CBPT01_ANCP01_Mod::Chk_DocStatus()
{
    // A status other than the two below leaves the button as it was, which is off after a
    // Load_Init.
    const QString status = labelValue(m_fields->status);
    if (status.isEmpty())
        m_toolbar->setEnabled(3, false, why_off::kOnlyApprovedChanges);
    else if (status == "APPRV")
        m_toolbar->setEnabled(3, true);
}

void frm_CBPT01_ANCP01_Mod::showNumber(qint64 number)
{
    ReadResult<StoredHotelNote> note = ReadResult<StoredHotelNote>::notFound();
    {
        BusyCursor busy;
        note = HotelNote_Read(m_context.db, number, HotelNoteRead::ApprovedOnly);
    }
    if (note.isFailed())
        m_context.messages->info(this, note.error());
    // A number with no approved note gets no message; the form just stays blank.
    if (!note.isFound())
        return;
    m_fetched = note->number;
    m_bookingCode = note->bookingCode;
    m_bookingNo = note->bookingNo;
    showValue(m_inDocCode, note->bookingCode);
    showValue(m_inDocNo, note->bookingNo ? QString::number(note->bookingNo) : QString());
    m_fields->showStored(*note);
    // Must follow showStored, which puts the check-in date into this picker through showNoteDate;
    // the stored document date then replaces it.
    m_docDate->setDate(note->docDate);
    m_updateByOn->setText(note->updateByOn);
    Chk_DocStatus();
}

void frm_CBPT01_ANCP01_Mod::Show_Record()
{
    // A failed read is told once: the note's read would fail alike.
    if (!Load_Init(false))
        return;
    if (const std::optional<qint64> number = wholeNumber(m_docNo->text().trimmed()))
        showNumber(*number);
}

void frm_CBPT01_ANCP01_Mod::Save_Record()
{
    if (!m_toolbar->action(3)->isEnabled() || m_fetched == 0)
        return;
    HotelNoteEntry entry = m_fields->entry();
    // entry() leaves the number and the booking unset, so they come from the fetched note.
    entry.number = m_fetched;
    entry.bookingCode = m_bookingCode;
    entry.bookingNo = m_bookingNo;
    HotelNoteCheck check;
    if (!m_fields->checkAndConfirm(HotelNoteSave::Modification, entry, check))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = HotelNote_SaveModified(m_context.db, entry, check, m_context.login->User_FullName);
    }
    if (!Posting_TellSaved(*m_context.messages, this, saved, "ANCP01 - HOTEL MODIFICATION SUCCESSFULLY DONE ...."))
        return;
    // Copied first because Load_Init sets m_fetched to 0. With note 120 fetched and 125 typed
    // since, 120 is saved, put back in the box and read again.
    const qint64 number = m_fetched;
    m_docNo->setText(QString::number(number));
    if (Load_Init(false))
        showNumber(number);
}
