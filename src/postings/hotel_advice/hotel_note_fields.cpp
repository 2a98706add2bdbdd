/*
 * Builds and runs the entry controls of a hotel note: boxes, pickers, look-ups, and the nights and
 * totals worked out as the user types. A form constructs it on its frame, places it with layOut
 * and fills the lists with Load_RoomType and Load_MealType. Notes then come in through showStored
 * or fillFrom and go out through entry. Besides the widgets it keeps the looked-up room and meal
 * codes, the code the shown hotel belongs to, and m_figures, which showFigures displays and entry
 * passes on.
 */
#include "postings/hotel_advice/hotel_note_fields.h"
#include "app/app_context.h"
#include "app/captioned_cell.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kCountLength = 9;
constexpr int kRateLength = 17;
constexpr int kCodeLength = 18;

struct PartControls {
    const char *count, *countCaption, *rate, *nights, *total;
};
// Indexed by stay part, in the same order as counts, rates, nights and totals, so a row moved here
// would tie one part's figures to another part's boxes and captions.
constexpr PartControls kParts[kStayParts] = {
    {"txt_NoOfRooms", "&NO OF ROOMS", "txt_RoomRate", "lbl_Day_Room", "lbl_RoomTotal"},
    {"txt_NoOfRooms_Sngl", "&NO OF SNGL", "txt_SnglRoomRate", "lbl_Day_RoomSngl", "lbl_SnglRoomTotal"},
    {"txt_NoOfExtrBed", "NO OF E&XT BED", "txt_ExtBedRate", "lbl_Day_Ext", "lbl_ExtraBedTotal"},
    {"txt_NoOfCWB", "&NO OF C&WB", "txt_CWBRate", "lbl_Day_CWB", "lbl_CWBTotal"},
    {"txt_NoOfCNB", "&NO OF C&NB", "txt_CNBRate", "lbl_Day_CNB", "lbl_CNBTotal"}};

// Runs `action` when the box loses the focus while it can be edited.
class OnLeave : public QObject {
public:
    // The box is the parent, so the filter is deleted with it and m_box does not dangle while the
    // filter lives.
    OnLeave(QLineEdit *box, std::function<void()> action) : QObject(box), m_box(box), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Focus is also lost when another window comes forward, so the action must bear repeating;
        // setCount and setRate return at once when the text is unchanged.
        if (event->type() == QEvent::FocusOut && !m_box->isReadOnly())
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_box;
    std::function<void()> m_action;
};

void showCode(QLabel *label, qint64 code) { label->setText(" " + QString::number(code)); }

} // namespace

// The controls must exist before wireEvents connects them. The form is the QObject parent, so this
// object is deleted with it.
HotelNoteFields::HotelNoteFields(AppContext &context, QWidget *form, int partyCaller, int hotelCaller)
    : QObject(form), m_context(context), m_form(form), m_partyCaller(partyCaller), m_hotelCaller(hotelCaller)
{
    buildControls();
    wireEvents();
}

