/*
 * Runs one form for three money documents, the receipt, the payment and the refund, with
 * m_document choosing the captions, the fields and the name lists. The constructor builds the
 * fields, wires them, fills the lists and blanks the form through Load_Init. A save goes from
 * Show_PartyName through gather, BookingMoney_Check and a confirmation to BookingMoney_Save, after
 * which Show_Record reads the stored document back and reloadBooking refreshes the booking form.
 * The codes behind the chosen names live in members beside the widgets, so code that changes a
 * name has to see that its code follows.
 */
#include "postings/receipts/booking_money_form.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/masked_date_box.h"
#include "app/message_service.h"
#include "app/why_off.h"
#include "booking/booking_host.h"
#include "postings/booking_documents/doc_amount.h"
#include "postings/booking_documents/doc_form_parts.h"
#include "postings/booking_documents/doc_party.h"
#include "postings/booking_documents/master_lists.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "registration/frm_Search_Party.h"
#include "reports/print_money_voucher.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Toolbar positions counted from 1: wireEvents ties 1 to closing and 2 to a new record, and Print
// is appended after the record buttons.
constexpr int kSaveButton = 3;
constexpr int kPrintButton = 4;
constexpr int kPaymentPartyCaller = 8;
constexpr int kRefundPartyCaller = 48;

const char *formName(MoneyDocument document)
{
    switch (document) {
    case MoneyDocument::Receipt: return "frm_CBPT01_FRDB";
    case MoneyDocument::Payment: return "frm_CBPT01_FTCR";
    case MoneyDocument::Refund: return "frm_CBPT01_FTRF";
    }
    // Reached only by a value that is none of the three enumerators.
    return "";
}

const char *formCaption(MoneyDocument document)
{
    switch (document) {
    case MoneyDocument::Receipt: return "MONEY RECEIPT PACKAGE TOUR ( FRDB01 ) - OPERATION ";
    case MoneyDocument::Payment: return "FUND TRANSFER CREDIT ( FTCR01 ) - PAYMENTS TO PARTY";
    case MoneyDocument::Refund: return "REFUND / MONEY RECEIPT FROM PARTY";
    }
    return "";
}

// Labels show their value after one blank, so 12 reads " 12"; code that reads such a label back
// has to trim it, as Chk_DocStatus does with the status.
QString shown(const QString &value) { return " " + value; }
QString shown(qint64 value) { return " " + QString::number(value); }

} // namespace

// The order matters. The host is named first because Load_Init reads the booking from it, the
// toolbar exists before buildFields puts it into the layout, the widgets exist before wireEvents
// connects them, and the lists are filled before Load_Init selects their first entries.
frm_BookingMoney::frm_BookingMoney(AppContext &context, MoneyDocument document, BookingHost &host, QWidget *parent)
    : QWidget(parent), m_context(context), m_document(document)
{
    nameHost(host);
    setObjectName(formName(document));
    setWindowTitle(formCaption(document));
    QList<ToolButtonDef> buttons = recordButtons(3);
    buttons << ToolButtonDef{"Print { F4 }"};
    m_toolbar = new FormToolbar(this, buttons);
    buildFields();
    wireEvents();
    installEnterMovesOn(this);
    adjustSize();
    loadLists();
    Load_Init(true);
    // The receipt shows the words of its 0.00 from the start.
    if (isReceipt())
        if (const std::optional<QString> words = BookingDoc_WordsLabel(m_amount->text()))
            m_words->setText(*words);
    (isReceipt() ? static_cast<QWidget *>(m_bank) : m_partyCodeBox)->setFocus();
}

// Deleted while the form's own widgets still exist, since ~QWidget destroys the children only
// after this body has run.
frm_BookingMoney::~frm_BookingMoney() { delete m_toolbar; }

// The QPointer turns null when the booking form's widget is destroyed, and alive() then gives null
// instead of the raw host pointer. Only m_namedHost changes here; m_shownHost follows at the next
// Load_Init(true).
void frm_BookingMoney::nameHost(BookingHost &host)
{
    m_namedHost.widget = host.hostWidget();
    m_namedHost.host = &host;
}

