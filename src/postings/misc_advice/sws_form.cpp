/*
 * Builds and runs the window in which a customer's debit note and a vendor's credit note are
 * entered as one service, for both the entry and the modification form. The mode passed to the
 * constructor decides the number field, the key filters, the tab order, the service order and the
 * locking rule. Typed codes lead to name look-ups, the service box leads to a head code kept in
 * m_serviceCode, and gatherEntry collects the fields for checkAndConfirm. Derived forms supply
 * newRecord and saveRecord, set the document numbers and do the saving.
 */
#include "postings/misc_advice/sws_form.h"
#include "app/empty_list.h"
#include "app/captioned_cell.h"
#include "app/busy_cursor.h"
#include "app/check_refusal.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/why_off.h"
#include "db/ledger.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/misc_advice/misc_advice_kinds.h"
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
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kCodeLengthSwsForm = 10;
constexpr int kAmountLengthSwsForm = 17;  // "-9999999999999.99"
// Each pairing of form and code box has its own number, which is handed to the party search as its
// caller.
constexpr int kEntryCustomerCaller = 41;
constexpr int kEntryVendorCaller = 42;
constexpr int kModCustomerCaller = 43;
constexpr int kModVendorCaller = 44;

} // namespace

// Only builds and centres the window. The service list and the starting values are left to the
// derived form, because a virtual call made from here would not reach its newRecord.
SwsForm::SwsForm(AppContext &context, Mode mode, QWidget *parent)
    : QDialog(parent), m_context(context), m_mode(mode)
{
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
}

// The toolbar goes first, while the dialog it was built on is still whole; the base class destroys
// the child widgets afterwards.
SwsForm::~SwsForm() { delete m_toolbar; }

