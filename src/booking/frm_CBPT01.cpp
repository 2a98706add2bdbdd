/*
 * Runs the booking form for both desks: it moves between a blank state and a stored record, opens
 * or locks widgets from the booking's flags, and hands saving and refreshing to the booking
 * functions. Showing a record first blanks the form through Load_Init, then fills the boxes and
 * m_flags, and then repeats the party, lead and quotation look-ups. A save or refresh that
 * succeeds ends in Show_Record, so the form displays what was stored. The sales desk shares this
 * code but has fewer widgets, hence the isSales() exits and the null checks.
 */
#include "booking/frm_CBPT01.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/vb_colour.h"
#include "app/why_off.h"
#include "booking/booking_child_openers.h"
#include "booking/booking_kind.h"
#include "booking/booking_record.h"
#include "booking/booking_refresh.h"
#include "booking/booking_save.h"
#include "booking/frm_SearchCBPT01.h"
#include "leads/frm_SearchLead.h"
#include "quotation/register/frm_SearchQuotation.h"
#include "registration/frm_Search_Party.h"
#include "reports/print_hotel_voucher.h"
#include "reports/print_money_voucher.h"
#include "app/number_text.h"
#include "app/vb_grid.h"
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Each desk's number in the searches' tables of callers.
struct Callers {
    int party, lead, booking, quotation;
};
constexpr Callers kOperationsCallers{5, 5, 1, frm_SearchQuotation::kOperationsBookingCaller};
constexpr Callers kSalesCallers{40, 8, 9, frm_SearchQuotation::kSalesBookingCaller};

const QString kLockedStyle = "background-color: %1;";

} // namespace

// The public constructor is the operations desk's; another desk comes in through the protected
// one, which takes the desk as an argument.
frm_CBPT01::frm_CBPT01(AppContext &context, QWidget *parent) : frm_CBPT01(context, BookingDesk::Operations, parent) {}

frm_CBPT01::frm_CBPT01(AppContext &context, BookingDesk desk, QWidget *parent)
    : QWidget(parent), m_context(context), m_desk(desk)
{
    // Must come first: wireEvents connects the widgets made here, and Load_Init clears them.
    buildForm();
    wireEvents();
    // Form_Load.
    Load_Init(true);
    readLdopCodes();
}

// Defaulted here and not in the header, because m_toolbar is a unique_ptr to a type the header
// only declares; deleting it needs the full FormToolbar.
frm_CBPT01::~frm_CBPT01() = default;

