/*
 * Runs one entry window for both kinds of advice note, either as a new posting from a booking or
 * as a modification without one. Construction builds the widgets, connects them, fills the item
 * list and then resets the form through Load_Init. Saving reads the party again, gathers the
 * fields into an entry, checks it, asks for confirmation and stores it; Show_Record then reads the
 * stored row back into the fields. Load_Init is the common reset for clearing and for showing, and
 * Chk_DocStatus decides from the status label what may be edited or saved.
 */
#include "postings/advice_notes/advice_note_form.h"
#include "app/busy_cursor.h"
#include "app/empty_list.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/off_button.h"
#include "app/why_off.h"
#include "postings/advice_notes/advice_note_common.h"
#include "app/vb_grid.h"
#include "booking/booking_host.h"
#include "postings/advice_notes/advice_note_kinds.h"
#include "postings/advice_notes/vehicle_days.h"
#include "postings/booking_documents/doc_form_parts.h"
#include "postings/booking_documents/doc_party.h"
#include "postings/booking_documents/master_lists.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "registration/frm_Search_Party.h"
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

constexpr int kSaveButton = 3;
// One of these four numbers tells the party search which form opened it.
constexpr int kVehicleCaller = 7;
constexpr int kOtherChargeCaller = 16;
constexpr int kVehicleModCaller = 19;
constexpr int kOtherChargeModCaller = 20;

// The leading blank becomes part of the label's text, so code that reads a label back has to trim
// it, as Chk_DocStatus does with the status.
QString shown(const QString &value) { return " " + value; }
QString shown(qint64 value) { return " " + QString::number(value); }

QDateEdit *datePicker(QWidget *parent, const QString &name)
{
    return Posting_MakeDatePicker(parent, name);
}

} // namespace

// m_host stays set for the form's whole life and marks it as a new posting, while m_hostWidget
// turns null when the booking form is destroyed. That is why m_hostWidget is tested before m_host
// is called.
frm_AdviceNote::frm_AdviceNote(AppContext &context, NoteKind kind, BookingHost &host, QWidget *parent)
    : QWidget(parent), m_context(context), m_kind(kind), m_hostWidget(host.hostWidget()), m_host(&host)
{
    setUp();
}

// m_host stays null here, which is what isModification() tests. A widget with a parent would be
// embedded in it; the Dialog flag makes it a window of its own, which is then centred on the
// parent's window.
frm_AdviceNote::frm_AdviceNote(AppContext &context, NoteKind kind, QWidget *parent)
    : QWidget(parent), m_context(context), m_kind(kind)
{
    setUp();
    if (parent) {
        setWindowFlag(Qt::Dialog, true);
        Centre_Form(this, parent->window());
    }
}

// The order matters: wireEvents needs the widgets of buildFields, and loadItems fills the item
// list before Load_Init chooses its first row. Load_GridVeh comes last because it reads by the
// quotation number and start date that Load_Init takes from the booking.
void frm_AdviceNote::setUp()
{
    const QString name = isVehicle() ? "frm_CBPT01_ANCP02" : "frm_CBPT01_ANCP03";
    setObjectName(isModification() ? name + "_Mod" : name);
    if (isModification())
        setWindowTitle(isVehicle() ? "MODIFY ADVICE NOTE CREDIT POSTING - VEHICLE ( ANCP02 )"
                                   : "MODIFY ADVICE NOTE CREDIT POSTING - OTHERS ( ANCP03 )");
    else
        setWindowTitle(isVehicle() ? "ADVICE NOTE CREDIT POSTING - VEHICLE ( ANCP02 )"
                                   : "ADVICE NOTE CREDIT POSTING - OTHERS ( ANCP03 )");
    m_toolbar = new FormToolbar(this, recordButtons(3));
    buildFields();
    wireEvents();
    installEnterMovesOn(this);
    adjustSize();
    loadItems();
    Load_Init(true);
    if (isVehicle() && !isModification())
        Load_GridVeh();
    (isModification() ? m_docNoBox : m_partyCode)->setFocus();
}

frm_AdviceNote::~frm_AdviceNote() { delete m_toolbar; }

