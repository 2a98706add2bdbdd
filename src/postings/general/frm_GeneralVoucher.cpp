/*
 * Runs one general voucher from entry to its locked display, for the expense and the income twin
 * alike. The combo boxes drive look-ups whose results are kept in members, and gather() joins
 * these with the typed text into one entry, which is checked, confirmed and saved. After a save
 * the stored voucher is read back by its number, and its status decides which fields and buttons
 * stay open. The status locks and the cash rule act on the same instrument fields, so both end in
 * applyFieldStates(). Load_Init() only resets values; its callers must then run Chk_DocStat(),
 * Chk_PayMode() and Show_PayModeID().
 */
#include "postings/general/frm_GeneralVoucher.h"
#include "app/empty_list.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/masked_date_box.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/why_off.h"
#include "leads/lead_form_parts.h"
#include "postings/general/general_voucher_party.h"
#include "postings/general/general_voucher_read.h"
#include "postings/general/general_voucher_save.h"
#include "postings/general/general_voucher_status.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "postings/voucher_parts/posting_lookups.h"
#include "postings/voucher_parts/posting_masters.h"
#include "postings/voucher_parts/posting_text.h"
#include "registration/frm_Search_Party.h"
#include "reports/print_general_voucher.h"
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolBar>

namespace {

// Toolbar positions count from 1. Search and print follow the buttons of recordButtons(3) as 4 and
// 5, so a button put before them shifts these numbers.
constexpr int kSaveButton = 3;
constexpr int kSearchButton = 4;
constexpr int kPrintButton = 5;

} // namespace

frm_GeneralVoucher::frm_GeneralVoucher(AppContext &context, VoucherTwin twin, QWidget *parent)
    : QWidget(parent), m_context(context), m_traits(voucherTwin(twin))
{
    setObjectName(m_traits.formName);
    setWindowTitle(m_traits.caption);
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{{"Search Record { F4 }"},
                                                                              {"Print { F5 }", "", QKeySequence(Qt::Key_F5)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_GeneralVoucher::newVoucher);
    connect(m_toolbar->action(kSaveButton), &QAction::triggered, this, &frm_GeneralVoucher::Save_Record);
    connect(m_toolbar->action(kPrintButton), &QAction::triggered, this, &frm_GeneralVoucher::print);
    // Switched off in the design and nothing switches it on.
    m_toolbar->hideUnused(kSearchButton);

    // The lists are still empty here and are connected before they are filled, so filling them
    // already runs the look-ups of account, bank and mode.
    m_f = buildVoucherFields(this, m_traits, m_toolbar->bar());
    installEnterMovesOn(this);
    m_f.partyCode->installEventFilter(this);
    connect(m_f.srcParty, &QPushButton::clicked, this, &frm_GeneralVoucher::searchParty);
    connect(m_f.accCode, &QComboBox::currentIndexChanged, this, &frm_GeneralVoucher::Show_AccCode);
    connect(m_f.ownBank, &QComboBox::currentIndexChanged, this, &frm_GeneralVoucher::Show_BankID);
    connect(m_f.instrBank, &QComboBox::currentIndexChanged, this, &frm_GeneralVoucher::Show_InstrBankID);
    connect(m_f.payMode, &QComboBox::currentIndexChanged, this, [this] {
        Chk_PayMode();
        Show_PayModeID();
    });

    // Cleared here because Load_Init() leaves the party alone for a twin that keeps it on a new
    // voucher.
    m_f.partyName->clear();
    m_f.partyType->clear();
    // The first read that fails is told; the reads after it would fail alike.
    bool read = Load_BankDetails() && Load_Paymode();
    // Runs even after a failed read, so that the form opens with defaults; only the further reads
    // are skipped.
    Load_Init(true);
    read = read && Load_AccCode();
    Chk_DocStat();
    Chk_PayMode();
    Show_PayModeID();
    if (read)
        m_balanceCodes.read(m_context, this);

    adjustSize();
    // Opened modally over the main window: a window of its own, centred on it.
    if (parent) {
        // With a parent the widget would otherwise be embedded in it. The size is settled by
        // adjustSize() first, as centring depends on it.
        setWindowFlag(Qt::Dialog, true);
        Centre_Form(this, parent->window());
    }
    m_f.partyCode->setFocus();
}

// The toolbar goes while the form's members and child widgets still exist; QWidget destroys the
// children only after this body.
frm_GeneralVoucher::~frm_GeneralVoucher() { delete m_toolbar; }

// Enter in the party code box looks the party up. The event is passed on and not swallowed, so
// Enter keeps its other effects.
bool frm_GeneralVoucher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_f.partyCode && isEnterKey(event))
        Show_PartyName();
    return QWidget::eventFilter(watched, event);
}

