/*
 * Takes the entry of a transfer between two banks and stores it under one document number. The
 * constructor builds the fields, connects the lists to their Show_ slots, resets the form and then
 * fills the lists from the database. The slots look up what belongs to a chosen entry, and
 * gather() joins the ids they keep with the typed texts. Save_Record checks, confirms and stores
 * that entry, then writes the status label. Chk_DocStat locks the fields and switches Save and
 * Print by that label, so the label has to be set before it runs.
 */
#include "postings/bank/frm_FTCB01.h"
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
#include "reports/print_bank_transfer.h"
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

// Positions as the toolbar's action() counts them, from 1. They follow the order in which the
// constructor lists the buttons, with Print added after the record buttons, so a change there has
// to be made here too.
constexpr int kSaveButtonFTCB01 = 3;
constexpr int kPrintButton = 4;
// The from code picks the account heads and descriptions of the sending side and is also shown as
// the document code; the to code serves the receiving side only.
const QString kFromCode = QStringLiteral("BTCR01");
const QString kToCode = QStringLiteral("BTDB01");

} // namespace

frm_FTCB01::frm_FTCB01(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_FTCB01");
    setWindowTitle("FUND TRANSFER CREDIT FROM BANK ( FTCB01 )");
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{{"Print ( F4 }", "", QKeySequence(Qt::Key_F4)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_FTCB01::newTransfer);
    connect(m_toolbar->action(kSaveButtonFTCB01), &QAction::triggered, this, &frm_FTCB01::Save_Record);
    connect(m_toolbar->action(kPrintButton), &QAction::triggered, this, &frm_FTCB01::print);
    // Creates the lists, so it has to run before the connections below, which would otherwise be
    // made on null pointers.
    buildFields();
    installEnterMovesOn(this);
    // Connected before the lists are filled, so that an index change caused by filling them
    // already reaches the look-ups.
    connect(m_frmAccCode, &QComboBox::currentIndexChanged, this, &frm_FTCB01::Show_FrmAccCode);
    connect(m_toAccCode, &QComboBox::currentIndexChanged, this, &frm_FTCB01::Show_ToAccCode);
    connect(m_frmBank, &QComboBox::currentIndexChanged, this, &frm_FTCB01::Show_FrmBankID);
    connect(m_toBank, &QComboBox::currentIndexChanged, this, &frm_FTCB01::Show_ToBankID);
    connect(m_payMode, &QComboBox::currentIndexChanged, this, &frm_FTCB01::Show_ModeID);

    // The size is settled first, since centring depends on it.
    adjustSize();
    // Opened modally over the main window: a window of its own, centred on it.
    if (parent) {
        setWindowFlag(Qt::Dialog, true);
        Centre_Form(this, parent->window());
    }
    // The lists are still empty at this point; Load_Init leaves an empty list alone.
    Load_Init(true);
    // The first read that fails is told; the reads after it would fail alike.
    if (Load_FrmAccCode() && Load_ToAccCode() && Load_BankDetails())
        Load_PaymentMode();
    m_docDate->setFocus();
}

// The body runs before QWidget's own destructor deletes the children, so the toolbar goes while
// the fields still exist.
frm_FTCB01::~frm_FTCB01() { delete m_toolbar; }

void frm_FTCB01::buildFields()
{
    // The parent of all the fields. Save_Record reaches it through m_docCode and looks in it for
    // the refused field by object name, so the names given below have to agree with those
    // Transfer_Check answers.
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = Posting_MakeLabel(frame, "lbl_DocCode");
    m_docDate = Posting_MakeDatePicker(frame, "txt_DocDate");
    m_docNo = Posting_MakeLabel(frame, "lbl_DocNO");
    m_frmAccCode = Posting_MakeList(frame, "Cmb_FrmAccCode");
    m_frmAccDesc = Posting_MakeLabel(frame, "lbl_FrmAccDesc");
    m_frmBank = Posting_MakeList(frame, "Cmb_FrmBank");
    m_frmBankCode = Posting_MakeLabel(frame, "lbl_FrmBankCode");
    m_toAccCode = Posting_MakeList(frame, "Cmb_ToAccCode");
    m_toAccDesc = Posting_MakeLabel(frame, "lbl_ToAccDesc");
    m_toBank = Posting_MakeList(frame, "Cmb_ToBank");
    m_toBankCode = Posting_MakeLabel(frame, "lbl_ToBankCode");
    m_payMode = Posting_MakeList(frame, "Cmb_PayMode");
    m_modeId = Posting_MakeLabel(frame, "lbl_ModeID");
    for (QLabel *code : {m_frmBankCode, m_toBankCode, m_modeId})
        code->setMinimumWidth(60);
    // Held to what INSTR_NO stores.
    m_instrNo = Posting_MakeBox(frame, "txt_InstrNO", 50);
    installKeyFilter(m_instrNo, KeyFilterKind::UpperCase);
    m_amount = Posting_MakeBox(frame, "txt_Amount", 20);
    // Digits, backspace and one point after a digit: nothing else reaches the box.
    installKeyFilter(m_amount, KeyFilterKind::NumberPointDecimal);
    m_words = Posting_MakeLabel(frame, "lbl_AmtInWords");
    m_words->setWordWrap(true);
    Posting_WatchAmount(m_amount, m_words);
    m_remarks = Posting_MakeBox(frame, "txt_Remarks");
    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    m_updatedBy = Posting_MakeLabel(frame, "lbl_UpdateBY");
    m_status = Posting_MakeLabel(frame, "lbl_DocStatus");

    // One row of the form: the caption in column 0, the field in column 1 and, where there is one,
    // a label with the looked-up code in column 2.
    struct Line {
        QString caption;
        QWidget *field;
        QWidget *beside;
    };
    const QList<Line> lines = {{"DOCUMENT CODE", m_docCode, nullptr},
                               {"DOCUMENT &DATE", m_docDate, nullptr},
                               {"DOCUMENT NO", m_docNo, nullptr},
                               {"FROM ACCOUNT CODE", m_frmAccCode, nullptr},
                               {"A/C DESCRIPTION", m_frmAccDesc, nullptr},
                               {"CREDIT FROM BANK", m_frmBank, m_frmBankCode},
                               {"TO ACCOUNT CODE", m_toAccCode, nullptr},
                               {"A/C DESCRIPTION", m_toAccDesc, nullptr},
                               {"DEBIT TO BANK", m_toBank, m_toBankCode},
                               {"PA&YMENT MODE", m_payMode, m_modeId},
                               {"INSTR&UMENT NO", m_instrNo, nullptr},
                               {"AM&OUNT INR /-", m_amount, nullptr},
                               {"AMOUNT IN WORDS", m_words, nullptr},
                               {"REMAR&KS", m_remarks, nullptr},
                               {"UPDATED BY", m_updatedBy, nullptr},
                               {"DOCUMENT STATUS", m_status, nullptr}};
    for (int row = 0; row < lines.size(); ++row) {
        auto *caption = new QLabel(lines[row].caption, frame);
        // The buddy makes the caption's & letter work: Alt+D on "DOCUMENT &DATE" moves to the
        // date.
        caption->setBuddy(lines[row].field);
        grid->addWidget(caption, row, 0);
        // A field with nothing beside it spans columns 1 and 2; a bank list spans one column and
        // leaves the second to its code.
        grid->addWidget(lines[row].field, row, 1, 1, lines[row].beside ? 1 : 2);
        if (lines[row].beside)
            grid->addWidget(lines[row].beside, row, 2);
    }
    grid->setColumnStretch(1, 1);
    frame->setMinimumWidth(600);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    const QList<QWidget *> order = {m_docDate, m_frmAccCode, m_frmBank, m_toAccCode, m_toBank,
                                    m_payMode, m_instrNo,    m_amount,  m_remarks};
    // Links neighbours in pairs, so the loop ends one short of the list: nine fields make eight
    // links.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Puts the form back to an empty entry. With newTransfer false the document number and its label
// stay as they are.
void frm_FTCB01::Load_Init(bool newTransfer)
{
    if (newTransfer) {
        m_number = 0;
        m_docNo->setText(Posting_Shown(0));
    }
    m_docCode->setText(Posting_Shown(kFromCode));
    m_docDate->setDate(QDate::currentDate());
    // Going back to the first entry signals a change only if another entry was current. A list
    // already on its first entry keeps the id looked up for it, which is still the right one.
    for (QComboBox *list : {m_frmAccCode, m_frmBank, m_toAccCode, m_toBank, m_payMode})
        if (list->count() > 0)
            list->setCurrentIndex(0);
    m_instrNo->clear();
    m_amount->setText("0.00");
    // Cleared after the amount is set, so that words written in answer to that change do not stay
    // on the label.
    m_words->clear();
    m_updatedBy->clear();
    m_status->clear();
    m_remarks->clear();
    // Comes last because it reads the status label cleared above.
    Chk_DocStat();
}

// Does not read the lists again: New only returns them to their first entries.
void frm_FTCB01::newTransfer()
{
    Load_Init(true);
    Chk_DocStat();
}

// Only a failed read answers false. A read that finds no heads still counts as done, and the
// constructor goes on to the next list.
bool frm_FTCB01::Load_FrmAccCode()
{
    ReadResult<QStringList> heads = ReadResult<QStringList>::notFound();
    {
        // The block ends the busy cursor before the result is handled, which may show a message
        // over the form.
        BusyCursor busy;
        heads = Posting_AccountHeads(m_context.db, kFromCode);
    }
    Posting_FillList(m_frmAccCode, Posting_ListEntries(m_context, this, heads));
    sayWhereFilled(m_frmAccCode, heads.isFailed() ? WhereFilled() : accountHeadsWhere(kFromCode));
    return !heads.isFailed();
}

bool frm_FTCB01::Load_ToAccCode()
{
    ReadResult<QStringList> heads = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        heads = Posting_AccountHeads(m_context.db, kToCode);
    }
    Posting_FillList(m_toAccCode, Posting_ListEntries(m_context, this, heads));
    sayWhereFilled(m_toAccCode, heads.isFailed() ? WhereFilled() : accountHeadsWhere(kToCode));
    return !heads.isFailed();
}

// One read fills both bank lists. When it fails, both are filled with no names, so no earlier
// names stay to be chosen.
bool frm_FTCB01::Load_BankDetails()
{
    const std::optional<QList<PostingBank>> banks = Posting_ListBanks(m_context, this);
    QStringList names;
    for (const PostingBank &bank : banks.value_or(QList<PostingBank>()))
        names << bank.name;
    Posting_FillList(m_frmBank, names);
    Posting_FillList(m_toBank, names);
    return banks.has_value();
}

// Answers nothing, unlike the other loads, because no further read depends on it in the
// constructor.
void frm_FTCB01::Load_PaymentMode()
{
    ReadResult<QStringList> modes = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        modes = Posting_PayModes(m_context.db);
    }
    Posting_FillList(m_payMode, Posting_ListEntries(m_context, this, modes));
}