void HotelNoteFields::buildControls()
{
    QWidget *f = m_form;
    partyCode = makeEntryBox(f, "txt_PartyCode", kCodeLength);
    installKeyFilter(partyCode, KeyFilterKind::DigitsMinus);
    srcParty = makeSearchButton(f, "Cmd_SrcParty");
    partyName = makeValueLabel(f, "lbl_PartyName");
    partyType = makeValueLabel(f, "lbl_PartyType");
    billNo = makeEntryBox(f, "txt_BillNo", 50);
    installKeyFilter(billNo, KeyFilterKind::UpperCase);
    checkIn = makeLeadDatePicker(f, "txt_ChkInDt");
    checkOut = makeLeadDatePicker(f, "txt_ChkOtDt");
    days = makeValueLabel(f, "lbl_Days");
    hotelCode = makeEntryBox(f, "txt_HotelCode", kCodeLength);
    installKeyFilter(hotelCode, KeyFilterKind::DigitsMinus);
    srcHotel = makeSearchButton(f, "Cmd_SrcHotel");
    hotelName = makeValueLabel(f, "lbl_HotelName");
    destination = makeValueLabel(f, "lbl_Destination");
    roomType = new QComboBox(f);
    roomType->setObjectName("Cmb_RoomType");
    roomTypeCode = makeValueLabel(f, "lbl_RoomTypeCode");
    roomType2 = makeEntryBox(f, "txt_RoomType2", 50);
    mealType = new QComboBox(f);
    mealType->setObjectName("Cmb_MealType");
    mealTypeCode = makeValueLabel(f, "lbl_MealTypeCode");
    for (int part = 0; part < kStayParts; ++part) {
        counts[part] = makeEntryBox(f, kParts[part].count, kCountLength);
        installKeyFilter(counts[part], KeyFilterKind::DigitsMinus);
        rates[part] = makeEntryBox(f, kParts[part].rate, kRateLength);
        installKeyFilter(rates[part], KeyFilterKind::NumberPointDecimal);
        nightLabels[part] = makeValueLabel(f, kParts[part].nights);
        totalLabels[part] = makeValueLabel(f, kParts[part].total);
    }
    totalAmt = makeValueLabel(f, "lbl_TotalAmt");
    remarks = makeEntryBox(f, "txt_Remarks", 200);
    installKeyFilter(remarks, KeyFilterKind::UpperCase);
    status = makeValueLabel(f, "lbl_Status");
    createdByOn = makeValueLabel(f, "lbl_CreatedByOn");
}

// Returns the first row below the block. Starting from row 3 the meal type lands on row 11; with
// five stay parts these take rows 12 to 16, the total amount is on 17 and the result is 21.
int HotelNoteFields::layOut(QGridLayout *grid, int row, const QString &partyTypeCaption, const QString &nightsCaption)
{
    auto cell = [&](int column, const QString &caption, const QList<QWidget *> &widgets) {
        addCaptionedCell(grid, row, column, caption, widgets);
    };
    cell(0, "PARTY &CODE", {partyCode, srcParty});
    ++row;
    cell(0, "PARTY NAME", {partyName});
    cell(2, partyTypeCaption, {partyType});
    ++row;
    cell(0, "&BILL NO", {billNo});
    ++row;
    cell(0, "CHECK &IN DATE", {checkIn, new QLabel("CHECK &OUT DT", m_form), checkOut});
    cell(2, nightsCaption, {days});
    ++row;
    cell(0, "HOTEL &CODE", {hotelCode, srcHotel});
    ++row;
    cell(0, "&HOTEL NAME", {hotelName});
    ++row;
    cell(0, "&DESTINATION", {destination});
    ++row;
    cell(0, "&ROOM TYPE", {roomType, roomTypeCode});
    cell(2, "ROOM TYPE -2", {roomType2});
    ++row;
    cell(0, "&MEAL TYPE", {mealType, mealTypeCode});
    ++row;
    for (int part = 0; part < kStayParts; ++part) {
        cell(0, kParts[part].countCaption, {counts[part]});
        cell(2, "&BASIC RATE /-", {rates[part], new QLabel("NIGHT", m_form), nightLabels[part], totalLabels[part]});
        ++row;
    }
    cell(0, "TOTAL AMOUNT", {totalAmt});
    ++row;
    cell(0, "REMAR&KS", {remarks});
    ++row;
    cell(0, "STATUS", {status});
    ++row;
    cell(0, "CREATED BY-ON", {createdByOn});
    return row + 1;
}