void frm_CBPT01::wireEvents()
{
    // The lambdas below capture this by value, since they run after this function has returned.
    const Callers callers = isSales() ? kSalesCallers : kOperationsCallers;
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_CBPT01::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, [this, callers] {
        frm_SearchCBPT01::open(m_context, this, callers.booking, [this](qint64 number) { Show_Record(number); });
    });

    connect(m_billParty, &QLineEdit::returnPressed, this, &frm_CBPT01::Show_BillPartyDetails);
    connect(m_leadNo, &QLineEdit::returnPressed, this, &frm_CBPT01::Show_LeadDetails);
    connect(m_quotationNo, &QLineEdit::returnPressed, this, &frm_CBPT01::Show_QuotationDetails);
    // A pick is written into the box and then takes the same path as a typed code followed by
    // Enter.
    connect(m_srcParty, &QPushButton::clicked, this, [this, callers] {
        frm_Search_Party::open(m_context, this, callers.party, [this](const QString &code) {
            m_billParty->setText(code.trimmed());
            Show_BillPartyDetails();
        });
    });
    connect(m_srcLead, &QPushButton::clicked, this, [this, callers] {
        frm_SearchLead::open(m_context, this, callers.lead, [this](const QString &number) {
            m_leadNo->setText(number.trimmed());
            Show_LeadDetails();
        });
    });

    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_CBPT01::Refresh_Record);
    connect(m_srcQuotation, &QPushButton::clicked, this, [this, callers] {
        frm_SearchQuotation::open(m_context, this, callers.quotation, [this](const QString &number) {
            m_quotationNo->setText(number.trimmed());
            Show_QuotationDetails();
        });
    });

    // A receipt's row of FRGrid reprints that receipt.
    connect(m_frGrid, &VbGrid::rowPicked, this, [this] { printReceiptOfRow(); });

    connect(m_childButtons[MoneyReceipt], &QPushButton::clicked, this, [this] {
        // The result can be null, and then there is no window to retitle.
        QWidget *receipt = openBookingChild(BookingChild::MoneyReceipt, m_context, *this);
        if (isSales() && receipt)
            receipt->setWindowTitle("MONEY RECEIPT PACKAGE TOUR ( FRDB01 ) - SALES ");
    });
    if (isSales()) {
        connect(m_hotelVoucher, &QPushButton::clicked, this, [this] {
            // The quotation last looked up wins over the box's text. With 118 looked up and 120
            // typed over it without Enter, 118 is printed; with no look-up and no whole number in
            // the box, 0 is passed on.
            const std::optional<qint64> typed = wholeNumber(m_quotationNo->text().trimmed());
            const qint64 number = m_quotation ? m_quotation->number : typed.value_or(0);
            printHotelVoucher(m_context, number, this);
        });
        return;
    }

    // The hotel, vehicle and other-charge notes, the payment and the refund
    // open from here. The refund's save refuses a booking that is not stored
    // and approved.
    const auto opens = [this](BookingChild document) {
        // The document kind is captured by value, because the parameter ends when opens returns
        // while the button keeps the lambda.
        return [this, document] { openBookingChild(document, m_context, *this); };
    };
    connect(m_childButtons[HotelNote], &QPushButton::clicked, this, opens(BookingChild::HotelNote));
    connect(m_childButtons[VehicleNote], &QPushButton::clicked, this, opens(BookingChild::VehicleNote));
    connect(m_childButtons[OtherChargeNote], &QPushButton::clicked, this, opens(BookingChild::OtherChargeNote));
    connect(m_childButtons[Payment], &QPushButton::clicked, this, opens(BookingChild::Payment));
    connect(m_addRefund, &QPushButton::clicked, this, opens(BookingChild::Refund));
    connect(m_ftGrid, &VbGrid::cellDoubleClicked, this, [this] { printPaymentOfRow(); });
}

void frm_CBPT01::readLdopCodes() { m_ldopCodes.read(m_context, this); }

// Built from the results of the look-ups and not from the boxes' text. The quotation and party
// fields keep their defaults while nothing is found, and docNo is 0 for an unstored booking even
// when m_unstoredNo holds a number.
BookingIdentity frm_CBPT01::identity() const
{
    BookingIdentity id;
    id.docCode = booking_db::kCode;
    id.docNo = m_docNo;
    if (m_quotation) {
        id.quotationNo = m_quotation->number;
        id.startDate = m_quotation->start;
    }
    if (m_party) {
        id.billPartyCode = m_party->code;
        id.billPartyName = m_party->name;
    }
    return id;
}

void frm_CBPT01::showDocNo()
{
    m_docNoLabel->setText(" " + QString::number(m_docNo));
}

void frm_CBPT01::showFailure(const QString &error)
{
    m_context.messages->info(this, error);
}

// ---- the blank state and the document state ----------------------------------

