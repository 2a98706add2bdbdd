/*
 * Runs the entry form for one adjustment of a party's balance on a booking. Typed codes are looked
 * up to show the party name and the booking's balance. Save_Record gathers the boxes into one
 * entry, takes it through the check, a question and the save, and ends in Show_Record, which reads
 * the stored row back. The status label decides whether the form is open or locked, so
 * Chk_DocStatus has to run after that label changes. m_number survives a failed save for the next
 * try and returns to 0 through Load_Init(true).
 */
#include "postings/fund_adjustment/frm_FAAN01.h"
#include "app/captioned_cell.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/why_off.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/fund_adjustment/fund_adjustment.h"
#include "postings/fund_adjustment/fund_adjustment_kind.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "postings/voucher_parts/posting_text.h"
#include "registration/frm_Search_Party.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number by which the toolbar knows the save button: Chk_DocStatus switches it and Save_Record
// tests it.
constexpr int kSaveButton = 3;
constexpr int kPartyCaller = 9;
constexpr int kCodeLength = 18;
// One sign, thirteen digits, the point and two decimals make 17.
constexpr int kAmountLength = 17;  // "-9999999999999.99"

QString trimmedText(const QLabel *label) { return label->text().trimmed(); }

} // namespace

frm_FAAN01::frm_FAAN01(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_FAAN01");
    setWindowTitle("FUND ADJ ADV NOTE - PARTY ( FAAN01 )");
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    m_type->addItems(FundAdjustment_Types());
    // Load_Init does not touch the type, so the first one is chosen here and New keeps whatever
    // was chosen last.
    m_type->setCurrentIndex(0);
    // The result is not tested here because Show_CBPTBalance and Save_Record read the list again
    // and stop if that does not succeed.
    m_codes.read(m_context, this);
    Load_Init(true);
}

// The form deletes the toolbar object itself. This runs before QWidget's destructor deletes the
// child widgets, so they still exist at this point.
frm_FAAN01::~frm_FAAN01() { delete m_toolbar; }

void frm_FAAN01::buildControls()
{
    m_toolbar = Posting_NoteToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); });
    QGroupBox *frame = Posting_NoteFrame(this);
    auto *grid = new QGridLayout(frame);
    m_head = makePartyNoteHead(frame, kCodeLength);
    m_bookingNo = Posting_MakeBox(frame, "txt_CBPTNo", kCodeLength);
    installKeyFilter(m_bookingNo, KeyFilterKind::DigitsMinus);
    m_bookingDate = Posting_MakeLabel(frame, "lbl_CBPTDate");
    m_balance = Posting_MakeLabel(frame, "lbl_CBPTBalance");
    m_type = Posting_MakeList(frame, "Cmb_FAANType");
    m_amount = Posting_MakeBox(frame, "txt_Amount", kAmountLength);
    installKeyFilter(m_amount, KeyFilterKind::DigitsMinus);
    m_words = Posting_MakeLabel(frame, "lbl_InWords");
    m_words->setWordWrap(true);
    m_words->setMinimumHeight(40);
    m_remarks = Posting_MakeBox(frame, "txt_Remarks");
    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    m_status = Posting_MakeLabel(frame, "lbl_Status");
    m_createdByOn = Posting_MakeLabel(frame, "lbl_CreatedByOn");

    int row = addPartyNoteHead(grid, m_head);
    // Captures row by reference, starting below the rows that the note head took.
    auto line = [&](const QString &caption, const QList<QWidget *> &widgets) {
        addCaptionedCell(grid, row++, 0, caption, widgets);
    };
    line("CBPT &NO", {m_bookingNo});
    line("CBPT DATE", {m_bookingDate});
    line("CBPT BALANCE", {m_balance});
    line("FAAN TYPE", {m_type});
    line("AD&J AMOUNT", {m_amount});
    line("AMT IN WORDS", {m_words});
    line("REMAR&KS", {m_remarks});
    line("STATUS", {m_status});
    line("CREATED BY-ON", {m_createdByOn});

    // Tab visits the boxes to be typed first, and the date and the search button last. Each call
    // links one widget to the one before it, so the calls must follow this order.
    QWidget *order[] = {m_head.partyCode, m_bookingNo, m_type, m_amount, m_remarks, m_head.docDate, m_head.srcParty};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(640, 520);

    // From here a change of the amount refills m_words, which is why Load_Init and Show_Record set
    // the words after the amount.
    Posting_WatchAmount(m_amount, m_words);
    onEnter(m_head.partyCode, [this] { Show_PartyName(); });
    onEnter(m_bookingNo, [this] { Show_CBPTBalance(); });
    connect(m_head.srcParty, &QPushButton::clicked, this, &frm_FAAN01::searchParty);
    installEnterMovesOn(this);
}