// Widgets that belong to one kind of document stay null on the others: the party code label and
// the instrument bank exist on the receipt alone, the party code box and its search button on the
// payment and the refund. The other methods test these pointers before they use them.
void frm_BookingMoney::buildFields()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = Posting_MakeLabel(frame, "lbl_DocCode");
    m_inDocCode = Posting_MakeLabel(frame, "lbl_InDocCode");
    m_docNo = Posting_MakeLabel(frame, "lbl_DocNO");
    m_inDocNo = Posting_MakeLabel(frame, "lbl_InDocNO");
    m_docDate = Posting_MakeDatePicker(frame, "txt_DocDate");
    m_partyName = Posting_MakeLabel(frame, "lbl_PartyName");
    m_bank = Posting_MakeList(frame, "Cmb_DBBank");
    m_bankId = Posting_MakeLabel(frame, "lbl_DBBankID");
    m_mode = Posting_MakeList(frame, "Cmb_PaymentMode");
    m_modeId = Posting_MakeLabel(frame, "lbl_PayModeID");
    m_instrNo = Posting_MakeBox(frame, "txt_InstrNO", kInstrumentNoLength);
    // Unlike the document date's picker, this box can be emptied with clearDate, and gather passes
    // on its text rather than a date.
    m_instrDate = new MaskedDateBox(frame);
    m_instrDate->setObjectName("txt_InstrDt");
    m_amount = Posting_MakeBox(frame, "txt_Amount", 20);
    BookingDoc_WatchAmountLeave(m_amount);
    m_words = Posting_MakeLabel(frame, "lbl_InWords");
    m_words->setWordWrap(true);
    m_words->setMinimumHeight(40);
    m_remarks = Posting_MakeBox(frame, "txt_Remarks", kMoneyRemarksLength);
    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    m_status = Posting_MakeLabel(frame, "lbl_Status");
    m_created = Posting_MakeLabel(frame, "lbl_CreatedByOn");

    // The first pair of a shared line uses row as it is and the second, in column 2, moves it on,
    // so the document code and the booking's code stand side by side.
    int row = 0;
    Posting_AddPair(grid, row, 0, "DOCUMENT CODE", m_docCode);
    Posting_AddPair(grid, row++, 2, "IN DOCCODE", m_inDocCode);
    Posting_AddPair(grid, row, 0, "DOCUMENT NO", m_docNo);
    Posting_AddPair(grid, row++, 2, "IN DOCNO", m_inDocNo);
    Posting_AddPair(grid, row++, 0, "DOCUMENT &DATE", m_docDate);
    if (isReceipt()) {
        m_partyCodeLabel = Posting_MakeLabel(frame, "lbl_PartyCode");
        Posting_AddPair(grid, row++, 0, "BILL PARTY CODE", m_partyCodeLabel);
        Posting_AddPair(grid, row++, 0, "BILL PARTY NAME", m_partyName);
    } else {
        m_partyCodeBox = Posting_MakeBox(frame, "txt_PartyCode", 18);
        installKeyFilter(m_partyCodeBox, KeyFilterKind::DigitsMinus);
        m_srcParty = new QPushButton(":::", frame);
        m_srcParty->setObjectName("Cmd_SrcParty");
        Posting_AddPair(grid, row++, 0, "PARTY &CODE", Posting_Beside(frame, m_partyCodeBox, m_srcParty));
        Posting_AddPair(grid, row++, 0, "PARTY NAME", m_partyName);
    }
    Posting_AddPair(grid, row++, 0, m_document == MoneyDocument::Payment ? "CR FROM BAN&K" : "DB TO BAN&K",
           Posting_Beside(frame, m_bank, m_bankId));
    Posting_AddPair(grid, row++, 0, "PA&YMENT MODE", Posting_Beside(frame, m_mode, m_modeId));
    installKeyFilter(m_instrNo, KeyFilterKind::UpperCase);
    Posting_AddPair(grid, row++, 0, "&INSTRUMNT NO", m_instrNo);
    Posting_AddPair(grid, row++, 0, "INSTR&UMNT DATE", m_instrDate);
    if (isReceipt()) {
        m_instrBank = Posting_MakeList(frame, "Cmb_InstrBank");
        m_instrBankId = Posting_MakeLabel(frame, "lbl_InstrBankID");
        Posting_AddPair(grid, row++, 0, "INSTR BA&NK", Posting_Beside(frame, m_instrBank, m_instrBankId));
        // The receipt takes whole rupees, possibly negative.
        installKeyFilter(m_amount, KeyFilterKind::DigitsMinus);
    } else {
        installKeyFilter(m_amount, KeyFilterKind::NumberPointDecimal);
    }
    Posting_AddPair(grid, row++, 0, "AMO&UNT INR /-", m_amount);
    Posting_AddPair(grid, row++, 0, "AMNT IN WORDS", m_words);
    Posting_AddPair(grid, row++, 0, "REMAR&KS", m_remarks);
    Posting_AddPair(grid, row++, 0, "DOCMNT STATUS", m_status);
    Posting_AddPair(grid, row++, 0, "CREATED BY - ON", m_created);
    frame->setMinimumWidth(640);
    auto *layout = new QVBoxLayout(this);
    // As the layout's menu bar the toolbar sits above the fields, outside the layout's margins.
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);

    // setTabOrder links two widgets at a time, so the loop chains each field to its successor: the
    // receipt's eight fields take seven links.
    QList<QWidget *> order;
    if (isReceipt())
        order = {m_bank, m_mode, m_instrNo, m_instrDate, m_instrBank, m_amount, m_remarks, m_docDate};
    else if (m_document == MoneyDocument::Refund)
        order = {m_docDate, m_partyCodeBox, m_bank, m_mode, m_instrNo, m_instrDate, m_amount, m_remarks, m_srcParty};
    else
        order = {m_partyCodeBox, m_bank, m_mode, m_instrNo, m_instrDate, m_amount, m_remarks, m_docDate, m_srcParty};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Needs the widgets of buildFields and the toolbar. The connections made here are the reason why