void frm_GeneralVoucher::showFailedRead(const QString &error)
{
    m_context.messages->info(this, error);
}

// Read from the label, so the label is the form's only record of the status; an empty label is a
// voucher not yet saved.
QString frm_GeneralVoucher::status() const { return m_f.docStatus->text().trimmed(); }

// Resets the fields to those of a fresh voucher. The status label is emptied, but the locks of the
// earlier status stay until Chk_DocStat() runs.
void frm_GeneralVoucher::Load_Init(bool newVoucher)
{
    if (newVoucher) {
        // Without this the next save would go under the number of the voucher shown before.
        m_number = 0;
        m_f.docNo->setText(Posting_Shown(0));
    }
    m_f.docCode->setText(Posting_Shown(m_traits.code));
    m_f.docDate->setDate(QDate::currentDate());
    if (!m_traits.newKeepsParty) {
        m_f.partyCode->clear();
        m_f.partyName->clear();
        m_f.partyType->clear();
        m_f.balance->setText(Posting_Shown("0.00"));
    }
    if (m_f.accCode->count() > 0)
        m_f.accCode->setCurrentIndex(0);
    if (m_f.ownBank->count() > 0)
        m_f.ownBank->setCurrentIndex(0);
    choosePayMode();
    m_f.instrNo->clear();
    m_f.instrDate->clearDate();
    if (m_f.instrBank->count() > 0)
        m_f.instrBank->setCurrentIndex(0);
    m_f.amount->setText("0.00");
    // After the amount, whose change wrote the words of 0.
    m_f.words->clear();
    m_f.remarks->clear();
    if (m_f.collectedBy)
        m_f.collectedBy->clear();
    m_f.createdBy->clear();
    m_f.updatedBy->clear();
    m_f.docStatus->clear();
    showNotice(false);
}

// Picks CASH. When the list has no such mode, a twin with cashOrNothing is left with no selection
// and an empty mode text, while the other keeps what was selected.
void frm_GeneralVoucher::choosePayMode()
{
    if (!Posting_Choose(m_f.payMode, "CASH") && m_traits.cashOrNothing)
        m_f.payMode->setCurrentIndex(-1);
}

// The mode steps are called outright because a combo box signals only a change: if CASH was
// already selected, choosing it again runs neither of them.
void frm_GeneralVoucher::newVoucher()
{
    Load_Init(true);
    Chk_DocStat();
    Chk_PayMode();
    Show_PayModeID();
}

bool frm_GeneralVoucher::Load_AccCode()
{
    ReadResult<QStringList> heads = ReadResult<QStringList>::notFound();
    {
        // The busy cursor ends with this block, before a failed read is told in a message box. The
        // other reads of the form are bracketed in the same way.
        BusyCursor busy;
        heads = Posting_AccountHeads(m_context.db, m_traits.code);
    }
    Posting_FillList(m_f.accCode, Posting_ListEntries(m_context, this, heads));
    // After a failed read the list is empty for another reason than missing heads, so no hint on
    // where to fill it is attached.
    sayWhereFilled(m_f.accCode, heads.isFailed() ? WhereFilled() : accountHeadsWhere(m_traits.code));
    return !heads.isFailed();
}