// The description is kept as well as shown, since gather() hands it to the save.
void frm_FTCB01::Show_FrmAccCode()
{
    m_frmAccountDesc = Posting_ShowAccountDesc(m_context, this, kFromCode, m_frmAccCode, m_frmAccDesc);
}

// The description is only shown here; gather() takes nothing but the code for the to side.
void frm_FTCB01::Show_ToAccCode()
{
    Posting_ShowAccountDesc(m_context, this, kToCode, m_toAccCode, m_toAccDesc);
}

// The id kept here goes into the entry beside the bank's name, so the two agree only as long as
// this runs on every change of the list.
void frm_FTCB01::Show_FrmBankID()
{
    m_frmBankId = Posting_ShowBankId(m_context, this, m_frmBank, m_frmBankCode);
}

void frm_FTCB01::Show_ToBankID()
{
    m_toBankId = Posting_ShowBankId(m_context, this, m_toBank, m_toBankCode);
}

void frm_FTCB01::Show_ModeID()
{
    m_payModeId = Posting_ShowModeId(m_context, this, m_payMode, m_modeId);
}

// Applies the locks that belong to the status on the label. When none apply, fields and buttons
// keep the state they have.
void frm_FTCB01::Chk_DocStat()
{
    const BankLocks locks = Bank_TransferLocks(m_status->text());
    if (!locks.applies)
        return;
    // The casts give the braced list a single element type; without them the loop would not
    // compile.
    for (QWidget *field : {static_cast<QWidget *>(m_docDate), static_cast<QWidget *>(m_frmAccCode),
                           static_cast<QWidget *>(m_frmBank), static_cast<QWidget *>(m_toAccCode),
                           static_cast<QWidget *>(m_toBank), static_cast<QWidget *>(m_payMode),
                           static_cast<QWidget *>(m_instrNo), static_cast<QWidget *>(m_amount),
                           static_cast<QWidget *>(m_remarks)})
        Posting_SetOpen(field, locks.fieldsOpen);
    const QString whyOff = why_off::byStatus(m_status->text());
    m_toolbar->setEnabled(kSaveButtonFTCB01, locks.saveOn, whyOff);
    m_toolbar->setEnabled(kPrintButton, locks.printOn, whyOff);
    Posting_KeepKeys(this);
}