void SwsForm::buildControls()
{
    // The action numbers are fixed by position: 1 closes, 2 starts a new record, 3 saves.
    // Chk_DocStatus and saveEnabled rely on 3 being the save.
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { newRecord(); });
    connect(m_toolbar->action(3), &QAction::triggered, this, [this] { saveRecord(); });

    auto *frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto *grid = new QGridLayout(frame);
    m_docCode = makeValueLabel(frame, "lbl_DocCode");
    m_inDocCode = makeValueLabel(frame, "lbl_InDocCode");
    // Just one of the two number widgets is created and the other pointer stays null, so shared
    // code must test the mode before it touches either.
    if (m_mode == Mode::Entry) {
        m_docNoLabel = makeValueLabel(frame, "lbl_DocNO");
    } else {
        m_docNoBox = makeEntryBox(frame, "txt_DocNO", kCodeLengthSwsForm);
        installKeyFilter(m_docNoBox, KeyFilterKind::DigitsMinus);
    }
    m_inDocNo = makeValueLabel(frame, "lbl_InDocNO");
    m_docDate = makeLeadDatePicker(frame, "txt_DocDate");
    m_tourDate = makeLeadDatePicker(frame, "txt_TourDate");
    m_partyCode = makeEntryBox(frame, "txt_PartyCode", kCodeLengthSwsForm);
    m_srcParty = makeSearchButton(frame, "Cmd_SrcPartyCode");
    m_partyName = makeValueLabel(frame, "lbl_PartyName");
    m_servType = new QComboBox(frame);
    m_servType->setObjectName("Cmb_ServType");
    m_servCode = makeValueLabel(frame, "lbl_ServCode");
    m_servName = makeEntryBox(frame, "txt_ServName", kServiceDetailsLength);
    installKeyFilter(m_servName, KeyFilterKind::UpperCase);
    m_customerAmount = makeEntryBox(frame, "txt_ANDP_Amount", kAmountLengthSwsForm);
    m_customerWords = makeValueLabel(frame, "lbl_AmtInWords");
    m_venCode = makeEntryBox(frame, "txt_VenCode", kCodeLengthSwsForm);
    m_srcVendor = makeSearchButton(frame, "Cmd_SrcVenCode");
    m_venName = makeValueLabel(frame, "lbl_VenName");
    m_vendorAmount = makeEntryBox(frame, "txt_Amount", kAmountLengthSwsForm);
    m_vendorWords = makeValueLabel(frame, "lbl_VenAmtInWords");
    m_status = makeValueLabel(frame, "lbl_Status");
    m_createdByOn = makeValueLabel(frame, "lbl_CreatedByOn");
    for (QLineEdit *code : {m_partyCode, m_venCode})
        installKeyFilter(code, KeyFilterKind::DigitsMinus);
    // The entry form takes a decimal point in its amounts, the modification form a minus instead.
    const KeyFilterKind amountKeys = m_mode == Mode::Entry ? KeyFilterKind::DecimalOnly : KeyFilterKind::DigitsMinus;
    for (QLineEdit *amount : {m_customerAmount, m_vendorAmount})
        installKeyFilter(amount, amountKeys);

    // The cast gives both branches one pointer type; a label pointer and a line edit pointer have
    // no common type the conditional could pick by itself.
    QWidget *docNo = m_mode == Mode::Entry ? static_cast<QWidget *>(m_docNoLabel) : m_docNoBox;
    int row = 0;
    // Adds one grid row and moves the row counter on, so the order of the calls below is the order
    // on screen. The optional second pair goes into columns 2 and 3.
    auto line = [&](const QString &caption, const QList<QWidget *> &widgets, const QString &caption2 = {},
                    QWidget *second = nullptr) {
        addCaptionedCell(grid, row, 0, caption, widgets);
        if (second) {
            auto *label2 = new QLabel(caption2, frame);
            label2->setBuddy(second);
            grid->addWidget(label2, row, 2);
            grid->addWidget(second, row, 3);
        }
        ++row;
    };
    line("DOCUMENT CODE", {m_docCode}, "IN-DOCUMNT CODE", m_inDocCode);
    line("DOCUMENT NO", {docNo}, "IN-DOCUMNT NO", m_inDocNo);
    line("DOCUMENT &DATE", {m_docDate});
    line("TOUR &DATE", {m_tourDate});
    line("PARTY &CODE", {m_partyCode, m_srcParty});
    line("PARTY NAME", {m_partyName});
    line("SERVICE T&YPE", {m_servType, m_servCode});
    line("SER&VICE DETAILS", {m_servName});
    line("AMOUNT INR /-", {m_customerAmount});
    line("AMT IN WORDS", {m_customerWords});
    line("&VENDOR CODE", {m_venCode, m_srcVendor});
    line("VENDOR NAME", {m_venName});
    line("AMOUNT INR /-", {m_vendorAmount});
    line("AMT IN WORDS", {m_vendorWords});
    line("STATUS", {m_status});
    line("CREATED BY - ON", {m_createdByOn});

    QList<QWidget *> order = {m_docDate, m_tourDate, m_partyCode, m_servType, m_servName,
                              m_customerAmount, m_venCode, m_vendorAmount};
    // The search buttons come last in the tab order, so typing runs from field to field without
    // stopping at them. The modification form starts at the number box and has the vendor's button
    // before the party's.
    if (m_mode == Mode::Entry)
        order << m_srcParty << m_srcVendor;
    else
        order = QList<QWidget *>{m_docNoBox} + order + QList<QWidget *>{m_srcVendor, m_srcParty};
    // setTabOrder links only two widgets at a time, so the chain is built pair by pair from the
    // front: first to second, second to third, and so on.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(820, 560);

    watchAmountBox(m_customerAmount, m_customerWords, " Rupees Only /-");
    watchAmountBox(m_vendorAmount, m_vendorWords, " Rupees Only /-");
    // Each change of the service text triggers a database read for its code, which is why
    // Load_ANDP_Services silences the box while it refills it.
    connect(m_servType, &QComboBox::currentTextChanged, this, &SwsForm::Show_ServCode);
    onEnter(m_partyCode, [this] { Show_PartyName(); });
    onEnter(m_venCode, [this] { Show_VendorName(); });
    const bool entry = m_mode == Mode::Entry;
    connect(m_srcParty, &QPushButton::clicked, this, [this, entry] {
        search(entry ? kEntryCustomerCaller : kModCustomerCaller, m_partyCode, &SwsForm::Show_PartyName);
    });
    connect(m_srcVendor, &QPushButton::clicked, this, [this, entry] {
        search(entry ? kEntryVendorCaller : kModVendorCaller, m_venCode, &SwsForm::Show_VendorName);
    });
    installEnterMovesOn(this);
}

