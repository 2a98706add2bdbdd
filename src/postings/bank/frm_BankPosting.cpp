/*
 * Runs the entry window for a bank debit or credit posting, with the twin's traits supplying
 * names, captions and codes. Changing the account or bank list triggers a look-up whose result is
 * kept in a member, and gather() combines those members with the typed fields into one entry.
 * Save_Record checks, confirms and saves that entry, then reloads the stored row through
 * Show_Record. The status label drives the locking: Chk_DocStat reads its text, so the label has
 * to be set before each call.
 */
#include "postings/bank/frm_BankPosting.h"
#include "app/empty_list.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/why_off.h"
#include "postings/bank/bank_status.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "postings/voucher_parts/posting_lookups.h"
#include "postings/voucher_parts/posting_text.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The toolbar's number for Save, shared by the connection, the locking in Chk_DocStat and the
// guard in Save_Record. Actions 1 and 2 are close and new posting.
constexpr int kSaveButton = 3;

} // namespace

frm_BankPosting::frm_BankPosting(AppContext &context, BankTwin twin, QWidget *parent)
    : QWidget(parent), m_context(context), m_traits(bankTwin(twin))
{
    setObjectName(m_traits.formName);
    setWindowTitle(m_traits.caption);
    // Created before buildFields(), which places the toolbar's bar in the window's layout.
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_BankPosting::newPosting);
    connect(m_toolbar->action(kSaveButton), &QAction::triggered, this, &frm_BankPosting::Save_Record);
    buildFields();
    installEnterMovesOn(this);
    // Connected once buildFields() has made the lists and before they are loaded, so an index
    // change during loading already runs the look-ups.
    connect(m_accCode, &QComboBox::currentIndexChanged, this, &frm_BankPosting::Show_AccCode);
    connect(m_bank, &QComboBox::currentIndexChanged, this, &frm_BankPosting::Show_BankID);

    adjustSize();
    // Opened modally over the main window: a window of its own, centred on it.
    if (parent) {
        setWindowFlag(Qt::Dialog, true);
        Centre_Form(this, parent->window());
    }
    Load_Init(true);
    // A failed read is told once: the banks would fail alike.
    if (Load_AccCode())
        Load_BankDetails();
    m_docDate->setFocus();
}

// The destructor body runs before QWidget destroys its children, so the toolbar is deleted while
// the window's other widgets still exist.
frm_BankPosting::~frm_BankPosting() { delete m_toolbar; }