// Reads texts from the widgets but ids and the from description from the members the Show_ slots
// set. The amount goes along as typed, not yet read as a number.
TransferEntry frm_FTCB01::gather() const
{
    TransferEntry entry;
    entry.number = m_number;
    entry.docDate = m_docDate->date();
    entry.fromAccount = m_frmAccCode->currentText();
    entry.fromAccountDesc = m_frmAccountDesc;
    entry.toAccount = m_toAccCode->currentText();
    entry.fromBankName = m_frmBank->currentText();
    entry.toBankName = m_toBank->currentText();
    entry.fromBankId = m_frmBankId;
    entry.toBankId = m_toBankId;
    entry.modeId = m_payModeId;
    entry.instrumentNo = m_instrNo->text();
    entry.amountText = m_amount->text();
    entry.remarks = m_remarks->text();
    return entry;
}

void frm_FTCB01::Save_Record()
{
    // A second call can arrive while the first still waits on a message, and a call need not come
    // from the button, so both are tested.
    if (m_saving || !m_toolbar->action(kSaveButtonFTCB01)->isEnabled())
        return;
    // Puts m_saving back to false on every way out, the early returns included.
    const QScopedValueRollback<bool> saving(m_saving, true);
    TransferEntry entry = gather();
    const CheckedTransfer checked = Transfer_Check(entry);
    if (!checked.check.ok()) {
        m_context.messages->info(this, checked.check.message);
        // Among the fields only: a search opened from here has boxes of the same names.
        focusNamed(m_docCode->parentWidget(), checked.check.field);
        return;
    }
    // Declining leaves the form as typed, with nothing stored.
    if (!m_context.messages->confirm(this, Transfer_Confirmation(entry)))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = Transfer_Save(m_context.db, entry, checked, m_context.login->User_FullName);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    m_number = entry.number;
    // The fields stay open for another try. If number 57 was drawn before the failure, m_number is
    // now 57 and the next gather() passes 57 again.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_docNo->setText(Posting_Shown(m_number));
    m_context.messages->info(this, Transfer_SuccessText(entry));
    // Has to precede Chk_DocStat below, which takes the locks of a stored transfer from this text.
    m_status->setText(Posting_Shown("APPRV"));
    m_updatedBy->setText(Posting_Shown(m_context.login->User_FullName.trimmed() + " ON DATE : " +
                                       Posting_ShortDate(QDate::currentDate())));
    Chk_DocStat();
}

void frm_FTCB01::print()
{
    if (!m_toolbar->action(kPrintButton)->isEnabled())
        return;
    // Paints at once instead of waiting for the event loop, which does not get its turn until the
    // print call returns or runs one itself.
    repaint();
    printBankTransfer(m_context, m_number, this);
}