// Refills the service box and then looks up the code of the first entry. The form needs this
// before a service can be saved, since the check refuses an entry without a service code.
void SwsForm::Load_ANDP_Services()
{
    ReadResult<QStringList> types = ReadResult<QStringList>::notFound();
    {
        // The inner block ends the busy cursor before a message can appear below.
        BusyCursor busy;
        types = Sws_ServiceTypes(m_context.db,
                                 m_mode == Mode::Entry ? ServiceOrder::ByDescription : ServiceOrder::ByCode);
    }
    {
        // Clearing and refilling would each report a changed text and start a code look-up. With
        // the signals blocked, the single call at the end does that work once.
        const QSignalBlocker quiet(m_servType);
        m_servType->clear();
        if (types.isFound() && !types->isEmpty()) {
            m_servType->addItems(*types);
            m_servType->setCurrentIndex(0);
        }
    }
    // The list stays empty, so that no save passes the service check.
    sayWhereFilled(m_servType, types.isFailed() ? WhereFilled() : accountHeadsWhere(kDebitNoteCode));
    if (types.isFailed())
        m_context.messages->info(this, types.error());
    // Called even when the read failed or found nothing, so that a code left from the earlier list
    // is wiped.
    Show_ServCode();
}

void SwsForm::Show_ServCode()
{
    // Cleared before the look-up, so a failed or empty answer leaves no code from the service
    // chosen before. The save check then refuses the entry instead of storing the wrong head.
    m_serviceCode.clear();
    m_servCode->clear();
    if (m_servType->currentIndex() < 0)
        return;
    const ReadResult<QString> code =
        whileBusy([&] { return Sws_ServiceCode(m_context.db, m_servType->currentText()); });
    if (code.isFailed())
        m_context.messages->info(this, code.error());
    if (code.isFound()) {
        m_serviceCode = *code;
        showValue(m_servCode, *code);
    }
}

void SwsForm::Show_PartyName() { showSwsPartyName(m_context, this, m_partyCode, m_partyName); }

void SwsForm::Show_VendorName() { showSwsPartyName(m_context, this, m_venCode, m_venName); }

// Works from the status label, so it must run after the label is set. clearFields calls it itself;
// showStored does not, and leaves that to its caller. With an empty status the entry form is open,
// and with any other it is locked; the modification form locks only on the cancelled status.
void SwsForm::Chk_DocStatus()
{
    const QString status = labelValue(m_status);
    // A new service is open; the entry form locks a saved one, the modification form a cancelled one.
    const bool locked = m_mode == Mode::Entry ? !status.isEmpty() : status == ledger::kCancelled;
    for (QDateEdit *date : {m_docDate, m_tourDate}) {
        date->setEnabled(!locked);
        setLockedLook(date, locked);
    }
    for (QWidget *field : {static_cast<QWidget *>(m_partyCode), static_cast<QWidget *>(m_servType),
                           static_cast<QWidget *>(m_servName), static_cast<QWidget *>(m_customerAmount),
                           static_cast<QWidget *>(m_venCode), static_cast<QWidget *>(m_vendorAmount)})
        setLockedLook(field, locked);
    const QString whyOff = why_off::byStatus(status);
    setButtonEnabled(m_srcParty, !locked, whyOff);
    setButtonEnabled(m_srcVendor, !locked, whyOff);
    m_toolbar->setEnabled(3, !locked, whyOff);
}

// Asks the toolbar action itself, so the answer is whatever the last status check left there.
bool SwsForm::saveEnabled() const { return m_toolbar->action(3)->isEnabled(); }