// One read fills both bank lists. The instrument list takes every bank, the own list leaves out
// the entry that means no bank. A bank with id 0 named "X" stays in the own list under
// SkipDotName, but is dropped under the other rule. A failed read empties both lists.
bool frm_GeneralVoucher::Load_BankDetails()
{
    const std::optional<QList<PostingBank>> banks = Posting_ListBanks(m_context, this);
    QStringList own, instrument;
    for (const PostingBank &bank : banks.value_or(QList<PostingBank>())) {
        instrument << bank.name;
        const bool noBank = m_traits.ownBankRule == OwnBankRule::SkipDotName ? bank.name == "." : bank.id <= 0;
        if (!noBank)
            own << bank.name;
    }
    Posting_FillList(m_f.ownBank, own);
    Posting_FillList(m_f.instrBank, instrument);
    return banks.has_value();
}

bool frm_GeneralVoucher::Load_Paymode()
{
    ReadResult<QStringList> modes = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        modes = Posting_PayModes(m_context.db);
    }
    Posting_FillList(m_f.payMode, Posting_ListEntries(m_context, this, modes));
    // Refilling the list may have selected another entry, so the rule is applied again.
    if (m_traits.cashOrNothing)
        choosePayMode();
    return !modes.isFailed();
}

// The description is kept in a member as well as shown, since gather() passes on the member and
// not the label's text. The bank and mode ids are held likewise.
void frm_GeneralVoucher::Show_AccCode()
{
    m_accountDesc = Posting_ShowAccountDesc(m_context, this, m_traits.code, m_f.accCode, m_f.accDesc);
}

void frm_GeneralVoucher::Show_BankID()
{
    m_ownBankId = Posting_ShowBankId(m_context, this, m_f.ownBank, m_f.ownBankId);
}

void frm_GeneralVoucher::Show_InstrBankID()
{
    m_instrBankId = Posting_ShowBankId(m_context, this, m_f.instrBank, m_f.instrBankId);
}

void frm_GeneralVoucher::Show_PayModeID()
{
    m_modeId = Posting_ShowModeId(m_context, this, m_f.payMode, m_f.payModeId);
}

// Cash has no instrument, so switching to CASH wipes the number and date and returns the bank to
// the first entry. Switching away from CASH reopens the fields but does not bring their values
// back.
void frm_GeneralVoucher::Chk_PayMode()
{
    m_cash = m_f.payMode->currentText().trimmed() == "CASH";
    if (m_cash) {
        m_f.instrNo->clear();
        m_f.instrDate->clearDate();
        if (m_f.instrBank->count() > 0)
            m_f.instrBank->setCurrentIndex(0);
    }
    applyFieldStates();
}

// Turns the status label into locks, so the label must be set before the call. A status the twin
// has no rule for changes nothing.
void frm_GeneralVoucher::Chk_DocStat()
{
    const VoucherLocks locks = Voucher_StatusLocks(m_traits, status());
    if (!locks.applies)
        return;
    // Stored and not just applied, because a later change of payment mode has to work out the
    // field states again.
    m_fieldsOpen = locks.fieldsOpen;
    // An unset lock leaves the party box, and below it the search button, as they are.
    if (locks.partyOpen)
        Posting_SetOpen(m_f.partyCode, *locks.partyOpen);
    const QString whyOff = why_off::byStatus(status());
    if (locks.searchOpen)
        setButtonEnabled(m_f.srcParty, *locks.searchOpen, whyOff);
    m_toolbar->setEnabled(kSaveButton, locks.saveOn, whyOff);
    m_toolbar->setEnabled(kPrintButton, locks.printOn, whyOff);
    applyFieldStates();
    Posting_KeepKeys(this);
}

// The status opens or locks the fields; in cash mode the instrument's number
// and bank stay read-only and its date disabled whatever the status opened.
void frm_GeneralVoucher::applyFieldStates()
{
    for (QWidget *field : m_f.lockedWithStatus())
        Posting_SetOpen(field, m_fieldsOpen);
    // Skipped for a locked voucher: with a mode other than CASH these calls would open the
    // instrument fields again.
    if (m_fieldsOpen) {
        Posting_SetReadOnly(m_f.instrNo, m_cash);
        Posting_SetOpen(m_f.instrDate, !m_cash);
        Posting_SetReadOnly(m_f.instrBank, m_cash);
    }
}