// Load_Init, showFirstEntries and Show_Record block signals when they set some fields themselves.
void frm_BookingMoney::wireEvents()
{
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(kSaveButton), &QAction::triggered, this, &frm_BookingMoney::Save_Record);
    // The receipt and the payment print their voucher once stored; the refund prints nothing.
    if (m_document == MoneyDocument::Refund)
        m_toolbar->hideUnused(kPrintButton);
    else
        m_toolbar->setEnabled(kPrintButton, false, why_off::kSaveFirst);
    // A number above 0 does not prove that the document is stored, since a save that failed may
    // leave a drawn number in m_number. The button's state is therefore tested too: Chk_DocStatus
    // enables it only for a locked document.
    connect(m_toolbar->action(kPrintButton), &QAction::triggered, this, [this] {
        if (m_document == MoneyDocument::Refund || m_number <= 0 || !m_toolbar->action(kPrintButton)->isEnabled())
            return;
        // repaint() paints at once instead of queueing, so the form is up to date before the
        // printing starts.
        repaint();
        printMoneyVoucher(m_context, isReceipt() ? MoneyVoucher::Receipt : MoneyVoucher::Payment, m_number, this);
    });

    // Picking another name looks its code up afresh. The instrument bank is null except on the
    // receipt, hence the test.
    for (QComboBox *list : {m_bank, m_mode, m_instrBank})
        if (list)
            connect(list, &QComboBox::currentTextChanged, this, [this, list] { refreshCode(list); });
    // When no words come back for the text, the label keeps the ones it had.
    connect(m_amount, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (const std::optional<QString> words = BookingDoc_WordsLabel(text))
            m_words->setText(*words);
    });
    if (m_partyCodeBox) {
        connect(m_partyCodeBox, &QLineEdit::returnPressed, this, &frm_BookingMoney::Show_PartyName);
        connect(m_srcParty, &QPushButton::clicked, this, [this] {
            const int caller = m_document == MoneyDocument::Refund ? kRefundPartyCaller : kPaymentPartyCaller;
            // setText does not emit returnPressed, so a party picked in the search has to be
            // looked up by an explicit call.
            frm_Search_Party::open(m_context, this, caller, [this](const QString &code) {
                m_partyCodeBox->setText(code.trimmed());
                Show_PartyName();
            });
        });
    }
}

// The master lists chosen here have to match those in refreshCode, which turns a name picked from
// them back into its code.
void frm_BookingMoney::loadLists()
{
    const MasterList banks = isReceipt() ? MasterList::DepositBanks : MasterList::PaymentBanks;
    const MasterList modes = isReceipt() ? MasterList::PayModesByName : MasterList::PayModesByCode;
    QList<QPair<QComboBox *, MasterList>> lists = {{m_bank, banks}, {m_mode, modes}};
    if (m_instrBank)
        lists.append({m_instrBank, MasterList::InstrumentBanks});
    // After a read that failed the lists after it stay empty rather than read
    // to the same failure.
    bool read = true;
    for (const auto &[list, master] : lists) {
        // Starting from notFound means that a list skipped after a failure is filled with nothing
        // and raises no second message.
        ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
        if (read) {
            BusyCursor busy;
            names = Master_Names(m_context.db, master);
        }
        if (names.isFailed()) {
            m_context.messages->info(this, names.error());
            read = false;
        }
        Posting_FillList(list, names.isFound() ? names.value() : QStringList());
    }
}