void frm_AdviceNote::buildFields()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = Posting_MakeLabel(frame, "lbl_DocCode");
    // A modification takes the number in a box, a new posting only shows it in a label. The one
    // not made stays null, and later code tests the pointer.
    if (isModification()) {
        m_docNoBox = Posting_MakeBox(frame, "txt_DocNO", 18);
        installKeyFilter(m_docNoBox, KeyFilterKind::DigitsMinus);
    } else {
        m_docNo = Posting_MakeLabel(frame, "lbl_DocNO");
    }
    m_inDocCode = Posting_MakeLabel(frame, "lbl_InDocCode");
    m_inDocNo = Posting_MakeLabel(frame, "lbl_InDocNO");
    m_docDate = datePicker(frame, "txt_DocDate");
    m_partyCode = Posting_MakeBox(frame, "txt_PartyCode", 18);
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    m_srcParty = new QPushButton(":::", frame);
    m_srcParty->setObjectName("Cmd_SrcParty");
    m_partyName = Posting_MakeLabel(frame, "lbl_PartyName");
    m_partyType = Posting_MakeLabel(frame, "lbl_PartyType");
    m_billNo = Posting_MakeBox(frame, "txt_BillNo", kBillNoLength);
    installKeyFilter(m_billNo, KeyFilterKind::UpperCase);
    m_start = datePicker(frame, "txt_TourDt");
    if (isVehicle()) {
        Posting_ShowCarriedDate(m_docDate, "A vehicle advice note is dated by its tour start date, which this shows. "
                                           "Change the TOUR STRT DATE to change it.");
        connect(m_start, &QDateEdit::dateChanged, m_docDate, &QDateEdit::setDate);
    }
    m_item = Posting_MakeList(frame, isVehicle() ? "Cmb_VehBrand" : "Cmb_OthrCharge");
    m_itemCodeLabel = Posting_MakeLabel(frame, isVehicle() ? "lbl_VehBrandCode" : "lbl_OthrChrgCode");
    m_count = Posting_MakeBox(frame, isVehicle() ? "txt_NoOfVeh" : "txt_NoOfQty", 9);
    installKeyFilter(m_count, KeyFilterKind::DigitsMinus);
    // A count left empty turns into 0 on leaving the box, and that change runs Calc_Amount through
    // textChanged.
    Posting_OnLeave(m_count, [box = m_count] {
        if (box->text().trimmed().isEmpty())
            box->setText("0");
    });
    m_rate = Posting_MakeBox(frame, isVehicle() ? "txt_VehRate" : "txt_OthrCharge", 15);
    // The vehicle rate takes whole rupees; the charge one point.
    installKeyFilter(m_rate, isVehicle() ? KeyFilterKind::DigitsMinus : KeyFilterKind::NumberPointDecimal);
    BookingDoc_WatchAmountLeave(m_rate);
    m_total = Posting_MakeLabel(frame, "lbl_TotlAmount");
    m_remarks = Posting_MakeBox(frame, "txt_Remarks", kNoteRemarksLength);
    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    m_status = Posting_MakeLabel(frame, "lbl_Status");
    m_created = Posting_MakeLabel(frame, "lbl_CreatedByOn");

    int row = 0;
    Posting_AddPair(grid, row++, 0, "DOCUMENT CODE", m_docCode);
    Posting_AddPair(grid, row++, 0, "DOCUMENT NO", isModification() ? static_cast<QWidget *>(m_docNoBox) : m_docNo);
    Posting_AddPair(grid, row++, 0, isVehicle() ? "IN DOCUMENT CODE" : "IN DOCCODE", m_inDocCode);
    Posting_AddPair(grid, row++, 0, isVehicle() ? "IN DOCUMENT NO" : "IN DOCNO", m_inDocNo);
    if (isVehicle() && !isModification()) {
        m_quotNo = Posting_MakeLabel(frame, "lbl_QuotNO");
        m_qovNo = Posting_MakeLabel(frame, "lbl_QOVNo");
        Posting_AddPair(grid, row++, 0, "QUOTATION NO", m_quotNo);
        Posting_AddPair(grid, row++, 0, "QOV NO", m_qovNo);
    }
    Posting_AddPair(grid, row++, 0, "DOCUMENT &DATE", m_docDate);
    Posting_AddPair(grid, row++, 0, "PARTY &CODE", Posting_Beside(frame, m_partyCode, m_srcParty));
    Posting_AddPair(grid, row++, 0, "PARTY NAME", m_partyName);
    Posting_AddPair(grid, row++, 0, "PARTY TYPE", m_partyType);
    Posting_AddPair(grid, row++, 0, "&BILL NO", m_billNo);
    Posting_AddPair(grid, row++, 0, isVehicle() ? "TOUR STRT &DATE" : "TOUR &DATE", m_start);
    if (isVehicle()) {
        m_end = datePicker(frame, "txt_TourEndDt");
        Posting_AddPair(grid, row++, 0, "TOUR &END DATE", m_end);
    }
    Posting_AddPair(grid, row++, 0, isVehicle() ? "&VEH BRAND" : "&OTHR CHRG", Posting_Beside(frame, m_item, m_itemCodeLabel));
    Posting_AddPair(grid, row++, 0, isVehicle() ? "NOS &OF VEH." : "NO OF &QTY.", m_count);
    Posting_AddPair(grid, row++, 0, isVehicle() ? "VEHICLE RATE" : "C&HRG COST", m_rate);
    Posting_AddPair(grid, row++, 0, "TOTAL AMNT", m_total);
    Posting_AddPair(grid, row++, 0, "REMAR&KS", m_remarks);
    Posting_AddPair(grid, row++, 0, isVehicle() ? "STATUS" : "DOC STATUS", m_status);
    Posting_AddPair(grid, row++, 0, isVehicle() ? "CREATED BY-ON" : "CREATED BY - ON", m_created);
    if (isModification()) {
        m_updated = Posting_MakeLabel(frame, "lbl_UpdateByOn");
        Posting_AddPair(grid, row++, 0, isVehicle() ? "UPDATE BY-ON" : "UPDATE BY - ON", m_updated);
    }
    frame->setMinimumWidth(560);

    auto *layout = new QHBoxLayout;
    layout->addWidget(frame);
    // Made under the same condition as m_qovNo, so the double-click handler, connected only when
    // m_days exists, can write to that label without testing it.
    if (isVehicle() && !isModification()) {
        m_days = new VbGrid(this);
        m_days->setObjectName("GridVeh");
        m_days->setMinimumWidth(520);
        layout->addWidget(m_days, 1);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setMenuBar(m_toolbar->bar());
    outer->addLayout(layout);

    // The variants of the form have different fields, so the tab chain is collected in a list and
    // each neighbouring pair is linked. The document date comes right after the number box in a
    // modification, but behind the party search button in a new posting.
    QList<QWidget *> order;
    if (m_docNoBox)
        order << m_docNoBox << m_docDate;
    order << m_partyCode << m_billNo << m_start;
    if (m_end)
        order << m_end;
    order << m_item << m_count << m_rate << m_remarks << m_srcParty;
    if (!m_docNoBox)
        order << m_docDate;
    if (m_days)
        order << m_days;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void frm_AdviceNote::wireEvents()
{
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(kSaveButton), &QAction::triggered, this, &frm_AdviceNote::Save_Record);
    connect(m_item, &QComboBox::currentTextChanged, this, [this] { showItemCode(); });
    connect(m_count, &QLineEdit::textChanged, this, &frm_AdviceNote::Calc_Amount);
    connect(m_rate, &QLineEdit::textChanged, this, &frm_AdviceNote::Calc_Amount);
    // Typing alone looks nothing up, so the name shown can lag behind the code until Enter is
    // pressed or Save_Record reads the party again.
    connect(m_partyCode, &QLineEdit::returnPressed, this, &frm_AdviceNote::Show_PartyName);
    if (m_docNoBox)
        connect(m_docNoBox, &QLineEdit::returnPressed, this, &frm_AdviceNote::Show_Record);
    connect(m_srcParty, &QPushButton::clicked, this, [this] {
        const int caller = isModification() ? (isVehicle() ? kVehicleModCaller : kOtherChargeModCaller)
                                            : (isVehicle() ? kVehicleCaller : kOtherChargeCaller);
        // The code chosen arrives by setText, which sends no returnPressed, so the callback has to
        // start the look-up itself.
        frm_Search_Party::open(m_context, this, caller,
                               [this](const QString &code) {
                                   m_partyCode->setText(code.trimmed());
                                   Show_PartyName();
                               });
    });
    if (m_days)
        connect(m_days, &VbGrid::cellDoubleClicked, this, [this](int row, int) {
            // The empty last row carries no date: nothing to copy.
            if (row < 1 || m_days->textMatrix(row, 2).trimmed().isEmpty())
                return;
            // Column 3 holds the day's places, as Load_GridVeh fills it; they replace whatever
            // remarks were typed.
            m_qovNo->setText(shown(0));
            m_remarks->setText(m_days->textMatrix(row, 3).trimmed());
        });
}