// With false, the number and its label stay, which Show_Record needs to read the row just saved.
// Either way the status is emptied before Chk_DocStatus runs, so the form comes out open.
void frm_FAAN01::Load_Init(bool newAdjustment)
{
    if (newAdjustment) {
        m_number = 0;
        m_head.docNo->setText(Posting_Shown(0));
    }
    m_head.docCode->setText(Posting_Shown(kFundAdjustmentCode));
    m_head.docDate->setDate(QDate::currentDate());
    m_head.partyCode->clear();
    m_head.partyName->clear();
    m_bookingNo->clear();
    m_bookingDate->clear();
    m_balance->setText(Posting_Shown("0.00"));
    m_amount->setText("0.00");
    // After the amount, whose change has just filled them.
    m_words->clear();
    m_remarks->clear();
    m_status->clear();
    m_createdByOn->clear();
    m_head.partyCode->setFocus();
    Chk_DocStatus();
}

void frm_FAAN01::Show_PartyName()
{
    // Cleared first, so that an unknown code leaves no earlier name standing. A miss stays silent;
    // only a failed read gives a message.
    m_head.partyName->clear();
    ReadResult<QString> name = ReadResult<QString>::notFound();
    {
        // The inner block takes the busy cursor away before a message can open.
        BusyCursor busy;
        name = FundAdjustment_PartyName(m_context.db, m_head.partyCode->text());
    }
    if (name.isFailed())
        m_context.messages->info(this, name.error());
    else if (name.isFound())
        m_head.partyName->setText(Posting_Shown(*name));
}

void frm_FAAN01::showBooking(const QDate &date, const QString &balanceText)
{
    // An invalid date, passed as {}, gives an empty label; together with "0.00" that is how the
    // form shows no booking.
    m_bookingDate->setText(date.isValid() ? Posting_Shown(Posting_ShortDate(date)) : QString());
    m_balance->setText(Posting_Shown(balanceText));
}

void frm_FAAN01::Show_CBPTBalance()
{
    // Set before anything is read, so each early return and each miss leaves the form showing no
    // booking.
    showBooking({}, "0.00");
    if (!m_codes.read(m_context, this))
        return;
    ReadResult<BookingOnParty> booking = ReadResult<BookingOnParty>::notFound();
    {
        BusyCursor busy;
        booking = FundAdjustment_Booking(m_context.db, m_codes.codes(), m_head.partyCode->text(), m_bookingNo->text());
    }
    if (booking.isFailed())
        m_context.messages->info(this, booking.error());
    else if (booking.isFound())
        showBooking(booking->bookingDate, booking->balance.amountText());
}

// An empty status opens the form and APPRV locks it. Any other status leaves the controls as the
// last call set them.
void frm_FAAN01::Chk_DocStatus()
{
    const QString status = trimmedText(m_status);
    if (!status.isEmpty() && status != QLatin1String("APPRV"))
        return;
    const bool open = status.isEmpty();
    Posting_SetOpen(m_head.docDate, open);
    for (QLineEdit *box : {m_head.partyCode, m_bookingNo, m_amount, m_remarks})
        Posting_SetReadOnly(box, !open);
    Posting_SetReadOnly(m_type, !open);
    const QString whyOff = why_off::byStatus(status);
    setButtonEnabled(m_head.srcParty, open, whyOff);
    m_toolbar->setEnabled(kSaveButton, open, whyOff);
    if (!open)
        Posting_KeepKeys(this);
}