// Text that is no whole number leaves no code, though the label then shows 0: "12" gives code 12
// and " 12", while "AB" gives no code and " 0". Whether there is a code can be told from the
// optional, not from the label.
void frm_BookingMoney::setCode(QLabel *label, std::optional<qint64> &code, const QString &value)
{
    bool isNumber = false;
    const qint64 number = value.toLongLong(&isNumber);
    code = isNumber ? std::optional<qint64>(number) : std::nullopt;
    label->setText(shown(code ? QString::number(*code) : QStringLiteral("0")));
}

// Finds the label, the code member and the master list that belong to the widget. showCode does
// the work, and the result is false only when its read failed.
bool frm_BookingMoney::refreshCode(QComboBox *list, bool lookUp)
{
    if (list == m_bank)
        return showCode(list, m_bankId, m_bankCode, isReceipt() ? MasterList::DepositBanks : MasterList::PaymentBanks,
                        lookUp);
    if (list == m_mode)
        return showCode(list, m_modeId, m_modeCode,
                        isReceipt() ? MasterList::PayModesByName : MasterList::PayModesByCode, lookUp);
    if (list == m_instrBank)
        return showCode(list, m_instrBankId, m_instrBankCode, MasterList::InstrumentBanks, lookUp);
    return true;
}

bool frm_BookingMoney::showCode(QComboBox *list, QLabel *label, std::optional<qint64> &code, MasterList master,
                                bool lookUp)
{
    // Cleared before the look-up, so that a name not found, a failed read or a skipped look-up
    // cannot leave the previous name's code beside the new name.
    code.reset();
    label->setText(shown(0));
    if (!lookUp)
        return true;
    ReadResult<QString> found = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        found = Master_Code(m_context.db, master, list->currentText());
    }
    if (found.isFailed())
        m_context.messages->info(this, found.error());
    if (found.isFound())
        setCode(label, code, found.value());
    // A name that is not found counts as success here; its code merely stays empty.
    return !found.isFailed();
}

// With true the form starts a new document: number 0, the booking read again from the host and,
// except on the receipt, no party. With false, as Show_Record calls it, the number, booking and
// party stay and only the entry fields are blanked, ready for the stored values.
void frm_BookingMoney::Load_Init(bool newDocument)
{
    if (newDocument) {
        m_number = 0;
        // A new document belongs to the booking the booking form shows now;
        // when that form has been closed, to the booking on display.
        if (BookingHost *host = m_namedHost.alive()) {
            const BookingIdentity id = host->identity();
            // Taken over together with the booking's code and number, so that the reload after a
            // save reaches the form this booking came from, even if nameHost has named another one
            // since.
            m_shownHost = m_namedHost;
            m_bookingCode = id.docCode;
            m_bookingNo = id.docNo;
            if (isReceipt()) {
                m_partyCode = id.billPartyCode;
                m_partyNameFound = id.billPartyName.trimmed();
            }
        }
        // A payment or refund starts without a party, whereas the receipt takes the bill-to party
        // from the booking.
        if (!isReceipt()) {
            m_partyCode = 0;
            m_partyNameFound.clear();
            m_partyCodeBox->clear();
        }
    }
    m_docNo->setText(shown(m_number));
    m_docCode->setText(shown(BookingMoney_Code(m_document)));
    m_inDocCode->setText(shown(m_bookingCode));
    m_inDocNo->setText(shown(m_bookingNo));
    if (m_partyCodeLabel)
        m_partyCodeLabel->setText(shown(m_partyCode));
    m_partyName->setText(m_partyNameFound.isEmpty() ? QString() : shown(m_partyNameFound));
    m_docDate->setDate(QDate::currentDate());
    m_instrNo->clear();
    m_instrDate->clearDate();
    m_remarks->clear();
    {
        // Blocked because the words are set separately below, which would overwrite whatever the
        // textChanged handler had worked out.
        const QSignalBlocker quiet(m_amount);
        m_amount->setText("0.00");
    }
    m_words->clear();
    m_status->clear();
    m_created->clear();
    // The refund keeps the bank and payment mode last chosen, with their codes.
    if (m_document != MoneyDocument::Refund)
        showFirstEntries();
    // Comes after the status label is cleared, because the lock is worked out from that label's
    // text.
    Chk_DocStatus();
}