void frm_AdviceNote::loadItems()
{
    ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
    {
        // The inner block ends the busy cursor's life before a failure is told; the other database
        // calls here are scoped for the same reason.
        BusyCursor busy;
        names = Master_Names(m_context.db, isVehicle() ? MasterList::VehicleBrands : MasterList::OtherChargeHeads);
    }
    if (names.isFailed())
        m_context.messages->info(this, names.error());
    // After a failed read the list is filled with nothing, and Load_Init looks up no code while it
    // is empty. The hint on where heads are made is left blank then too, since the failure, not a
    // lack of heads, explains the empty list.
    Posting_FillList(m_item, names.isFound() ? names.value() : QStringList());
    // The other charges are account heads made on another form; vehicle brands are not.
    if (!isVehicle())
        sayWhereFilled(m_item, names.isFailed() ? WhereFilled{} : accountHeadsWhere("ANCP03"));
}

// The old code is dropped before the look-up, so neither a failed read nor an unknown name leaves
// the previous item's code behind. Only a failed read answers false; a name without a row answers
// true, with m_itemCode empty and the label at 0.
bool frm_AdviceNote::showItemCode(bool lookUp)
{
    m_itemCode.reset();
    m_itemCodeLabel->setText(shown(0));
    if (!lookUp)
        return true;
    ReadResult<QString> found = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        found = Master_Code(m_context.db, isVehicle() ? MasterList::VehicleBrands : MasterList::OtherChargeHeads,
                            m_item->currentText());
    }
    if (found.isFailed())
        m_context.messages->info(this, found.error());
    if (found.isFound()) {
        m_itemCode = found.value();
        m_itemCodeLabel->setText(shown(found.value()));
    }
    return !found.isFailed();
}