void frm_BankPosting::buildFields()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = Posting_MakeLabel(frame, "lbl_DocCode");
    m_docDate = Posting_MakeDatePicker(frame, "txt_DocDate");
    m_docNo = Posting_MakeLabel(frame, "lbl_DocNO");
    m_accCode = Posting_MakeList(frame, "Cmb_AccCode");
    m_accDesc = Posting_MakeLabel(frame, "lbl_AccDesc");
    m_bank = Posting_MakeList(frame, "Cmb_Bank");
    m_bankCode = Posting_MakeLabel(frame, "lbl_BankCode");
    m_remarks = Posting_MakeBox(frame, "txt_Remarks", 200);
    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    m_amount = Posting_MakeBox(frame, "txt_Amount", 20);
    // Digits, backspace and one point after a digit: nothing else reaches the box.
    installKeyFilter(m_amount, KeyFilterKind::NumberPointDecimal);
    m_words = Posting_MakeLabel(frame, "lbl_AmountInWords");
    m_words->setWordWrap(true);
    m_words->setMinimumHeight(40);
    // Needs both widgets, so it comes after the box and the words label have been made.
    Posting_WatchAmount(m_amount, m_words);
    m_status = Posting_MakeLabel(frame, "lbl_Status");
    m_updatedBy = Posting_MakeLabel(frame, "lbl_UpdBy");

    // The position in this list is the grid row, so reordering the pairs reorders the form. The
    // tab order is set separately below and has to be kept in step by hand.
    const QList<QPair<QString, QWidget *>> rows = {{"DOCUMENT CODE", m_docCode}, {"DOCUMENT &DATE", m_docDate},
                                                   {"DOCUMENT NO", m_docNo},     {"ACCOUNT &CODE", m_accCode},
                                                   {"ACCOUNT DESC", m_accDesc},  {m_traits.bankCaption, m_bank},
                                                   {"BANK CODE", m_bankCode},    {"DESCRIPTION", m_remarks},
                                                   {"AMOUNT INR /-", m_amount},  {"AMT IN WORDS", m_words},
                                                   {"DOCUMNT STATUS", m_status}, {"UPDATE BY / ON", m_updatedBy}};
    for (int row = 0; row < rows.size(); ++row) {
        auto *caption = new QLabel(rows[row].first, frame);
        // The buddy makes the caption's & shortcut work: Alt+D goes to the date, Alt+C to the
        // account and Alt+B to the bank.
        caption->setBuddy(rows[row].second);
        grid->addWidget(caption, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    grid->setColumnStretch(1, 1);
    frame->setMinimumWidth(560);
    auto *layout = new QVBoxLayout(this);
    // As the layout's menu bar, the toolbar sits along the top edge, outside the layout's margins.
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    // Each call links one pair, and together they give date, account, bank, description, amount.
    // Each starts from the widget the previous one placed, so keep them in this order.
    setTabOrder(m_docDate, m_accCode);
    setTabOrder(m_accCode, m_bank);
    setTabOrder(m_bank, m_remarks);
    setTabOrder(m_remarks, m_amount);
}

// Resets the typed fields but not the account and bank lists, so those choices and their looked-up
// values carry over to the next posting. With false the document number stays too.
void frm_BankPosting::Load_Init(bool newPosting)
{
    m_docCode->setText(Posting_Shown(m_traits.code));
    m_docDate->setDate(QDate::currentDate());
    if (newPosting) {
        m_number = 0;
        m_docNo->setText(Posting_Shown(0));
    }
    m_remarks->clear();
    m_amount->setText(" 0.00");
    // Cleared after the amount is set, so that anything the amount's watcher writes in response
    // does not remain.
    m_words->clear();
    m_status->clear();
    m_updatedBy->clear();
}

void frm_BankPosting::newPosting()
{
    Load_Init(true);
    // Load_Init has emptied the status label, so this reopens the fields and Save after a locked
    // posting.
    Chk_DocStat();
}

bool frm_BankPosting::Load_AccCode()
{
    ReadResult<QStringList> heads = ReadResult<QStringList>::notFound();
    {
        // The inner block ends the busy cursor before Posting_ListEntries gets the result, so a
        // failure is not reported under a wait cursor.
        BusyCursor busy;
        heads = Posting_AccountHeads(m_context.db, m_traits.code);
    }
    Posting_FillList(m_accCode, Posting_ListEntries(m_context, this, heads));
    sayWhereFilled(m_accCode, heads.isFailed() ? WhereFilled() : accountHeadsWhere(m_traits.code));
    return !heads.isFailed();
}

void frm_BankPosting::Show_AccCode()
{
    // The description is kept in a member as well as shown, because gather() passes it on for the
    // messages and the stored DOC_DESC.
    m_accountDesc = Posting_ShowAccountDesc(m_context, this, m_traits.code, m_accCode, m_accDesc);
}

void frm_BankPosting::Load_BankDetails()
{
    QStringList names;
    // When no list of banks comes back, value_or supplies an empty one, and the bank list is then
    // filled with no names.
    for (const PostingBank &bank : Posting_ListBanks(m_context, this).value_or(QList<PostingBank>()))
        names << bank.name;
    Posting_FillList(m_bank, names);
}

void frm_BankPosting::Show_BankID()
{
    m_bankId = Posting_ShowBankId(m_context, this, m_bank, m_bankCode);
}

void frm_BankPosting::Chk_DocStat()
{
    const BankLocks locks = Bank_PostingLocks(m_status->text());
    // For an unknown status the fields and Save keep the state they had, whether open or locked.
    if (!locks.applies)
        return;
    for (QWidget *field : {static_cast<QWidget *>(m_docDate), static_cast<QWidget *>(m_accCode),
                           static_cast<QWidget *>(m_bank), static_cast<QWidget *>(m_remarks),
                           static_cast<QWidget *>(m_amount)})
        Posting_SetOpen(field, locks.fieldsOpen);
    m_toolbar->setEnabled(kSaveButton, locks.saveOn, why_off::byStatus(m_status->text()));
    Posting_KeepKeys(this);
}

// Reads by m_number, so that has to be set first. A failed read and a missing row both return
// false, but only the failure brings up a message; the fields are left untouched in either case.
bool frm_BankPosting::Show_Record()
{
    ReadResult<StoredBankPosting> read = ReadResult<StoredBankPosting>::notFound();
    {
        BusyCursor busy;
        read = BankPosting_Read(m_context.db, m_traits, m_number);
    }
    if (read.isFailed())
        m_context.messages->info(this, read.error());
    if (!read.isFound())
        return false;
    const StoredBankPosting &p = read.value();
    m_docNo->setText(Posting_Shown(p.number));
    m_docDate->setDate(p.docDate);
    // Choosing an entry that changes the list's index also runs Show_AccCode or Show_BankID, which
    // refreshes the looked-up description and bank id.
    Posting_Choose(m_accCode, p.accountCode);
    Posting_Choose(m_bank, p.bankName);
    m_words->setText(Posting_Shown(p.words));
    m_amount->setText(p.amount);
    m_remarks->setText(p.remarks);
    m_status->setText(Posting_Shown(p.status));
    m_updatedBy->setText(Posting_Shown(p.updated));
    // Comes after the status label is filled, since the locks are worked out from that label.
    Chk_DocStat();
    return true;
}

// Takes a snapshot, so the check, the question, the save and the report all work on the same
// values. Account description and bank id come from the last look-ups, not from the labels.
BankPostingEntry frm_BankPosting::gather() const
{
    BankPostingEntry entry;
    entry.number = m_number;
    entry.docDate = m_docDate->date();
    entry.accountCode = m_accCode->currentText();
    entry.accountDesc = m_accountDesc;
    entry.bankName = m_bank->currentText();
    entry.bankId = m_bankId;
    entry.remarks = m_remarks->text();
    entry.amountText = m_amount->text();
    return entry;
}

void frm_BankPosting::Save_Record()
{
    // The message boxes run their own event loop, so Save could be triggered again while one is
    // open; m_saving turns that call away. The button's state is tested because this method is
    // public and can be called without the button.
    if (m_saving || !m_toolbar->action(kSaveButton)->isEnabled())
        return;
    // Puts m_saving back to false on every way out, including the early returns below.
    const QScopedValueRollback<bool> saving(m_saving, true);
    BankPostingEntry entry = gather();
    const CheckedBankPosting checked = BankPosting_Check(entry);
    if (!checked.check.ok()) {
        m_context.messages->info(this, checked.check.message);
        // Among the fields only: a search opened from here has boxes of the same names.
        focusNamed(m_docCode->parentWidget(), checked.check.field);
        return;
    }
    // Declining leaves the form as it was: no number has been drawn and nothing written.
    if (!m_context.messages->confirm(this, BankPosting_Confirmation(entry)))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = BankPosting_Save(m_context.db, m_traits, entry, checked, m_context.login->User_FullName);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    m_number = entry.number;
    // Tested only after m_number is updated. If a first save draws 41 and fails, the next one
    // sends 41, while the number label stays as it was.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_docNo->setText(Posting_Shown(m_number));
    // Built from the entry, so the report does not depend on whether the row can be read back
    // afterwards.
    m_context.messages->info(this, BankPosting_SuccessText(entry));
    // Written: locked even when its bank no longer lets it be shown again.
    if (!Show_Record()) {
        // Only the label is set, not the stored row: APPRV makes Chk_DocStat close the fields and
        // Save, so the same posting is not sent twice. New posting clears it again.
        m_status->setText(Posting_Shown("APPRV"));
        Chk_DocStat();
    }
}