void frm_BookingMoney::showFirstEntries()
{
    // Each list shows its first name again, and its code is looked up afresh.
    // After a look-up that failed the lists after it are left without a code,
    // which a save refuses, rather than looked up to the same failure.
    bool read = true;
    for (QComboBox *list : {m_bank, m_mode, m_instrBank})
        if (list && list->count() > 0) {
            {
                // Blocked so that the code is looked up exactly once. Without the blocker a change
                // of index would look it up here and again below, and an index already at 0 would
                // emit nothing, so the signal alone cannot be relied on.
                const QSignalBlocker quiet(list);
                list->setCurrentIndex(0);
            }
            // Once read is false, refreshCode only clears the code and returns true, so read stays
            // false for the remaining lists.
            if (!refreshCode(list, read))
                read = false;
        }
}

// The receipt has no party box and passes at once. Otherwise the code in the box is read again on
// each call, so Save_Record can rely on the party members matching the box.
bool frm_BookingMoney::Show_PartyName()
{
    if (!m_partyCodeBox)
        return true;
    const ReadResult<PostingParty> party =
        whileBusy([&] { return BookingDoc_Party(m_context.db, m_partyCodeBox->text()); });
    // A read that failed leaves the party shown as it was.
    if (party.isFailed()) {
        m_context.messages->info(this, party.error());
        return false;
    }
    // Cleared before the result is looked at: a code that is not found leaves party 0 and no name,
    // yet returns true, and the save's check then receives that empty party.
    m_partyCode = 0;
    m_partyNameFound.clear();
    m_partyName->clear();
    if (party.isFound()) {
        m_partyCode = party->code;
        m_partyNameFound = party->name;
        m_partyName->setText(shown(party->name));
    }
    return true;
}

// Works from the status label's text, so it has to run after that label is set or cleared. The
// instrument bank joins the fields only where it exists.
void frm_BookingMoney::Chk_DocStatus()
{
    const QString status = m_status->text().trimmed();
    QList<QWidget *> fields = {m_docDate, m_bank, m_mode, m_instrNo, m_instrDate, m_amount, m_remarks};
    if (m_instrBank)
        fields << m_instrBank;
    // Without an answer the buttons keep the state they had.
    const std::optional<bool> open = BookingDoc_LockByStatus(this, status, {ledger::kApproved}, fields);
    if (!open)
        return;
    // Save and Print exclude each other: an open document can be saved, and a locked one with a
    // number above 0 can be printed.
    m_toolbar->setEnabled(kSaveButton, *open, why_off::byStatus(status));
    if (m_document != MoneyDocument::Refund)
        m_toolbar->setEnabled(kPrintButton, !*open && m_number > 0,
                              m_number > 0 ? why_off::byStatus(status) : why_off::kSaveFirst);
}

// Collects the form without judging it. The amount and the instrument date go along as text for
// BookingMoney_Check to read, the bank and mode codes may be empty, and the instrument bank is
// filled in only on the receipt.
MoneyEntry frm_BookingMoney::gather() const
{
    MoneyEntry e;
    e.number = m_number;
    e.docDate = m_docDate->date();
    e.bookingCode = m_bookingCode;
    e.bookingNo = m_bookingNo;
    e.partyCode = m_partyCode;
    e.partyName = m_partyNameFound;
    e.bankName = m_bank->currentText();
    e.bankId = m_bankCode;
    e.modeName = m_mode->currentText();
    e.modeId = m_modeCode;
    e.instrumentNo = m_instrNo->text();
    e.instrumentDateText = m_instrDate->maskText();
    if (m_instrBank) {
        e.instrumentBankName = m_instrBank->currentText();
        e.instrumentBankId = m_instrBankCode;
    }
    e.amountText = m_amount->text();
    e.remarks = m_remarks->text();
    return e;
}