// Blanks the fields and reads again what surrounds the note: the booking's identity, the proposed
// start date and the first item's code. With newNote true the number is dropped as well; with
// false a new posting keeps m_number, by which Show_Record reads the row just saved. A failed read
// does not stop the reset, it only turns the answer to false.
bool frm_AdviceNote::Load_Init(bool newNote)
{
    if (newNote)
        m_number = 0;
    if (isModification()) {
        // Nothing is fetched until Enter in the number box finds a note.
        m_number = 0;
        if (newNote)
            m_docNoBox->clear();
        m_bookingCode.clear();
        m_bookingNo = 0;
        m_tourStart = QDate::currentDate();
    } else if (m_hostWidget) {
        // The booking is read afresh while its form is open; else the one on display stays.
        const BookingIdentity id = m_host->identity();
        m_bookingCode = id.docCode;
        m_bookingNo = id.docNo;
        m_quotationNo = id.quotationNo;
        m_tourStart = id.startDate;
    }
    m_docCode->setText(shown(AdviceNote_Code(m_kind)));
    if (m_docNo)
        m_docNo->setText(shown(m_number));
    m_inDocCode->setText(m_bookingCode.isEmpty() ? QString() : shown(m_bookingCode));
    m_inDocNo->setText(m_bookingNo == 0 && isModification() ? QString() : shown(m_bookingNo));
    if (m_quotNo) {
        m_quotNo->setText(shown(m_quotationNo));
        m_qovNo->setText(shown(0));
    }
    m_docDate->setDate(QDate::currentDate());
    m_partyCode->clear();
    // These two members hold the party as last read, not as typed, and gather() takes the party
    // from them. They must be cleared together with the box and labels, or the next note could
    // carry the previous party.
    m_partyCodeFound = 0;
    m_partyNameFound.clear();
    m_partyName->clear();
    m_partyType->clear();
    m_billNo->clear();
    QDate start = isVehicle() ? m_tourStart : QDate::currentDate();
    bool read = true;
    // Only a new vehicle note without a number asks for a chained start; when none is found, the
    // booking's tour start stands. After a save the number is set, and Show_Record puts the stored
    // dates in anyway.
    if (isVehicle() && m_number == 0 && !isModification()) {
        ReadResult<QDate> chained = ReadResult<QDate>::notFound();
        {
            BusyCursor busy;
            chained = VehicleNote_ChainedStart(m_context.db, m_bookingNo, m_tourStart);
        }
        read = !chained.isFailed();
        if (chained.isFailed())
            m_context.messages->info(this, chained.error());
        else if (chained.isFound())
            start = chained.value();
    }
    m_start->setDate(start.isValid() ? start : QDate::currentDate());
    // Needed besides the dateChanged connection. The document date was set to today above, and if
    // the start box already held the very day set here, no signal is sent and the document date
    // would stay at today.
    if (isVehicle())
        m_docDate->setDate(m_start->date());
    // The end is proposed one day after the start: a start on the 1st gives an end on the 2nd,
    // which AdviceNote_TourDays counts as 2 - 1 + 1 = 2 days.
    if (m_end)
        m_end->setDate(m_start->date().addDays(1));
    if (m_item->count() > 0) {
        {
            // Choosing row 0 would send currentTextChanged only if the text changes. With the
            // signal blocked, the one call of showItemCode below does the look-up in either case
            // and can be told to leave it out.
            const QSignalBlocker quiet(m_item);
            m_item->setCurrentIndex(0);
        }
        // After a read that failed the item has no code, which a save
        // refuses, rather than one looked up to the same failure.
        if (!showItemCode(read))
            read = false;
    }
    {
        // Neither figure runs Calc_Amount here; the total label is written directly below.
        const QSignalBlocker quietCount(m_count), quietRate(m_rate);
        m_count->setText("0");
        m_rate->setText("0.00");
    }
    m_total->setText(shown("0.00"));
    m_remarks->clear();
    m_status->clear();
    m_created->clear();
    if (m_updated)
        m_updated->clear();
    // Has to follow the clearing of the status label. With an empty status a modification's save
    // button goes off until an approved note is fetched.
    Chk_DocStatus();
    return read;
}