void frm_FAAN01::Save_Record()
{
    // This method is public, so it tests the button's state itself: a locked form saves nothing
    // however it is called.
    if (!m_toolbar->action(kSaveButton)->isEnabled())
        return;
    // The amount as it is written when the box is left.
    m_amount->setText(Posting_LeftText(m_amount->text()));
    // Copied once, after the amount has been rewritten, so that the check, the question and the
    // save all work on the same values.
    const FundAdjustmentEntry entry{m_head.docDate->date(), m_head.partyCode->text(), m_bookingNo->text(),
                                    m_type->currentText(),  m_amount->text(),    m_remarks->text()};
    if (!m_codes.read(m_context, this))
        return;
    FundAdjustmentCheck check;
    {
        BusyCursor busy;
        check = FundAdjustment_Check(m_context.db, m_codes.codes(), entry);
    }
    // What is shown is always what the boxes name now.
    if (check.partyRead)
        m_head.partyName->setText(check.partyName.isEmpty() ? QString() : Posting_Shown(check.partyName));
    // bookingRead without a booking means it was looked for and not found, so the display is
    // emptied. If the flag is not set, the check stopped earlier and the old display stays.
    if (check.bookingRead) {
        if (check.booking)
            showBooking(check.booking->bookingDate, check.booking->balance.amountText());
        else
            showBooking({}, "0.00");
    }
    // Comes after the display is updated, so a refusal is read beside the name and balance it is
    // about.
    if (!check.ok()) {
        Posting_Refuse(*m_context.messages, this, check.message, check.field);
        return;
    }
    if (!m_context.messages->confirm(this, FundAdjustment_Confirmation(entry, check)))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        // m_number goes in by reference and may come back changed even when the save fails.
        saved = FundAdjustment_Save(m_context.db, entry, check, m_context.login->User_FullName, m_number);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    if (Posting_TellSaved(*m_context.messages, this, saved, "FUND ADJ ADVICE NOTE SUCCESSFULLY DONE ...")) {
        m_head.docNo->setText(Posting_Shown(m_number));
        Show_Record();
    }
}

void frm_FAAN01::Show_Record()
{
    // Empties and opens the form but keeps m_number; Chk_DocStatus at the end locks it again once
    // the stored status is in place.
    Load_Init(false);
    ReadResult<StoredFundAdjustment> stored = ReadResult<StoredFundAdjustment>::notFound();
    {
        BusyCursor busy;
        stored = FundAdjustment_Read(m_context.db, m_number);
    }
    if (stored.isFailed())
        m_context.messages->info(this, stored.error());
    // A miss and the failure just reported both end here, with the form left empty.
    if (!stored.isFound())
        return;
    m_head.docDate->setDate(stored->docDate);
    m_head.partyCode->setText(stored->partyCode);
    m_head.partyName->setText(Posting_Shown(stored->partyName));
    m_bookingNo->setText(stored->bookingNo);
    // findText gives -1 for a stored type that is not in the list, and the box then shows no
    // choice.
    m_type->setCurrentIndex(m_type->findText(stored->adjType));
    m_amount->setText(stored->amount.amountText());
    m_words->setText(Posting_Shown(stored->words));
    m_remarks->setText(stored->remarks);
    m_status->setText(Posting_Shown(stored->status));
    m_createdByOn->setText(Posting_Shown(stored->createdByOn));
    // Reads the party and booking boxes, so both must be filled by now. The balance shown is the
    // present one, not one stored with the note.
    Show_CBPTBalance();
    Chk_DocStatus();
}

void frm_FAAN01::searchParty()
{
    // Show_PartyName is passed along because setting the box from code does not count as pressing
    // Enter in it.
    Posting_SearchParty(m_context, this, kPartyCaller, m_head.partyCode, [this] { Show_PartyName(); });
}