void HotelNoteFields::wireEvents()
{
    for (int part = 0; part < kStayParts; ++part) {
        // textEdited fires for typing only, not for setText, so filling the boxes from code does
        // not recalculate here; setCount and setRate do that themselves.
        connect(counts[part], &QLineEdit::textEdited, this, &HotelNoteFields::Calc_GrandTotal);
        connect(rates[part], &QLineEdit::textEdited, this, &HotelNoteFields::Calc_GrandTotal);
        // The extra-bed count too becomes 0 when left empty, so that a save never meets it empty.
        counts[part]->installEventFilter(new OnLeave(counts[part], [this, part] {
            if (const std::optional<QString> text = countOnLeave(counts[part]->text()))
                setCount(part, *text);
        }));
        rates[part]->installEventFilter(new OnLeave(rates[part], [this, part] {
            if (const std::optional<QString> text = rateOnLeave(rates[part]->text()))
                setRate(part, *text);
        }));
    }
    // A new check-in date pulls the check-out date to the same day, whatever it was: moving
    // check-in from the 10th to the 12th turns a check-out on the 15th into the 12th. Check-out
    // therefore has to be entered after check-in.
    connect(checkIn, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        {
            // Blocked so that the check-out change does not calculate separately; one calculation
            // follows below with both dates set.
            const QSignalBlocker quiet(checkOut);
            checkOut->setDate(date);
        }
        showNoteDate();
        Calc_GrandTotal();
        emit checkInChanged();
    });
    connect(checkOut, &QDateEdit::dateChanged, this, &HotelNoteFields::Calc_GrandTotal);
    // activated comes from a user's pick only, so code that changes the selection must call the
    // look-up itself.
    connect(roomType, &QComboBox::activated, this, &HotelNoteFields::Show_RoomTypeCode);
    connect(mealType, &QComboBox::activated, this, &HotelNoteFields::Show_MealTypeCode);
    onEnter(partyCode, [this] { Show_PartyName(); });
    // hotelEntered follows Enter whether or not the hotel was found, and does not follow a pick
    // from the search; hotelFound is emitted by Show_HotelName on a find alone.
    onEnter(hotelCode, [this] {
        Show_HotelName();
        emit hotelEntered();
    });
    connect(srcParty, &QPushButton::clicked, this, [this] { searchParty(m_partyCaller, false); });
    connect(srcHotel, &QPushButton::clicked, this, [this] { searchParty(m_hotelCaller, true); });
}

void HotelNoteFields::searchParty(int caller, bool hotel)
{
    // The pick comes back through a callback; if this object is gone by then, the QPointer is null
    // and the pick is dropped.
    QPointer<HotelNoteFields> self(this);
    frm_Search_Party::open(m_context, m_form, caller, [self, hotel](const QString &code) {
        if (!self)
            return;
        if (hotel) {
            self->hotelCode->setText(code.trimmed());
            self->Show_HotelName();
        } else {
            self->partyCode->setText(code.trimmed());
            self->Show_PartyName();
        }
    });
}

bool HotelNoteFields::clear()
{
    partyCode->clear();
    partyName->clear();
    partyType->clear();
    billNo->clear();
    {
        // Both pickers are silenced so that the reset neither recalculates nor emits
        // checkInChanged; the note date is then updated by hand.
        const QSignalBlocker quietIn(checkIn);
        const QSignalBlocker quietOut(checkOut);
        checkIn->setDate(QDate::currentDate());
        checkOut->setDate(QDate::currentDate());
    }
    showNoteDate();
    hotelCode->clear();
    hotelName->clear();
    destination->clear();
    roomType2->clear();
    m_hotelShownFor.clear();
    for (int part = 0; part < kStayParts; ++part) {
        counts[part]->setText("0");
        rates[part]->setText("0.00");
    }
    remarks->clear();
    m_figures = StayFigures();
    showFigures();
    status->clear();
    createdByOn->clear();
    bool read = true;
    if (roomType->count() > 0) {
        roomType->setCurrentIndex(0);
        read = Show_RoomTypeCode();
    }
    if (mealType->count() > 0) {
        mealType->setCurrentIndex(0);
        // After a look-up that failed the meal plan has no code, which a save
        // refuses, rather than one looked up to the same failure.
        if (read) {
            Show_MealTypeCode();
        } else {
            m_mealPlanCode = 0;
            showCode(mealTypeCode, m_mealPlanCode);
        }
    }
    return read;
}