void frm_AdviceNote::Load_GridVeh()
{
    if (!m_days)
        return;
    m_days->setLayout({"", "DAY", "DATE", "PLACES"}, {120, 600, 1800, 5500}, 1);
    for (int c = 1; c < 4; ++c)
        m_days->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    ReadResult<QList<ItineraryDay>> days = ReadResult<QList<ItineraryDay>>::notFound();
    {
        BusyCursor busy;
        days = VehicleNote_Days(m_context.db, m_quotationNo, m_tourStart);
    }
    if (days.isFailed())
        m_context.messages->info(this, days.error());
    // A failed read or a missing itinerary leaves the grid without days, and the note can still be
    // entered.
    if (!days.isFound())
        return;
    // The day's number is its grid row, so day 3 goes to row 3. One row is added per day, so the
    // days are expected to run on from 1 without gaps; the last addRow leaves the empty row that a
    // double-click passes over.
    for (const ItineraryDay &day : days.value()) {
        m_days->setTextMatrix(day.day, 1, QString::number(day.day));
        m_days->setTextMatrix(day.day, 2, day.dateText);
        m_days->setTextMatrix(day.day, 3, day.places);
        m_days->addRow();
    }
}

// Reads the party for the typed code and keeps it twice: in the labels for the eye, and in
// m_partyCodeFound and m_partyNameFound for gather(). A code that finds no party sets these to 0
// and empty and still answers true, which leaves the refusal to AdviceNote_Check.
bool frm_AdviceNote::Show_PartyName()
{
    const ReadResult<PostingParty> party =
        whileBusy([&] { return BookingDoc_Party(m_context.db, m_partyCode->text()); });
    // A read that failed leaves the party shown as it was.
    if (party.isFailed()) {
        m_context.messages->info(this, party.error());
        return false;
    }
    m_partyCodeFound = 0;
    m_partyNameFound.clear();
    m_partyName->clear();
    m_partyType->clear();
    if (party.isFound()) {
        m_partyCodeFound = party->code;
        m_partyNameFound = party->name;
        m_partyName->setText(shown(party->name));
        m_partyType->setText(shown(party->type));
    }
    return true;
}

// Runs on each change of either box, so half-typed figures come here too. A count of 3 at a rate
// of 1500 makes a total of 4500. The label is display only: gather() does not take it, and the
// total handed to the save is the one in the CheckedNote.
void frm_AdviceNote::Calc_Amount()
{
    // An unreadable figure shows 0.00, never the total of earlier figures.
    m_total->setText(shown(AdviceNote_Total(m_count->text(), m_rate->text()).amountText()));
}