void frm_CBPT01::Load_Init(bool newBooking)
{
    // With false the number stays, as Show_Record has just set it. With true both numbers go, so
    // one kept from a failed save is given up here.
    if (newBooking)
        m_docNo = m_unstoredNo = 0;
    m_storedParty = 0;
    showDocNo();
    m_docCodeLabel->setText(QString(" ") + booking_db::kCode);
    m_fileNo->clear();
    m_docDate->setDate(QDate::currentDate());
    for (QLabel *label : {m_statusLabel, m_createdOnBy, m_updateOnBy, m_cnclOnBy, m_lockUpdByOn})
        label->clear();

    // Reset before Chk_DocStatus is called below, which reads these flags; otherwise the blank
    // form would keep the locks of the booking shown before.
    m_flags = BookingFlags{};
    m_flags.lockBooking = "N";
    m_flags.lockChild.fill("N");
    m_lockBooking->setText(" N");
    for (QLabel *lock : m_childLocks)
        if (lock)  // the sales desk shows the money-receipt lock only
            lock->setText(" N");

    m_billParty->clear();
    clearParty();
    for (QLineEdit *field : {m_touristName, m_touristMob, m_touristEmail, m_touristPan, m_touristAadhar,
                             m_touristPassport, m_touristLicence, m_bookBy})
        field->clear();
    m_leadNo->clear();
    clearLead();
    m_quotationNo->clear();
    clearQuotation();
    m_balance->setText("BALANCE AMOUNT : 0.00");
    if (!isSales()) {
        m_feedback->clear();
        m_totalFtcr->setText("TOTAL AMOUNT : 0.00");
        m_totalFtrf->setText("TOTAL AMOUNT : 0.00");
    }
    // Refresh stays off until Show_Record finds a booking. Refresh_Record and refreshAsShown read
    // this state before they write.
    m_toolbar->setEnabled(5, false, why_off::kSaveFirst);

    Chk_DocStatus();
    LoadEmptyGridHotel();
    Load_EmptyGridVeh();
    Load_EmptyOthrCost();
    Load_EmptyGridSummary();
    Load_EmptyFRGrid();
    Load_EmptyANCPHotel();
    Load_EmptyANCPVehicle();
    Load_EmptyANCPOthrChrg();
    if (isSales())
        return;
    Load_EmptyGridOutStanding();
    Load_EmptyFTGrid();
    Load_EmptyRFGrid();
    Load_EmptyGridFAAN();
    Load_Empty_GridOutstanding_Summ();
}

// Keep leaves the widget as the previous call left it, so the outcome can depend on earlier calls.
// A null widget is passed over.
void frm_CBPT01::apply(Switch change, QWidget *widget)
{
    if (change == Switch::Keep || !widget)
        return;
    widget->setEnabled(change == Switch::On);
}

// The switch turns the button on or off, or keeps it as it is; either way,
// while off it says why.
void frm_CBPT01::applyButton(Switch change, QPushButton *button, const QString &whyOff)
{
    if (!button)
        return;
    const bool on = change == Switch::Keep ? button->isEnabled() : change == Switch::On;
    setButtonEnabled(button, on, whyOff);
}

void frm_CBPT01::setBoxLocked(QLineEdit *field, bool locked)
{
    field->setReadOnly(locked);
    // Unlocking sets an empty style sheet, which replaces the box's whole sheet; any other styling
    // put on the box itself would be lost.
    field->setStyleSheet(locked ? kLockedStyle.arg(vbColour(kApprovedColour).name()) : QString());
}

void frm_CBPT01::applyHeader(Switch change, const QString &whyOff)
{
    // Keep leaves the date, the boxes and the search buttons untouched; below this point the
    // switch is either On or Off.
    if (change == Switch::Keep)
        return;
    const bool open = change == Switch::On;
    // The sales desk never types a date: a new booking is dated today.
    m_docDate->setEnabled(open && !isSales());
    // The colour follows the lock and not the enabled state: on the sales desk an open booking has
    // a disabled date without the locked colour.
    m_docDate->setStyleSheet(open ? QString() : kLockedStyle.arg(vbColour(kApprovedColour).name()));
    for (QLineEdit *number : {m_billParty, m_leadNo, m_quotationNo})
        setBoxLocked(number, !open);
    for (QPushButton *search : {m_srcParty, m_srcLead, m_srcQuotation})
        applyButton(change, search, whyOff);
}