void frm_BookingMoney::Save_Record()
{
    // m_saving turns away a second trigger that arrives while a save is still running, for
    // instance during one of its messages.
    if (m_saving || !m_toolbar->action(kSaveButton)->isEnabled())
        return;
    // Puts m_saving back on each of the returns below, so no early exit leaves the form refusing
    // to save.
    const QScopedValueRollback<bool> saving(m_saving, true);
    // The name on display always belongs to the code in the box; a party that
    // could not be read is no wrong code.
    if (!Show_PartyName())
        return;
    // Not const, because BookingMoney_Save writes back into it: the number and the party are read
    // from it again afterwards.
    MoneyEntry entry = gather();
    const CheckedMoney checked = BookingMoney_Check(m_document, entry);
    if (!checked.ok()) {
        Posting_Refuse(*m_context.messages, this, checked.message, checked.field);
        return;
    }
    if (!m_context.messages->confirm(this, BookingMoney_Confirmation(m_document, entry, checked.amount)))
        return;
    // Remembered before the save, so that the end of this method can tell whether the document was
    // stored for another party than the one on display.
    const qint64 partyShown = entry.partyCode;
    Outcome saved;
    {
        BusyCursor busy;
        saved = BookingMoney_Save(m_context.db, m_document, entry, checked, m_context.login->User_FullName);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    m_number = entry.number;
    if (!Posting_TellSaved(*m_context.messages, this, saved, BookingMoney_SuccessText(m_document)))
        return;
    m_docNo->setText(shown(m_number));
    // The party the document was stored for, shown even when it cannot be read back.
    m_partyCode = entry.partyCode;
    m_partyNameFound = entry.partyName;
    // Show_Record begins with Load_Init(false), which displays the number and party members, so
    // they have to be set by now.
    Show_Record();
    // Runs whatever Show_Record returned, since the document is already stored and the booking's
    // grid has to show it.
    reloadBooking();
    if (entry.partyCode != partyShown)
        m_context.messages->info(this, BookingMoney_PartyChangedText(entry));
}

// Blanks the entry fields before reading, so after a failed or empty read the form shows the
// number, booking and party but none of the other stored values.
bool frm_BookingMoney::Show_Record()
{
    Load_Init(false);
    ReadResult<StoredMoney> read = ReadResult<StoredMoney>::notFound();
    {
        BusyCursor busy;
        // The booking goes along with the number because one number may hold the documents of
        // several bookings.
        read = BookingMoney_Read(m_context.db, m_document, m_number, m_bookingCode, m_bookingNo);
    }
    if (read.isFailed())
        m_context.messages->info(this, read.error());
    if (!read.isFound())
        return false;
    const StoredMoney &m = read.value();
    m_docDate->setDate(m.docDate);
    m_partyCode = m.partyCode;
    m_partyNameFound = m.partyName;
    if (m_partyCodeLabel)
        m_partyCodeLabel->setText(shown(m.partyCode));
    if (m_partyCodeBox)
        m_partyCodeBox->setText(QString::number(m.partyCode));
    m_partyName->setText(shown(m.partyName));
    Posting_Choose(m_bank, m.bankName);
    Posting_Choose(m_mode, m.modeName);
    if (m_instrBank)
        Posting_Choose(m_instrBank, m.instrumentBankName);
    m_instrNo->setText(m.instrumentNo);
    // A document without an instrument date keeps the empty box that Load_Init left.
    if (m.instrumentDate.isValid())
        m_instrDate->setDate(m.instrumentDate);
    {
        // The words shown below are the stored ones, so the handler must not work them out from
        // the amount.
        const QSignalBlocker quiet(m_amount);
        m_amount->setText(m.amountText);
    }
    m_words->setText(shown(m.words));
    m_remarks->setText(m.remarks);
    m_status->setText(shown(m.status));
    m_created->setText(shown(m.created));
    // Has to follow the status label above, from which it takes the lock and the state of Save and
    // Print.
    Chk_DocStatus();
    return true;
}

void frm_BookingMoney::reloadBooking()
{
    // Only the booking form whose booking was saved, and only while it is open.
    BookingHost *host = m_shownHost.alive();
    if (!host)
        return;
    // Each kind of document has its own grid on the booking form, and only that one is loaded
    // again.
    switch (m_document) {
    case MoneyDocument::Receipt: host->Load_FRGrid(); break;
    case MoneyDocument::Payment: host->Load_FTGrid(); break;
    case MoneyDocument::Refund: host->Load_RFGrid(); break;
    }
}