// Returns true only for an entry that passed the check and that the user confirmed. `check` is
// filled even on a refusal, and the caller hands it on to the save.
bool HotelNoteFields::checkAndConfirm(HotelNoteSave save, const HotelNoteEntry &entry, HotelNoteCheck &check)
{
    {
        BusyCursor busy;
        check = HotelNote_Check(m_context.db, save, entry);
    }
    // Done before the refusal or the question, so the user sees the party and hotel names that the
    // check read.
    showChecked(check);
    QWidget *form = m_form->window();
    if (!check.ok()) {
        Posting_Refuse(*m_context.messages, form, check.message, check.field);
        return false;
    }
    return m_context.messages->confirm(form, HotelNote_Confirmation(save, entry, check));
}

void HotelNoteFields::showFailure(const QString &error) const { m_context.messages->info(m_form->window(), error); }

// Returns false only when the list of names could not be read; an empty list is not a failure.
bool HotelNoteFields::Load_RoomType()
{
    roomType->clear();
    ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        names = HotelNote_RoomTypeNames(m_context.db);
    }
    reportFailure(names);
    if (names.isFound())
        roomType->addItems(*names);
    if (roomType->count() == 0)
        return !names.isFailed();
    roomType->setCurrentIndex(0);
    Show_RoomTypeCode();
    return true;
}

bool HotelNoteFields::Load_MealType()
{
    mealType->clear();
    ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        names = HotelNote_MealPlanNames(m_context.db);
    }
    reportFailure(names);
    if (names.isFound())
        mealType->addItems(*names);
    if (mealType->count() == 0)
        return !names.isFailed();
    mealType->setCurrentIndex(0);
    Show_MealTypeCode();
    return true;
}

// Not found and failed both leave code 0, but only a failed read returns false. entry() passes on
// m_roomTypeCode, not the label, so this must run after a change of selection.
bool HotelNoteFields::Show_RoomTypeCode()
{
    ReadResult<qint64> code = ReadResult<qint64>::notFound();
    {
        BusyCursor busy;
        code = HotelNote_RoomTypeCode(m_context.db, roomType->currentText());
    }
    m_roomTypeCode = code.isFound() ? *code : 0;
    showCode(roomTypeCode, m_roomTypeCode);
    reportFailure(code);
    return !code.isFailed();
}

void HotelNoteFields::Show_MealTypeCode()
{
    ReadResult<qint64> code = ReadResult<qint64>::notFound();
    {
        BusyCursor busy;
        code = HotelNote_MealPlanCode(m_context.db, mealType->currentText());
    }
    m_mealPlanCode = code.isFound() ? *code : 0;
    showCode(mealTypeCode, m_mealPlanCode);
    reportFailure(code);
}

void HotelNoteFields::Show_PartyName()
{
    // Blanked first, so that an unknown code does not stand beside the previous party's name.
    partyName->clear();
    partyType->clear();
    ReadResult<NoteParty> party = ReadResult<NoteParty>::notFound();
    {
        BusyCursor busy;
        party = HotelNote_Party(m_context.db, partyCode->text());
    }
    reportFailure(party);
    if (!party.isFound())
        return;
    showValue(partyName, party->name);
    showValue(partyType, party->type);
}

// m_hotelShownFor records the code that the shown name belongs to. If hotel 40 is shown and 41 is
// then typed without Enter, entry() carries hotelCode 41 with hotelShownFor 40, which lets its
// receiver see the mismatch.
bool HotelNoteFields::Show_HotelName()
{
    hotelName->clear();
    destination->clear();
    m_hotelShownFor.clear();
    ReadResult<NoteHotel> hotel = ReadResult<NoteHotel>::notFound();
    {
        BusyCursor busy;
        hotel = HotelNote_Hotel(m_context.db, hotelCode->text());
    }
    reportFailure(hotel);
    if (!hotel.isFound())
        return false;
    showValue(hotelName, hotel->name);
    showValue(destination, hotel->place);
    m_hotelShownFor = hotel->code;
    emit hotelFound();
    return true;
}