// Takes its input from the status label, so callers must set or clear that label first. A
// modification only switches buttons, while a new posting also locks its fields.
void frm_AdviceNote::Chk_DocStatus()
{
    const QString status = m_status->text().trimmed();
    if (isModification()) {
        // No field is ever locked: only an approved note may be saved.
        const bool approved = status == ledger::kApproved;
        const QString whyOff = status == ledger::kCancelled ? why_off::kCancelled : why_off::kOnlyApprovedChanges;
        m_toolbar->setEnabled(kSaveButton, approved, whyOff);
        // The party search of an other-charge modification stays on whatever the status; that of a
        // vehicle modification goes off together with the save button.
        setButtonEnabled(m_srcParty, approved || !isVehicle(), whyOff);
        return;
    }
    QList<QWidget *> fields = {m_start, m_partyCode, m_billNo, m_item, m_count, m_rate, m_remarks, m_srcParty};
    if (m_end)
        fields << m_end;
    // The vehicle note's date is never typed: it stays as it was made.
    if (!isVehicle())
        fields << m_docDate;
    // When no answer comes back, the save button and the party search keep the state they had;
    // otherwise both follow it.
    if (const std::optional<bool> open = BookingDoc_LockByStatus(this, status, {ledger::kApproved, "PND"}, fields)) {
        const QString whyOff = why_off::byStatus(status);
        m_toolbar->setEnabled(kSaveButton, *open, whyOff);
        // The party search locks with the fields; this says why.
        setButtonEnabled(m_srcParty, *open, whyOff);
    }
}

// The number, booking, party and item code come from members set by a read or look-up, not from
// the boxes. Count and rate go in as raw text for AdviceNote_Check to read, and the end date is a
// null QDate for an other-charge note, which has no such field.
AdviceNoteEntry frm_AdviceNote::gather() const
{
    AdviceNoteEntry e;
    e.number = m_number;
    e.docDate = m_docDate->date();
    e.bookingCode = m_bookingCode;
    e.bookingNo = m_bookingNo;
    e.partyCode = m_partyCodeFound;
    e.partyName = m_partyNameFound;
    e.billNo = m_billNo->text();
    e.start = m_start->date();
    e.end = m_end ? m_end->date() : QDate();
    e.itemName = m_item->currentText();
    e.itemCode = m_itemCode;
    e.countText = m_count->text();
    e.rateText = m_rate->text();
    e.remarks = m_remarks->text();
    return e;
}

// Nothing is written before the confirmation, and each return up to there leaves what was entered
// in place for another try.
void frm_AdviceNote::Save_Record()
{
    // Events still run while a message is open, so m_saving keeps a second save from starting
    // inside the first; the rollback clears it on every way out. The test of the action holds
    // calls made past the toolbar to the same lock.
    if (m_saving || !m_toolbar->action(kSaveButton)->isEnabled())
        return;
    const QScopedValueRollback<bool> saving(m_saving, true);
    // A party that could not be read is no wrong code: the failure is told.
    if (!Show_PartyName())
        return;
    // Show_Record puts m_number back to 0 when a fetch fails or finds no note, so 0 means there is
    // no row to rewrite.
    if (isModification() && m_number == 0) {
        m_context.messages->info(this, kFetchRefusal);
        m_docNoBox->setFocus();
        return;
    }
    // Gathered after Show_PartyName so that it carries the party just read. It is not const
    // because AdviceNote_Save puts the drawn number into it.
    AdviceNoteEntry entry = gather();
    const CheckedNote checked = AdviceNote_Check(m_kind, entry);
    if (!checked.ok()) {
        Posting_Refuse(*m_context.messages, this, withWhereFilled(checked.message, m_item), checked.field);
        return;
    }
    if (!m_context.messages->confirm(this, AdviceNote_Confirmation(m_kind, entry, checked, isModification())))
        return;
    if (isModification()) {
        rewrite(entry, checked);
        return;
    }
    Outcome saved;
    {
        BusyCursor busy;
        saved = AdviceNote_Save(m_context.db, m_kind, entry, checked, m_context.login->User_FullName);
    }
    // A number drawn stays with the form for the next save; it is shown only once stored.
    m_number = entry.number;
    if (!Posting_TellSaved(*m_context.messages, this, saved, AdviceNote_SuccessText(m_kind)))
        return;
    m_docNo->setText(shown(m_number));
    // Reads by m_number, so it must come after the drawn number is taken over above. The status it
    // brings back is what locks the fields.
    Show_Record();
    // Tested only now because the booking form may have gone while the messages were open, and
    // m_host would then point to an object that no longer exists.
    if (m_hostWidget) {
        if (isVehicle())
            m_host->Load_ANCPVehicle();
        else
            m_host->Load_ANCPOthrChrg();
        m_host->Load_Outstanding();
    }
}