// The old name and type go first, so that a code naming no party, or a failed read, does not leave
// the previous party's name beside it. A party that is found also gets its balance counted.
void frm_GeneralVoucher::Show_PartyName()
{
    m_f.partyName->clear();
    m_f.partyType->clear();
    ReadResult<VoucherParty> party = ReadResult<VoucherParty>::notFound();
    {
        BusyCursor busy;
        party = Voucher_ShownParty(m_context.db, m_f.partyCode->text());
    }
    if (party.isFailed())
        showFailedRead(party.error());
    if (!party.isFound())
        return;
    m_f.partyName->setText(Posting_Shown(party->name));
    m_f.partyType->setText(Posting_Shown(party->type));
    Show_Balance();
}

void frm_GeneralVoucher::Show_Balance()
{
    // Stays at 0.00 when the codes or the balance cannot be read, so no other party's balance is
    // left standing.
    m_f.balance->setText(Posting_Shown("0.00"));
    // Asked for here too, since the constructor skips this read once an earlier one has failed.
    if (!m_balanceCodes.read(m_context, this))
        return;
    ReadResult<Money> balance = ReadResult<Money>::notFound();
    {
        BusyCursor busy;
        balance = Voucher_Balance(m_context.db, m_balanceCodes.codes(), m_f.partyCode->text());
    }
    if (balance.isFailed())
        showFailedRead(balance.error());
    if (balance.isFound())
        m_f.balance->setText(Posting_Shown(balance->amountText()));
}

// Fills the form from the stored rows of m_number. When nothing is found or the read fails, the
// fields are left untouched and the caller has to lock the form.
bool frm_GeneralVoucher::Show_Record()
{
    ReadResult<StoredVoucher> read = ReadResult<StoredVoucher>::notFound();
    {
        BusyCursor busy;
        read = Voucher_Read(m_context.db, m_traits, m_number);
    }
    if (read.isFailed())
        showFailedRead(read.error());
    if (!read.isFound())
        return false;
    const StoredVoucher &v = read.value();
    m_f.docNo->setText(Posting_Shown(v.number));
    m_f.docDate->setDate(v.docDate);
    Posting_Choose(m_f.accCode, v.accountCode);
    Posting_Choose(m_f.ownBank, v.bankName);
    m_f.partyCode->setText(v.partyCode);
    // The mode comes before the instrument fields: choosing CASH runs Chk_PayMode(), which would
    // wipe an instrument number or bank set earlier.
    Posting_Choose(m_f.payMode, v.modeName);
    Posting_Choose(m_f.instrBank, v.instrumentBankName);
    if (v.instrumentDate.isValid())
        m_f.instrDate->setDate(v.instrumentDate);
    m_f.instrNo->setText(v.instrumentNo);
    m_f.words->setText(Posting_Shown(v.words));
    m_f.amount->setText(v.amount);
    m_f.remarks->setText(v.remarks);
    if (m_f.collectedBy)
        m_f.collectedBy->setText(v.collectedBy);
    m_f.docStatus->setText(Posting_Shown(v.status));
    m_f.createdBy->setText(Posting_Shown(v.created));
    m_f.updatedBy->setText(Posting_Shown(v.updated));
    // Setting the code's text does not look the party up, as only Enter does, hence the call.
    Show_PartyName();
    Chk_DocStat();
    // Show_PartyName() counts the balance only for a party it finds; twins with this trait count
    // it in either case.
    if (m_traits.reshowCountsBalance)
        Show_Balance();
    return true;
}

// Names come from the lists and ids from the last look-ups, which belong together because each
// change of a list runs its look-up. The amount and the instrument date go as typed text, so that
// the check sees incomplete input too.
VoucherEntry frm_GeneralVoucher::gather() const
{
    VoucherEntry entry;
    entry.number = m_number;
    entry.docDate = m_f.docDate->date();
    entry.partyCode = m_f.partyCode->text();
    entry.accountCode = m_f.accCode->currentText();
    entry.accountDesc = m_accountDesc;
    entry.bankName = m_f.ownBank->currentText();
    entry.bankId = m_ownBankId;
    entry.modeName = m_f.payMode->currentText();
    entry.modeId = m_modeId;
    entry.instrumentNo = m_f.instrNo->text();
    entry.instrumentDate = m_f.instrDate->maskText();
    entry.instrumentBankName = m_f.instrBank->currentText();
    entry.instrumentBankId = m_instrBankId;
    entry.amountText = m_f.amount->text();
    entry.remarks = m_f.remarks->text();
    if (m_f.collectedBy)
        entry.collectedBy = m_f.collectedBy->text();
    return entry;
}