void SwsForm::clearFields()
{
    showValue(m_docCode, kDebitNoteCode);
    showValue(m_inDocCode, kCreditNoteCode);
    m_docDate->setDate(QDate::currentDate());
    m_tourDate->setDate(QDate::currentDate());
    m_partyName->clear();
    m_servName->clear();
    // The words are cleared after the amount is set, so the label ends up blank whatever the
    // amount box's watcher wrote into it.
    m_customerAmount->setText("0.00");
    m_customerWords->clear();
    m_venName->clear();
    m_vendorAmount->setText("0.00");
    m_vendorWords->clear();
    m_status->clear();
    m_createdByOn->clear();
    // Focus moves only in a window already on screen; a reset before the first showing leaves it
    // alone.
    if (isVisible())
        m_partyCode->setFocus();
    // Last, because it reads the status label emptied above; the empty status unlocks the fields
    // again after a locked record.
    Chk_DocStatus();
}

SwsEntry SwsForm::gatherEntry() const
{
    SwsEntry entry;
    entry.docDate = m_docDate->date();
    entry.tourDate = m_tourDate->date();
    entry.customerCode = m_partyCode->text();
    entry.serviceType = m_servType->currentText();
    // Taken from the last look-up, not from the label, which is for display only.
    entry.serviceCode = m_serviceCode;
    entry.details = m_servName->text();
    entry.customerAmount = m_customerAmount->text();
    entry.vendorCode = m_venCode->text();
    entry.vendorAmount = m_vendorAmount->text();
    return entry;
}

// Gives back the check only when it passed and the user agreed. A refusal and a declined question
// look the same to the caller, which simply stops; any message has been shown by then.
std::optional<SwsCheck> SwsForm::checkAndConfirm(const SwsEntry &entry, SwsStep step)
{
    SwsCheck check;
    {
        BusyCursor busy;
        check = Sws_Check(m_context.db, entry);
    }
    // The names are refreshed even when the check goes on to refuse, so a code that finds no party
    // blanks an outdated name. After a database failure the old names stay.
    if (check.namesRead) {
        showValue(m_partyName, check.customerName);
        showValue(m_venName, check.vendorName);
    }
    if (!check.ok()) {
        // The missing service is recognised by its message text, as that refusal names no field;
        // only then is the hint on where the list is filled added.
        m_context.messages->info(this, check.message == kNoServiceRefusal ? withWhereFilled(check.message, m_servType)
                                                                           : check.message);
        focusNamed(this, check.field);
        return std::nullopt;
    }
    if (!m_context.messages->confirm(this, Sws_Confirmation(step, entry, check)))
        return std::nullopt;
    return check;
}

void SwsForm::showStored(const StoredSws &stored, bool chooseService)
{
    m_docDate->setDate(stored.docDate);
    m_tourDate->setDate(stored.tourDate);
    m_partyCode->setText(stored.customerCode);
    showValue(m_partyName, stored.customerName);
    m_servName->setText(stored.details);
    if (chooseService) {
        // Choosing a text that is already current sends no signal, so the code is looked up
        // explicitly afterwards. It comes from the account heads and not from the stored service.
        chooseByText(m_servType, stored.serviceType);
        Show_ServCode();
    }
    m_customerAmount->setText(stored.customerAmount.amountText());
    // Written after the amount, so the stored wording is what remains in the label that the amount
    // watcher also uses.
    showValue(m_customerWords, stored.customerWords);
    m_venCode->setText(stored.vendorCode);
    showValue(m_venName, stored.vendorName);
    m_vendorAmount->setText(stored.vendorAmount.amountText());
    showValue(m_vendorWords, stored.vendorWords);
    showValue(m_status, stored.status);
    showValue(m_createdByOn, stored.createdByOn);
}

void SwsForm::search(int caller, QLineEdit *code, void (SwsForm::*lookup)())
{
    // The search answers through a callback, by which time the form or the box may be gone. The
    // guarded pointers turn null in that case and the pick is dropped.
    QPointer<SwsForm> self(this);
    QPointer<QLineEdit> box(code);
    frm_Search_Party::open(m_context, this, caller, [self, box, lookup](const QString &picked) {
        if (!self || !box)
            return;
        // The box is filled first because the look-up takes its code from there. Passing the
        // look-up as a member pointer lets one function serve both party and vendor.
        box->setText(picked.trimmed());
        (self->*lookup)();
    });
}