// Lays the switches that Booking_Access derives from m_flags on the widgets, so it must run again
// whenever the flags change. Show_Record gets here twice, first through Load_Init with blank flags
// and then with the stored ones; a Keep in the second pass leaves what the first one set.
void frm_CBPT01::Chk_DocStatus()
{
    const BookingAccess access = Booking_Access(m_flags);
    apply(access.tabs, m_tab1);
    if (access.save != Switch::Keep)
        m_toolbar->setEnabled(3, access.save == Switch::On, access.saveWhyOff);
    applyHeader(access.header, access.headerWhyOff);
    // Keep has to be filtered out first: setBoxLocked knows only locked or not, and Keep would
    // compare unequal to Off and unlock the boxes.
    if (access.tourist != Switch::Keep)
        for (QLineEdit *field : {m_touristName, m_touristMob, m_touristEmail, m_touristPan, m_touristAadhar,
                                 m_touristPassport, m_touristLicence})
            setBoxLocked(field, access.tourist == Switch::Off);
    if (access.otherBoxes != Switch::Keep)
        for (QLineEdit *field : {m_fileNo, m_bookBy})
            setBoxLocked(field, access.otherBoxes == Switch::Off);
    // One index serves the access arrays, m_childButtons and m_childLocks. A button this desk does
    // not have is null, and applyButton skips it.
    for (int i = 0; i < kChildDocuments; ++i)
        applyButton(access.childDocuments[i], m_childButtons[i], access.childWhyOff[i]);
    showStatusMissing(access);
}

// A lock whose button waits for an accounts status says so, as the button does.
void frm_CBPT01::showStatusMissing(const BookingAccess &access)
{
    const QString text = Booking_StatusMissingText();
    for (int i = 0; i < kChildDocuments; ++i) {
        const bool missing = access.statusMissing[i];
        if (!m_childLocks[i])
            continue;
        // The tooltip is cleared when no status is missing, but the lock's text is not restored
        // here. The plain letter comes from Load_Init or showRecord, which must therefore run
        // before Chk_DocStatus.
        m_childLocks[i]->setToolTip(missing ? text : QString());
        if (missing)
            m_childLocks[i]->setText(kStatusMissingLock);
    }
}

// ---- a stored booking -------------------------------------------------------

void frm_CBPT01::Show_Record(qint64 number)
{
    // Its many reads tell a lost server once.
    const LossToldOnce once(m_context.messages);
    // Declared outside the block so that BusyCursor is destroyed before any message is shown.
    ReadResult<BookingRecord> read = ReadResult<BookingRecord>::notFound();
    {
        BusyCursor busy;
        read = readBooking(m_context.db, number);
    }
    // The user who cancelled the read keeps the booking shown, under its own number.
    if (read.outcome().cancelled())
        return;
    // Set before Load_Init, which displays it. If the read failed or found nothing, the form stays
    // on this number with blank boxes and Refresh off.
    m_docNo = number;
    m_unstoredNo = 0;
    Load_Init(false);
    if (read.isFailed()) {
        showFailure(read.error());
        return;
    }
    if (!read.isFound())
        return;
    showRecord(read.value());
    m_toolbar->setEnabled(5, true);
    Show_CBPTBalance();
    Chk_DocStatus();
    // The look-ups work on the numbers showRecord has put in the boxes, so they must follow it;
    // they set what identity() and a later save use.
    Show_BillPartyDetails();
    Show_LeadDetails();
    Show_QuotationDetails();
    fillMoneyReceipts();
    Load_ANCPHotel();
    Load_ANCPVehicle();
    Load_ANCPOthrChrg();
    if (isSales())
        return;
    Load_Outstanding();
    fillPayments();
    fillRefunds();
    Load_GridFAAN();
}