void frm_GeneralVoucher::Save_Record()
{
    // The button may be off (a saved voucher) or the save already running
    // while the notice paints.
    if (m_saving || !m_toolbar->action(kSaveButton)->isEnabled())
        return;
    // Put back on every way out, including a refusal or a declined question, so the next save is
    // not blocked.
    const QScopedValueRollback<bool> saving(m_saving, true);
    // Gathered once: the same values are checked, confirmed and saved.
    VoucherEntry entry = gather();
    CheckedVoucher checked;
    {
        BusyCursor busy;
        checked = Voucher_Check(m_context.db, m_traits, entry);
    }
    // The check names the refused field by its object name. For the account list the message also
    // says where that list is filled.
    if (!checked.check.ok()) {
        m_context.messages->info(this, checked.check.field == m_f.accCode->objectName()
                                           ? withWhereFilled(checked.check.message, m_f.accCode)
                                           : checked.check.message);
        // Among the fields only: a search opened from here has boxes of the same names.
        focusNamed(m_f.docCode->parentWidget(), checked.check.field);
        return;
    }
    if (!m_context.messages->confirm(this, Voucher_Confirmation(entry)))
        return;

    Outcome saved;
    {
        BusyCursor busy;
        showNotice(true);
        saved = Voucher_Save(m_context.db, m_traits, entry, checked, m_context.login->User_FullName);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    m_number = entry.number;
    // If number 57 was drawn and the save failed, the form still shows 0 but m_number is 57, and
    // the next gather() hands 57 over again.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        showNotice(false);
        return;
    }
    m_f.docNo->setText(Posting_Shown(m_number));
    showNotice(false);
    m_context.messages->info(this, Voucher_SuccessText(entry));
    // The voucher is written: it is locked even when its masters no longer
    // let it be shown again, so that no second save can follow.
    if (!Show_Record()) {
        m_f.docStatus->setText(Posting_Shown("APPRV"));
        Chk_DocStat();
    }
}

// Does nothing for a twin built without the notice.
void frm_GeneralVoucher::showNotice(bool shown)
{
    if (!m_f.notice)
        return;
    if (!shown) {
        m_f.noticeText->clear();
        m_f.notice->hide();
        return;
    }
    m_f.noticeText->setText("SAVING RECORD " + m_traits.code + " PLEASE WAIT .....");
    // No layout manages the notice, so it is placed at each showing: 8 pixels inside the form and
    // below the toolbar. A toolbar 30 high puts its top at 38.
    m_f.notice->setGeometry(rect().adjusted(8, m_toolbar->bar()->height() + 8, -8, -8));
    m_f.notice->raise();
    m_f.notice->show();
    // Lets the notice paint before the database work; keys and clicks wait.
    for (int i = 0; i < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frm_GeneralVoucher::searchParty()
{
    // The search may answer after this form is gone; the guarded pointer is then null and the
    // choice is dropped.
    QPointer<frm_GeneralVoucher> form(this);
    frm_Search_Party::open(m_context, this, m_traits.partyCaller, [form](const QString &code) {
        if (!form)
            return;
        form->m_f.partyCode->setText(code.trimmed());
        form->Show_PartyName();
    });
}

void frm_GeneralVoucher::print()
{
    if (!m_toolbar->action(kPrintButton)->isEnabled())
        return;
    // Paints the form at once, before the print work holds up the event loop.
    repaint();
    printGeneralVoucher(m_context, m_traits.twin == VoucherTwin::Expense ? VoucherPrint::Expense : VoucherPrint::Income,
                        m_number, this);
}