// Collects the dates and trimmed texts and calls the free function of the same name, with
// m_figures to take the result. The leading :: is needed, since the plain name would find this
// method.
void HotelNoteFields::Calc_GrandTotal()
{
    StayInput input{checkIn->date(), checkOut->date(), {}, {}};
    for (int part = 0; part < kStayParts; ++part) {
        input.counts[part] = counts[part]->text().trimmed();
        input.rates[part] = rates[part]->text().trimmed();
    }
    ::Calc_GrandTotal(input, m_figures);
    showFigures();
}

// Displays m_figures without calculating, so a caller can put figures there and show them as they
// are.
void HotelNoteFields::showFigures()
{
    days->setText(nightsLabel(m_figures.tourDays));
    for (int part = 0; part < kStayParts; ++part) {
        nightLabels[part]->setText(nightsLabel(m_figures.nights[part]));
        totalLabels[part]->setText(amountLabel(m_figures.totals[part]));
    }
    totalAmt->setText(amountLabel(m_figures.grandTotal));
}

// Text that is already there skips the calculation, so a stored note's figures are kept when a box
// is left with the same text.
void HotelNoteFields::setCount(int part, const QString &text)
{
    if (counts[part]->text() == text)
        return;
    counts[part]->setText(text);
    Calc_GrandTotal();
}

void HotelNoteFields::setRate(int part, const QString &text)
{
    if (rates[part]->text() == text)
        return;
    rates[part]->setText(text);
    Calc_GrandTotal();
}

// An invalid date leaves its picker as it stands; fillFrom relies on this to keep check-in.
// Signals are blocked so that setting check-in does not drag check-out along or emit
// checkInChanged, and one calculation covers both dates.
void HotelNoteFields::setStayDates(const QDate &in, const QDate &out)
{
    if (in.isValid()) {
        const QSignalBlocker quiet(checkIn);
        checkIn->setDate(in);
    }
    if (out.isValid()) {
        const QSignalBlocker quiet(checkOut);
        checkOut->setDate(out);
    }
    showNoteDate();
    Calc_GrandTotal();
}

void HotelNoteFields::showNoteDateIn(QDateEdit *docDate)
{
    m_noteDate = docDate;
    Posting_ShowCarriedDate(docDate, "A hotel advice note is dated by its check-in date, which this shows. "
                                     "Change the CHECK IN DATE to change it.");
    showNoteDate();
}

void HotelNoteFields::showNoteDate()
{
    // Null until a form has called showNoteDateIn; the callers can run without a note date picker.
    if (m_noteDate)
        m_noteDate->setDate(checkIn->date());
}

// Texts go out as typed, untrimmed, while codes and figures come from the members rather than the
// labels. The note's number and booking are left for the calling form to fill.
HotelNoteEntry HotelNoteFields::entry() const
{
    HotelNoteEntry e;
    e.partyCode = partyCode->text();
    e.billNo = billNo->text();
    e.checkIn = checkIn->date();
    e.checkOut = checkOut->date();
    e.hotelCode = hotelCode->text();
    e.hotelShownFor = m_hotelShownFor;
    e.hotelName = labelValue(hotelName);
    e.hotelPlace = labelValue(destination);
    e.roomTypeCode = m_roomTypeCode;
    e.roomType2 = roomType2->text();
    e.mealPlanCode = m_mealPlanCode;
    for (int part = 0; part < kStayParts; ++part) {
        e.counts[part] = counts[part]->text();
        e.rates[part] = rates[part]->text();
    }
    e.figures = m_figures;
    e.remarks = remarks->text();
    return e;
}

void HotelNoteFields::showChecked(const HotelNoteCheck &check)
{
    if (check.partyRead) {
        showValue(partyName, check.party.name);
        showValue(partyType, check.party.type);
    }
    if (check.hotelRead) {
        showValue(hotelName, check.hotel.name);
        showValue(destination, check.hotel.place);
        // A hotel read without a name counts as not shown, so no code is recorded for it.
        m_hotelShownFor = check.hotel.name.isEmpty() ? QString() : check.hotel.code;
    }
}