// Fills the boxes, the labels and m_flags, but not m_party, m_lead or m_quotation, which are left
// to the look-ups that Show_Record runs afterwards.
void frm_CBPT01::showRecord(const BookingRecord &b)
{
    m_fileNo->setText(b.fileNo);
    // An invalid stored date leaves today's date, set by Load_Init, in the box.
    if (b.docDate.isValid())
        m_docDate->setDate(b.docDate);
    m_billParty->setText(b.partyCode);
    // toLongLong gives 0 for an empty or non-numeric code, which is the value m_storedParty uses
    // for no party.
    m_storedParty = b.partyCode.toLongLong();
    m_touristName->setText(b.touristName);
    m_touristMob->setText(b.touristMobile);
    m_touristEmail->setText(b.touristEmail);
    m_touristPan->setText(b.touristPan);
    m_touristAadhar->setText(b.touristAadhar);
    m_touristPassport->setText(b.touristPassport);
    m_touristLicence->setText(b.touristLicence);
    m_bookBy->setText(b.bookedBy);
    m_leadNo->setText(b.leadNo);
    m_quotationNo->setText(b.quotationNo);
    m_statusLabel->setText(" " + b.status);
    m_createdOnBy->setText(b.createdOnBy);
    m_updateOnBy->setText(b.updateOnBy);
    m_cnclOnBy->setText(b.cancelledOnBy);
    m_lockBooking->setText(" " + b.lockBooking);
    m_lockUpdByOn->setText(b.lockUpdateByOn);
    // The order must match the child-document index behind m_childLocks and m_childButtons;
    // swapping two entries would show and apply a lock on the wrong document.
    const std::array<QString, kChildDocuments> locks = {b.lockMoneyReceipt, b.lockHotel, b.lockVehicle,
                                                        b.lockOtherCharge, b.lockPayment};
    for (int i = 0; i < kChildDocuments; ++i)
        if (m_childLocks[i])
            m_childLocks[i]->setText(" " + locks[i]);
    if (m_feedback)
        m_feedback->setPlainText(b.feedback);

    // The flags take the bare values, without the leading space that the labels carry: "N" here, "
    // N" on the label.
    m_flags.status = b.status;
    m_flags.lockBooking = b.lockBooking;
    m_flags.lockChild = locks;
}

// Rewrites the stored booking from its quotation as it now stands, after
// showing it afresh; the form then shows what was stored.
void frm_CBPT01::Refresh_Record()
{
    if (isSales()) {
        refreshAsShown();
        return;
    }
    const qint64 number = m_docNo;
    Show_Record(number);
    // Show_Record returns no result, so the Refresh action serves as the sign: a read that failed
    // or found nothing leaves it off, and then nothing is rewritten.
    if (!m_toolbar->action(5)->isEnabled())
        return;
    BookingRefresh refreshed;
    {
        BusyCursor busy;
        refreshed = Booking_Refresh(m_context.db, number, m_context.login ? m_context.login->User_FullName : QString());
    }
    // A missing quotation was reported by the re-read itself.
    if (refreshed.result == BookingRefresh::Result::QuotationMissing)
        return;
    if (!refreshed.done()) {
        showFailure(refreshed.message);
        return;
    }
    Show_Record(number);
}

// ---- the vouchers of the accounts grids -------------------------------------------
// Column 3 of the current row holds the document's number; the blank row of
// an empty grid prints nothing.

void frm_CBPT01::printReceiptOfRow()
{
    const std::optional<qint64> number = wholeNumber(m_frGrid->textMatrix(m_frGrid->currentRow(), 3).trimmed());
    // Records start at row 1, so the heading row or no current row prints nothing, whatever the
    // cell holds.
    if (!number || m_frGrid->currentRow() < 1)
        return;
    // repaint() draws the form at once instead of waiting for the event loop, so it is up to date
    // before the voucher work starts.
    repaint();
    printMoneyVoucher(m_context, MoneyVoucher::Receipt, *number, this);
}