void frm_AdviceNote::rewrite(const AdviceNoteEntry &entry, const CheckedNote &checked)
{
    Outcome saved;
    {
        BusyCursor busy;
        saved = AdviceNote_Rewrite(m_context.db, m_kind, entry, checked, m_context.login->User_FullName);
    }
    // A refusal, for instance because the note was cancelled after it was fetched, leaves the
    // entries on the form as they were.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, AdviceNote_SuccessText(m_kind));
    // Shown again as now stored: the number fetched, whatever the box says.
    m_docNoBox->setText(QString::number(entry.number));
    // Takes the number from the box, which therefore has to be set first; m_number is set to 0 on
    // the way by Load_Init.
    Show_Record();
}

// Resets the form, then fills it from the stored row. A modification looks for the number in its
// box, a new posting for m_number. On false the fields stay blank, whether the number was
// unreadable, a read failed or no note was found.
bool frm_AdviceNote::Show_Record()
{
    std::optional<qint64> typed;
    if (isModification())
        typed = wholeNumber(m_docNoBox->text().trimmed());
    // A failed read is told once: the note's read would fail alike.
    if (!Load_Init(false)) {
        if (isModification())
            m_number = 0;
        return false;
    }
    if (isModification()) {
        if (!typed)
            return false;
        // Can be set only after Load_Init, which clears it in a modification. If no note has this
        // number it goes back to 0 below, so that Save_Record refuses to rewrite.
        m_number = *typed;
    }
    ReadResult<StoredNote> read = ReadResult<StoredNote>::notFound();
    {
        BusyCursor busy;
        read = AdviceNote_Read(m_context.db, m_kind, m_number);
    }
    if (read.isFailed())
        m_context.messages->info(this, read.error());
    if (!read.isFound()) {
        if (isModification())
            m_number = 0;
        return false;
    }
    const StoredNote &n = read.value();
    // A modification has no booking form to ask, so the booking comes from the note's own row.
    // AdviceNote_Rewrite later holds the stored note against it.
    if (isModification()) {
        m_bookingCode = n.bookingCode;
        m_bookingNo = n.bookingNo;
        m_inDocCode->setText(shown(n.bookingCode));
        m_inDocNo->setText(shown(n.bookingNo));
    }
    // setText sends no returnPressed, so the party is filled from the note as read, without a
    // second look-up.
    m_partyCode->setText(QString::number(n.partyCode));
    m_partyCodeFound = n.partyCode;
    m_partyNameFound = n.partyName;
    m_partyName->setText(shown(n.partyName));
    m_partyType->setText(shown(n.partyType));
    m_billNo->setText(n.billNo);
    // The start must be set before the document date: in a vehicle note its dateChanged overwrites
    // the document date, and the next line then puts the stored one in.
    m_start->setDate(n.start);
    m_docDate->setDate(n.docDate);
    if (m_end)
        m_end->setDate(n.end);
    // The item's signals are not blocked here, unlike those of the figures below. If the stored
    // item differs from the first one, which Load_Init chose, currentTextChanged has to look its
    // code up; if it is the same, Load_Init has done so already.
    Posting_Choose(m_item, n.itemName);
    {
        // With Calc_Amount kept from running, the total label shows the total as stored, not one
        // worked out again from the two figures.
        const QSignalBlocker quietCount(m_count), quietRate(m_rate);
        m_count->setText(n.countText);
        m_rate->setText(n.rateText);
    }
    m_total->setText(shown(n.totalText));
    m_remarks->setText(n.remarks);
    m_status->setText(shown(n.status));
    m_created->setText(shown(n.created));
    if (m_updated)
        m_updated->setText(shown(n.updated));
    // Needs the status label filled above: for an approved note it turns a modification's save
    // button on, which Load_Init had just turned off.
    Chk_DocStatus();
    return true;
}