// Names come from the note itself, so there is no party or hotel look-up and no hotelFound; only
// the room and meal codes are looked up, from the stored names.
void HotelNoteFields::showStored(const StoredHotelNote &note)
{
    partyCode->setText(note.partyCode);
    showValue(partyName, note.partyName);
    showValue(partyType, note.partyType);
    billNo->setText(note.billNo);
    setStayDates(note.checkIn, note.checkOut);
    hotelCode->setText(note.hotelCode);
    showValue(hotelName, note.hotelName);
    showValue(destination, note.hotelPlace);
    m_hotelShownFor = note.hotelCode;
    chooseByText(roomType, note.roomType);
    Show_RoomTypeCode();
    roomType2->setText(note.roomType2);
    chooseByText(mealType, note.mealPlan);
    Show_MealTypeCode();
    // setCount and setRate may recalculate m_figures, which is why the stored figures are written
    // after this loop; set before it, they could be overwritten.
    for (int part = 0; part < kStayParts; ++part) {
        setCount(part, QString::number(note.counts[part]));
        setRate(part, note.rates[part].amountText());
    }
    // The stored figures stand, as they were saved.
    m_figures.tourDays = note.tourDays;
    m_figures.nights = note.nights;
    m_figures.totals = note.totals;
    m_figures.grandTotal = note.grandTotal;
    showFigures();
    remarks->setText(note.remarks);
    showValue(status, note.status);
    createdByOn->setText(note.createdByOn);
}

// The line's check-in is not copied: the picker keeps its date and only check-out is set. Party,
// bill number and remarks are left untouched.
void HotelNoteFields::fillFrom(const QuotationHotelLine &line)
{
    setStayDates({}, line.checkOut);
    hotelCode->setText(line.hotelCode);
    showValue(hotelName, line.hotelName);
    showValue(destination, line.hotelPlace);
    m_hotelShownFor = line.hotelCode;
    // A room type missing from the list leaves the current choice and its code alone; the meal
    // plan is treated alike.
    if (roomType->findText(line.roomType) >= 0) {
        chooseByText(roomType, line.roomType);
        Show_RoomTypeCode();
    }
    roomType2->setText(line.roomType2);
    if (mealType->findText(line.mealPlan) >= 0) {
        chooseByText(mealType, line.mealPlan);
        Show_MealTypeCode();
    }
    for (int part = 0; part < kStayParts; ++part) {
        // An absent count or rate leaves the box as it is, while a present 0 is written.
        if (line.counts[part])
            setCount(part, QString::number(*line.counts[part]));
        if (line.rates[part])
            setRate(part, line.rates[part]->amountText());
        if (line.totals[part])
            m_figures.totals[part] = *line.totals[part];
    }
    if (line.totalAmount)
        m_figures.grandTotal = *line.totalAmount;
    // One nights figure for the whole stay: the line's room nights.
    if (line.nights[RoomPart]) {
        // A line with 3 room nights gives 3 tour days and 3 nights in each part, over whatever the
        // two dates gave; without room nights the calculated ones stay.
        m_figures.tourDays = *line.nights[RoomPart];
        m_figures.nights.fill(*line.nights[RoomPart]);
    }
    showFigures();
}

// The two date pickers are disabled as well as given the locked look; the other fields get the
// look alone.
void HotelNoteFields::lock(bool locked)
{
    for (QWidget *picker : {static_cast<QWidget *>(checkIn), static_cast<QWidget *>(checkOut)})
        picker->setEnabled(!locked);
    QList<QWidget *> fields = {partyCode, billNo, hotelCode, roomType, roomType2, mealType, remarks,
                               checkIn, checkOut};
    for (int part = 0; part < kStayParts; ++part)
        fields << counts[part] << rates[part];
    for (QWidget *field : fields)
        setLockedLook(field, locked);
}

// The search buttons are not included; a form adds them where it wants, as the modify form does at
// the end.
QList<QWidget *> HotelNoteFields::tabOrder() const
{
    QList<QWidget *> order = {partyCode, billNo, checkIn, checkOut, hotelCode, roomType, roomType2, mealType};
    for (int part = 0; part < kStayParts; ++part)
        order << counts[part] << rates[part];
    order << remarks;
    return order;
}