void frm_CBPT01::printPaymentOfRow()
{
    const std::optional<qint64> number = wholeNumber(m_ftGrid->textMatrix(m_ftGrid->currentRow(), 3).trimmed());
    if (!number || m_ftGrid->currentRow() < 1)
        return;
    repaint();
    printMoneyVoucher(m_context, MoneyVoucher::Payment, *number, this);
}

// ---- the save -----------------------------------------------------------------

// The sales desk's refresh: the booking as the form shows it, tourist boxes as
// typed, is written without reading it first; the form then shows what was
// stored. A booking that cannot be refreshed is told why.
void frm_CBPT01::refreshAsShown()
{
    // A number of 0 means that no stored booking is on the form, so there is nothing to rewrite.
    if (!m_toolbar->action(5)->isEnabled() || m_docNo <= 0)
        return;
    BookingRefresh refreshed;
    {
        BusyCursor busy;
        refreshed =
            Booking_RefreshShown(m_context.db, shownInput(), m_context.login ? m_context.login->User_FullName : QString());
    }
    // On failure Show_Record is not reached, so the text typed in the boxes stays.
    if (!refreshed.done()) {
        showFailure(refreshed.message);
        return;
    }
    Show_Record(m_docNo);
}

BookingSaveInput frm_CBPT01::shownInput() const
{
    BookingSaveInput input;
    // A stored number wins. On a new form both are 0, so 0 is passed. After a save that drew 512
    // and then failed, m_docNo is still 0 and m_unstoredNo is 512, so the next save passes 512.
    input.bookingNo = m_docNo != 0 ? m_docNo : m_unstoredNo;
    input.docDate = m_docDate->date();
    input.fileNo = m_fileNo->text();
    // The look-up results go along with the raw text of their boxes below, because the two can
    // differ when a box was edited after its look-up.
    input.party = m_party;
    input.lead = m_lead;
    input.quotation = m_quotation;
    input.typedParty = m_billParty->text();
    input.typedLead = m_leadNo->text();
    input.typedQuotation = m_quotationNo->text();
    input.touristName = m_touristName->text();
    input.touristMobile = m_touristMob->text();
    input.touristEmail = m_touristEmail->text();
    input.touristPan = m_touristPan->text();
    input.touristAadhar = m_touristAadhar->text();
    input.touristPassport = m_touristPassport->text();
    input.touristLicence = m_touristLicence->text();
    input.bookedBy = m_bookBy->text();
    return input;
}

void frm_CBPT01::Save_Record()
{
    // Not const: Booking_Save leaves the number it used in input.bookingNo, which is read below
    // after a failure as well as after a success.
    BookingSaveInput input = shownInput();
    if (const BookingCheck check = Booking_Check(input); !check.ok()) {
        showFailure(check.message);
        // check.focus is matched against the widgets' object names; with no name, or one that no
        // child has, the focus stays where it is.
        if (QWidget *field = check.focus.isEmpty() ? nullptr : findChild<QWidget *>(check.focus))
            field->setFocus();
        return;
    }
    // Declining leaves the form as typed; Booking_Save has not run yet, so nothing is written and
    // no number is drawn.
    if (!m_context.messages->confirm(this, Booking_ConfirmText(input)))
        return;

    Outcome saved;
    {
        BusyCursor busy;
        saved = Booking_Save(m_context.db, input, m_context.login ? m_context.login->User_FullName : QString());
    }
    if (!saved) {
        // A number once drawn stays with the form, unshown until stored: the
        // next save stores under it.
        if (m_docNo == 0)
            m_unstoredNo = input.bookingNo;
        showFailure(saved.error);
        return;
    }
    m_context.messages->info(this, kBookingSavedText);
    // For a new booking m_docNo is still 0 here, so the number comes from the input; Show_Record
    // then sets m_docNo and clears m_unstoredNo.
    Show_Record(input.bookingNo);
}
