/*
 * Runs the dialog in which the hotel lines of one quotation are entered, recalled, saved and
 * deleted. The host supplies the quotation's identity, and lbl_QOH holds the number of the line
 * being worked on, 0 for a new one. Load_Init resets the fields and Show_Record fills them from a
 * stored line, while edits to dates, counts and rates run Calc_Total. Save_Record checks the
 * fields, reads the figures afresh and stores them after a confirmation. After a save or a
 * deletion the list is read again and the host is told.
 */
#include "quotation/lines/frm_BQ_AddHotel.h"
#include "app/check_refusal.h"
#include "app/box_limits.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/empty_list.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/recalled_record.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "quotation/lines/hotel_line_list.h"
#include "quotation/lines/hotel_line_pricing.h"
#include "quotation/lines/line_dialog_flow.h"
#include "quotation/lines/line_itinerary_grid.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace quotation_lines;

namespace {

const QString kCrLf = "\r\n";
// The remarks box takes fewer characters than the column holds.
constexpr int kRemarksLength = 500;

// Value labels hold their text with one leading space, so code that reads them back goes through
// valueOf, which trims it. A code of 12 is shown as " 12" and read as "12".
QString shown(const QString &value) { return " " + value.trimmed(); }
QString valueOf(const QLabel *label) { return label->text().trimmed(); }
// Text that is no whole number gives 0, the same as an empty field, and the checks before a save
// treat a code of 0 as nothing chosen.
qint64 numberOf(const QString &text) { return wholeNumber(text).value_or(0); }

} // namespace

// The order matters. Signals are connected before the lists are filled, because filling them is
// what looks up the first codes. Load_Init comes before both grids, since they need the document
// number and the identity that it sets.
frm_BQ_AddHotel::frm_BQ_AddHotel(AppContext &context, QuotationHost &host, QWidget *parent)
    : QDialog(parent), m_context(context), m_host(host)
{
    setObjectName("frm_BQ_AddHotel");
    setWindowTitle("ADD HOTELS DETAILS");
    buildForm();
    wireFields();

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init(true);
    Load_RoomType();
    Load_MealPlan();
    Load_HotelGrid();
    Load_GridHotelItn();
}

QLabel *frm_BQ_AddHotel::valueLabel(const QString &name)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // A child label paints the window colour of its palette only when it fills its own background,
    // so the colour set below depends on this.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, vbColour(0xFFFFC0));
    label->setPalette(palette);
    label->setMinimumWidth(80);
    return label;
}

// Builds one row of count, rate, nights and total and appends it to m_groups. The rest of the form
// works through that list by position, so the order of the calls is part of the data mapping.
void frm_BQ_AddHotel::addGroupRow(QGridLayout *grid, int row, const QString &name, const QString &caption,
                                  const QString &countName, const QString &rateName, const QString &nightsName,
                                  const QString &totalName)
{
    Group group{new QLineEdit(this), new QLineEdit(this), valueLabel(nightsName), valueLabel(totalName), name};
    group.count->setObjectName(countName);
    group.rate->setObjectName(rateName);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(group.count, row, 1);
    grid->addWidget(new QLabel("RATE /-", this), row, 2);
    grid->addWidget(group.rate, row, 3);
    grid->addWidget(new QLabel("NIGHT", this), row, 4);
    grid->addWidget(group.nights, row, 5);
    grid->addWidget(group.total, row, 6);
    m_groups << group;
}

void frm_BQ_AddHotel::buildForm()
{
    m_toolbar = new FormToolbar(this, recordButtons(4));

    lbl_DocCode = valueLabel("lbl_DocCode");
    lbl_DocDate = valueLabel("lbl_DocDate");
    lbl_DocNO = valueLabel("lbl_DocNO");
    lbl_LeadNO = valueLabel("lbl_LeadNO");
    lbl_ItineraryNO = valueLabel("lbl_ItineraryNO");
    lbl_QOH = valueLabel("lbl_QOH");
    lbl_Days = valueLabel("lbl_Days");
    lbl_HotelName = valueLabel("lbl_HotelName");
    lbl_Destination = valueLabel("lbl_Destination");
    lbl_RoomTypeCode = valueLabel("lbl_RoomTypeCode");
    lbl_MealTypeCode = valueLabel("lbl_MealTypeCode");
    lbl_TotalAmt = valueLabel("lbl_TotalAmt");

    txt_TourDt = makeDatePicker(this, "txt_TourDt");
    txt_ChkOtDt = makeDatePicker(this, "txt_ChkOtDt");
    txt_HotelCode = new QLineEdit(this);
    txt_HotelCode->setObjectName("txt_HotelCode");
    txt_HotelCode->setMaxLength(100);
    Cmd_SrcHotel = new QPushButton(":::", this);
    Cmd_SrcHotel->setObjectName("Cmd_SrcHotel");
    Cmb_RoomType = new QComboBox(this);
    Cmb_RoomType->setObjectName("Cmb_RoomType");
    txt_RoomType2 = new QLineEdit(this);
    txt_RoomType2->setObjectName("txt_RoomType2");
    txt_RoomType2->setMaxLength(50);
    Cmb_MealType = new QComboBox(this);
    Cmb_MealType->setObjectName("Cmb_MealType");
    txt_Remarks = new QPlainTextEdit(this);
    txt_Remarks->setObjectName("txt_Remarks");
    txt_Remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *fields = new QGridLayout;
    int row = 0;
    fields->addWidget(new QLabel("LEAD NUMBER", this), row, 0);
    fields->addWidget(lbl_LeadNO, row, 1);
    fields->addWidget(new QLabel("ITN NO", this), row, 2);
    fields->addWidget(lbl_ItineraryNO, row, 3);
    fields->addWidget(new QLabel("CODE", this), row, 4);
    fields->addWidget(lbl_DocCode, row, 5);
    ++row;
    fields->addWidget(new QLabel("QOH CODE", this), row, 0);
    fields->addWidget(lbl_QOH, row, 1);
    fields->addWidget(new QLabel("DATE", this), row, 2);
    fields->addWidget(lbl_DocDate, row, 3);
    ++row;
    fields->addWidget(new QLabel("CHECK &IN DATE", this), row, 0);
    fields->addWidget(txt_TourDt, row, 1);
    fields->addWidget(new QLabel("CHECK &OUT DT", this), row, 2);
    fields->addWidget(txt_ChkOtDt, row, 3);
    fields->addWidget(new QLabel("DOCNO", this), row, 4);
    fields->addWidget(lbl_DocNO, row, 5);
    ++row;
    fields->addWidget(new QLabel("&HOTEL CODE", this), row, 0);
    fields->addWidget(txt_HotelCode, row, 1);
    fields->addWidget(Cmd_SrcHotel, row, 2);
    fields->addWidget(new QLabel("NIGHT", this), row, 4);
    fields->addWidget(lbl_Days, row, 5);
    ++row;
    fields->addWidget(new QLabel("&HOTEL NAME", this), row, 0);
    fields->addWidget(lbl_HotelName, row, 1, 1, 6);
    ++row;
    fields->addWidget(new QLabel("DEST&INATION", this), row, 0);
    fields->addWidget(lbl_Destination, row, 1, 1, 6);
    ++row;
    fields->addWidget(new QLabel("&ROOM TYPE", this), row, 0);
    fields->addWidget(Cmb_RoomType, row, 1);
    fields->addWidget(lbl_RoomTypeCode, row, 2);
    fields->addWidget(new QLabel("ROOM TYPE -2", this), row, 3);
    fields->addWidget(txt_RoomType2, row, 4, 1, 3);
    ++row;
    fields->addWidget(new QLabel("&MEAL TYPE", this), row, 0);
    fields->addWidget(Cmb_MealType, row, 1);
    fields->addWidget(lbl_MealTypeCode, row, 2);
    ++row;
    // These five calls must stay in the order rooms, single rooms, extra beds, CWB, CNB.
    // Show_Record and lineFromFields pair m_groups with the fields of a stored line by index, so a
    // swapped call would put one group's figures into another.
    addGroupRow(fields, row++, "ROOM", "&NO OF ROOMS", "txt_NoOfRooms", "txt_RoomRate", "lbl_Day_Room",
                "lbl_RoomTotal");
    addGroupRow(fields, row++, "SINGLE ROOM", "&NO OF ROOM SNGL", "txt_NoOfRooms_Sngl", "txt_SnglRoomRate",
                "lbl_Day_RoomSngl", "lbl_SnglRoomTotal");
    addGroupRow(fields, row++, "EXTRA BED", "NO OF E&XTRA BED", "txt_NoOfExtrBed", "txt_ExtBedRate", "lbl_Day_Ext",
                "lbl_ExtraBedTotal");
    addGroupRow(fields, row++, "CWB", "&NO OF C&WB", "txt_NoOfCWB", "txt_CWBRate", "lbl_Day_CWB", "lbl_CWBTotal");
    addGroupRow(fields, row++, "CNB", "&NO OF C&NB", "txt_NoOfCNB", "txt_CNBRate", "lbl_Day_CNB", "lbl_CNBTotal");
    fields->addWidget(new QLabel("TOTAL AMOUNT", this), row, 0);
    fields->addWidget(lbl_TotalAmt, row, 6);
    ++row;
    fields->addWidget(new QLabel("REMAR&KS", this), row, 0);
    fields->addWidget(txt_Remarks, row, 1, 1, 6);

    GridHotelItn = makeItineraryGrid(this);
    // Keeps the itinerary grid, which is there to be read, out of the Tab and Enter path.
    GridHotelItn->setFocusPolicy(Qt::NoFocus);
    GridHotel = new VbGrid(this);
    GridHotel->setObjectName("GridHotel");
    applyLineGridLook(*GridHotel);

    auto *top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(GridHotelItn);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addLayout(top);
    layout->addWidget(GridHotel);
    resize(1000, 760);

    // Enter moves the focus with focusNextChild, so this chain sets the path for both Tab and
    // Enter. The search button comes last, so that leaving the hotel code leads on to the room
    // type and not to the button.
    QWidget *order[] = {txt_TourDt, txt_ChkOtDt, txt_HotelCode, Cmb_RoomType, txt_RoomType2, Cmb_MealType};
    QWidget *previous = nullptr;
    const auto chain = [&previous, this](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget *field : order)
        chain(field);
    for (const Group &group : m_groups) {
        chain(group.count);
        chain(group.rate);
    }
    chain(txt_Remarks);
    chain(GridHotel);
    chain(Cmd_SrcHotel);
}

void frm_BQ_AddHotel::wireFields()
{
    for (int n = 1; n <= 4; ++n)
        connect(m_toolbar->action(n), &QAction::triggered, this, [this, n] { runToolButton(n); });

    // The handlers listen to changes made by code as well as by the user, so every setDate or
    // setText that alters a value recalculates at once. Load_Init and Show_Record have to order
    // their assignments with that in mind.
    connect(txt_TourDt, &QDateEdit::dateChanged, this, [this] { Calc_Total(); });
    connect(txt_ChkOtDt, &QDateEdit::dateChanged, this, [this] { Calc_Total(); });
    installKeyFilter(txt_HotelCode, KeyFilterKind::DigitsMinus);
    connect(Cmd_SrcHotel, &QPushButton::clicked, this, &frm_BQ_AddHotel::pickHotel);
    connect(Cmb_RoomType, &QComboBox::currentTextChanged, this, [this] { Show_RoomTypeCode(); });
    connect(Cmb_MealType, &QComboBox::currentTextChanged, this, [this] { Load_MealPlanCode(); });
    for (const Group &group : m_groups) {
        installKeyFilter(group.count, KeyFilterKind::DigitsMinus);
        installKeyFilter(group.rate, KeyFilterKind::NumberPointDecimal);
        connect(group.count, &QLineEdit::textChanged, this, [this] { Calc_Total(); });
        connect(group.rate, &QLineEdit::textChanged, this, [this] { Calc_Total(); });
        fillFiguresOnLeave(group.count, group.rate);
    }
    limitPlainText(txt_Remarks, kRemarksLength);
    connect(GridHotel, &VbGrid::rowPicked, this, &frm_BQ_AddHotel::pickRow);

    // The dialog is in the list along with its fields, so Enter is handled even when the key event
    // reaches the dialog itself. A new input field must be added here, or Enter will not move on
    // from it.
    QList<QWidget *> watched{this,          txt_TourDt,   txt_ChkOtDt,  txt_HotelCode, Cmd_SrcHotel,
                             Cmb_RoomType,  txt_RoomType2, Cmb_MealType, txt_Remarks,  GridHotel};
    for (const Group &group : m_groups)
        watched << group.count << group.rate;
    for (QWidget *widget : watched) {
        widget->installEventFilter(this);
        if (qobject_cast<QLineEdit *>(widget) || widget == txt_Remarks || qobject_cast<QDateEdit *>(widget))
            installSelectAllOnFocus(widget);
    }
}

// Enter moves on (not in the remarks); Esc and F2 to F4 press the tool bar's
// buttons through their keys.
bool frm_BQ_AddHotel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning false lets the key through to the text box, where it starts a new line.
        if (watched == txt_Remarks)
            return false;
        // The hotel is looked up before the focus leaves the code. Other ways of leaving the box
        // do not look it up, which is why Save_Record compares the code with m_hotelShownFor.
        if (watched == txt_HotelCode)
            Show_HotelName();
        // The grid's own Enter (the recall) runs first, then the focus moves on.
        QMetaObject::invokeMethod(this, [self = QPointer<frm_BQ_AddHotel>(this)] {
            if (self)
                self->focusNextChild();
        }, Qt::QueuedConnection);
        // Swallowing the key keeps QDialog from pressing a button with it, so Enter on the search
        // button moves on instead of opening the search. Only the list of hotel lines still
        // receives it.
        return watched != GridHotel;
    default: return QDialog::eventFilter(watched, event);
    }
}

void frm_BQ_AddHotel::runToolButton(int number)
{
    switch (number) {
    case 1: close(); break;
    case 2: Load_Init(true); break;
    case 3: Save_Record(); break;
    case 4: Delete_Record(); break;
    default: break;
    }
}

QuotationLabels frm_BQ_AddHotel::quotationLabels() const
{
    return {lbl_DocCode, lbl_DocDate, lbl_DocNO, lbl_LeadNO, lbl_ItineraryNO};
}

// With newLine false the line number in lbl_QOH survives while the other entries are reset.
// Show_Record depends on this, because it reads the record by that number straight afterwards.
void frm_BQ_AddHotel::Load_Init(bool newLine)
{
    if (newLine)
        lbl_QOH->setText(" 0");
    // The identity is fetched again at each reset, so a change on the quotation's side since the
    // dialog opened is picked up here.
    m_identity = m_host.identity();
    showQuotation(quotationLabels(), m_identity);

    txt_TourDt->setDate(m_identity.journeyStart);
    txt_ChkOtDt->setDate(m_identity.journeyStart.addDays(1));

    txt_HotelCode->clear();
    lbl_HotelName->clear();
    txt_RoomType2->clear();
    lbl_Destination->clear();
    // Matches the emptied code box. A save right after a reset then makes no look-up, and the
    // blank hotel name is what refuses it.
    m_hotelShownFor.clear();

    for (const Group &group : m_groups) {
        group.count->setText("0");
        group.rate->setText("0.00");
        group.total->setText(" 0.00");
    }
    lbl_TotalAmt->setText(" 0.00");
    txt_Remarks->clear();

    // The lists are still empty when the constructor makes its first call. Later calls go back to
    // the first entry, and the code label follows through the change signal.
    if (Cmb_RoomType->count() > 0)
        Cmb_RoomType->setCurrentIndex(0);
    if (Cmb_MealType->count() > 0)
        Cmb_MealType->setCurrentIndex(0);

    // A further stay is proposed from where the latest one ends: if the latest check-out is 12
    // May, check-in becomes 12 May and check-out 13 May. With no earlier line, or after a failed
    // read, the dates stay at the journey start and the day after it.
    const ReadResult<QDate> latest = whileBusy([&] { return latestHotelCheckOut(m_context.db, valueOf(lbl_DocNO)); });
    if (latest.isFailed())
        m_context.messages->info(this, latest.error());
    if (latest.isFound()) {
        txt_TourDt->setDate(latest.value());
        txt_ChkOtDt->setDate(latest.value().addDays(1));
    }
    // Called outright because a date or figure set to the value it already had sends no signal,
    // and the nights and totals would then not be worked out again.
    Calc_Total();
}

void frm_BQ_AddHotel::Load_RoomType()
{
    fillMasterList(Cmb_RoomType, whileBusy([&] { return roomTypeNames(m_context.db); }),
                   masterWhere("mnu_RoomType", "room types"));
}

void frm_BQ_AddHotel::Load_MealPlan()
{
    fillMasterList(Cmb_MealType, whileBusy([&] { return mealPlanNames(m_context.db); }),
                   masterWhere("mnu_MealPlan", "meal plans"));
}

// A list read from its master says where its entries are made while it has
// none: the dialog is modal, so a user who closes it to add them loses what
// was typed.
void frm_BQ_AddHotel::fillMasterList(QComboBox *list, const ReadResult<QStringList> &names, const WhereFilled &where)
{
    list->clear();
    // A failed read does not show that the master is empty, so no hint about where to add entries
    // is given. The list stays empty and the error is shown instead.
    if (names.isFailed()) {
        sayWhereFilled(list, {});
        m_context.messages->info(this, names.error());
        return;
    }
    // Filling an empty list selects its first entry, which runs the code look-up.
    list->addItems(names.value());
    sayWhereFilled(list, where);
}

// " code" of the chosen name, " 0" for none; an empty list names no row.
void frm_BQ_AddHotel::showCode(QLabel *label, const QString &name,
                               ReadResult<qint64> (*codeOf)(const QSqlDatabase &, const QString &))
{
    // Set before the look-up, so that a failed read or an unknown name cannot leave the code of
    // the previous choice beside the new name. checkBeforeSave refuses a line while the code is 0.
    label->setText(" 0");
    if (name.trimmed().isEmpty())
        return;
    const ReadResult<qint64> code = whileBusy([&] { return codeOf(m_context.db, name); });
    if (code.isFailed())
        m_context.messages->info(this, code.error());
    else if (code.isFound() && code.value() != 0)
        label->setText(shown(QString::number(code.value())));
}

void frm_BQ_AddHotel::Show_RoomTypeCode()
{
    showCode(lbl_RoomTypeCode, Cmb_RoomType->currentText(), roomTypeCode);
}

void frm_BQ_AddHotel::Load_MealPlanCode()
{
    showCode(lbl_MealTypeCode, Cmb_MealType->currentText(), mealPlanCode);
}

// Returns false only when the read failed. A code that matches no hotel returns true with name and
// place blank, and checkBeforeSave then stops the save.
bool frm_BQ_AddHotel::Show_HotelName()
{
    const QString code = txt_HotelCode->text().trimmed();
    const ReadResult<HotelParty> party = whileBusy([&] { return findHotelParty(m_context.db, code); });
    // A read that failed leaves the hotel shown as it was, and the code is
    // looked up again at the next save.
    if (party.isFailed()) {
        m_context.messages->info(this, party.error());
        return false;
    }
    lbl_HotelName->clear();
    lbl_Destination->clear();
    // Remembered even when no hotel was found, so that a save does not look up the same code a
    // second time.
    m_hotelShownFor = code;
    if (party.isFound()) {
        lbl_HotelName->setText(shown(party->name));
        lbl_Destination->setText(shown(party->destination));
    }
    return true;
}

void frm_BQ_AddHotel::pickHotel()
{
    // The search reports back through a callback, which must not touch the dialog if it has been
    // destroyed by then. The guarded pointer turns null in that case.
    QPointer<frm_BQ_AddHotel> self(this);
    frm_Search_Party::open(m_context, this, 14, [self](const QString &code) {
        if (!self)
            return;
        self->txt_HotelCode->setText(code.trimmed());
        // Setting the text does not look up the hotel, so it is done here to keep name and place
        // in step with the picked code.
        self->Show_HotelName();
    });
}

// Works out nights, group totals and line total from what the fields hold now. It first makes sure
// that check-out lies after check-in, since the nights of every group come from those two dates.
void frm_BQ_AddHotel::Calc_Total()
{
    const QDate checkIn = txt_TourDt->date();
    if (checkIn >= txt_ChkOtDt->date()) {
        // Before the dialog is shown, as during construction, the date is corrected without moving
        // the focus.
        if (isVisible())
            txt_ChkOtDt->setFocus();
        // A changed date sends dateChanged, so a nested Calc_Total runs to its end before this one
        // goes on. The code below reads the date from the field again and so works with the
        // corrected one.
        txt_ChkOtDt->setDate(checkOutAfter(checkIn, txt_ChkOtDt->date()));
    }
    const QString nights = shown(QString::number(nightsBetween(checkIn, txt_ChkOtDt->date())));
    lbl_Days->setText(nights);

    QList<Money> totals;
    for (const Group &group : m_groups) {
        group.nights->setText(nights);
        if (const std::optional<Money> total = groupTotal(group.count->text(), group.rate->text(), nights))
            group.total->setText(shown(total->amountText()));
        // The sum is built from the labels, so it agrees with the group totals on screen. A label
        // that cannot be read as an amount adds a default Money.
        totals << Money::fromText(group.total->text()).value_or(Money());
    }
    if (const std::optional<Money> total = hotelLineTotal(totals))
        lbl_TotalAmt->setText(shown(total->amountText()));
}

void frm_BQ_AddHotel::LoadEmptyGridHotel()
{
    // The first cell of the empty row is dropped here, just as Load_HotelGrid starts at cell 1
    // when it writes a line.
    layOutLineList(*GridHotel, hotelListCaptions(), hotelListWidths(), hotelListEmptyRow().mid(1));
}

void frm_BQ_AddHotel::Load_HotelGrid()
{
    // Clearing comes before the read, so after a failure the list is empty and does not show lines
    // that may be out of date.
    LoadEmptyGridHotel();
    const auto lines = whileBusy([&] { return readHotelLines(m_context.db, valueOf(lbl_DocNO)); });
    if (lines.isFailed()) {
        m_context.messages->info(this, lines.error());
        return;
    }
    int position = 1;
    for (const HotelListLine &line : lines.value()) {
        const QStringList cells = hotelListCells(line, position);
        for (int c = 1; c < cells.size(); ++c)
            GridHotel->setTextMatrix(position, c, cells[c]);
        // The row is added after the line is written, so the layout must already provide row 1 for
        // the first line. The last line adds one too, which leaves a spare row below it.
        GridHotel->setRowCount(GridHotel->rowCount() + 1);
        ++position;
    }
    alignLineGridCells(*GridHotel);
}

void frm_BQ_AddHotel::pickRow(int row)
{
    // Show_Record takes the line number from lbl_QOH, so it may run only once the picked row has
    // been accepted.
    if (takePickedLine(*GridHotel, row, lbl_QOH))
        Show_Record();
}

void frm_BQ_AddHotel::Show_Record()
{
    // Resetting first means that whatever the stored line does not supply, such as an invalid
    // date, keeps its default and not the value of the line shown before.
    Load_Init(false);
    const ReadResult<HotelListLine> found =
        whileBusy([&] { return readHotelLine(m_context.db, valueOf(lbl_DocNO), valueOf(lbl_QOH)); });
    // When the recall is not kept, the fields below are left alone. The callback gives
    // keepRecalled the means to return the form to a new line.
    if (!keepRecalled(*m_context.messages, this, found, [this] { Load_Init(true); }))
        return;
    const QuotationLine &line = found->line;
    // Check-in is set before check-out. If it falls after the default check-out, Calc_Total moves
    // that date forward, and the stored check-out then replaces it.
    if (line.tourDate.isValid())
        txt_TourDt->setDate(line.tourDate);
    if (line.checkOutDate.isValid())
        txt_ChkOtDt->setDate(line.checkOutDate);
    txt_HotelCode->setText(QString::number(line.hotelCode));
    lbl_HotelName->setText(shown(line.hotelName));
    // Marks the code as already looked up, so saving a recalled line keeps the hotel name and
    // place stored with it unless the code is changed.
    m_hotelShownFor = txt_HotelCode->text();
    txt_RoomType2->setText(line.roomType2);
    lbl_Destination->setText(shown(line.hotelPlace));
    const HotelGroup *stored[] = {&line.rooms, &line.singleRooms, &line.extraBeds, &line.cwb, &line.cnb};
    for (int g = 0; g < m_groups.size(); ++g) {
        m_groups[g].count->setText(QString::number(stored[g]->count));
        m_groups[g].rate->setText(stored[g]->rate.amountText());
        m_groups[g].nights->setText(shown(QString::number(stored[g]->nights)));
        m_groups[g].total->setText(shown(stored[g]->total.amountText()));
    }
    // Written after the loop, because each count or rate set there may run Calc_Total, which
    // overwrites this label.
    lbl_TotalAmt->setText(shown(line.totalAmount.amountText()));
    txt_Remarks->setPlainText(line.remarks);
    // Choosing the names is enough to bring the codes along, since a changed choice runs the code
    // look-up.
    Cmb_RoomType->setCurrentText(found->roomTypeName);
    Cmb_MealType->setCurrentText(found->mealPlanName);
}

void frm_BQ_AddHotel::Load_GridHotelItn()
{
    const Outcome filled = fillItineraryGrid(*GridHotelItn, m_context.db, m_identity.itineraryNo, m_identity.docNo,
                                             m_identity.journeyStart);
    if (!filled)
        m_context.messages->info(this, filled.error);
}

// Goes through the checks in order and reports only the first that fails, with the focus on the
// field to correct. Hotel name and destination are filled by the look-up and cannot be typed, so
// both send the user to the hotel code.
bool frm_BQ_AddHotel::checkBeforeSave()
{
    struct Check {
        bool failed;
        QString message;
        QWidget *focus;
    };
    const Check checks[] = {
        {valueOf(lbl_HotelName).isEmpty(), "CANNOT PROCEED, PLEASE ENTER HOTEL NAME ....", txt_HotelCode},
        {valueOf(lbl_Destination).isEmpty(), "PLEASE ENTER DESTINATION OR PLACE NAME ....", txt_HotelCode},
        {numberOf(valueOf(lbl_RoomTypeCode)) == 0,
         withWhereFilled("CANNOT PROCEED, PLEASE SELECT ROOM TYPE PROPERLY ...", Cmb_RoomType), Cmb_RoomType},
        {txt_RoomType2->text().trimmed().isEmpty(), "PLEASE ENTER ROOM TYPE-2...", txt_RoomType2},
        {numberOf(valueOf(lbl_MealTypeCode)) == 0,
         withWhereFilled("PLEASE SELECT MEAL TYPE FROM LIST ....", Cmb_MealType), Cmb_MealType},
    };
    for (const Check &check : checks) {
        if (!check.failed)
            continue;
        m_context.messages->info(this, check.message);
        check.focus->setFocus();
        return false;
    }
    return true;
}

// The figures are read again for the save rather than taken from the total
// labels: a count or rate that is no number would leave its group's total
// stale, and every total stored must follow from the stored count and rate.
bool frm_BQ_AddHotel::readFigures(HotelFigures *figures)
{
    QList<HotelGroupEntry> entries;
    // The entries follow m_groups, so the figures come back in the same order for lineFromFields.
    // The object names go along so that a refusal can say which box gets the focus.
    for (const Group &group : m_groups)
        entries << HotelGroupEntry{group.count->text(), group.rate->text(), group.name, group.count->objectName(),
                                   group.rate->objectName()};
    const std::optional<LineRefusal> refusal = readHotelFigures(entries, labelNumber(lbl_Days), figures);
    if (!refusal)
        return true;
    m_context.messages->info(this, refusal->message);
    focusNamed(this, refusal->focus);
    return false;
}

QuotationLine frm_BQ_AddHotel::lineFromFields(const HotelFigures &figures) const
{
    QuotationLine line = quotationLine(LineKind::Hotel, quotationLabels(), lbl_QOH, m_identity.docDate);
    line.tourDate = txt_TourDt->date();
    line.checkOutDate = txt_ChkOtDt->date();
    line.hotelCode = numberOf(txt_HotelCode->text());
    line.hotelName = valueOf(lbl_HotelName);
    line.hotelPlace = valueOf(lbl_Destination);
    line.roomTypeCode = numberOf(valueOf(lbl_RoomTypeCode));
    line.roomType2 = txt_RoomType2->text().trimmed();
    line.mealPlanCode = numberOf(valueOf(lbl_MealTypeCode));
    HotelGroup *groups[] = {&line.rooms, &line.singleRooms, &line.extraBeds, &line.cwb, &line.cnb};
    // The loop stops at the shorter of the two lists, so it neither reads past the figures nor
    // writes past the five groups of the line.
    for (int g = 0; g < figures.groups.size() && g < 5; ++g)
        *groups[g] = figures.groups[g];
    line.totalAmount = figures.total;
    line.remarks = txt_Remarks->toPlainText().trimmed();
    return line;
}

void frm_BQ_AddHotel::Save_Record()
{
    // A code typed without Enter still shows the previous hotel's name and
    // place: look it up now so that code, name and place always agree.
    if (txt_HotelCode->text().trimmed() != m_hotelShownFor && !Show_HotelName())
        return;
    if (!checkBeforeSave())
        return;
    // Brings the check-out date and lbl_Days up to date first, because readFigures and the list of
    // dates passed to storeLine both take the nights from that label.
    Calc_Total();
    HotelFigures figures;
    if (!readFigures(&figures))
        return;

    const QuotationLine line = lineFromFields(figures);
    // The column check comes before the question, so the user is not asked to confirm a line that
    // would then be refused.
    if (const auto refusal = checkLineColumns(line)) {
        refuseSave(m_context, this, *refusal);
        return;
    }
    // Taken from the figures that go into the line and not from lbl_TotalAmt, so the amount the
    // user confirms is the amount stored.
    const QString total = figures.total.amountText();
    const QStringList question{" YOU ARE ABOUT UPDATE HOTEL DETAILS ... ",
                               " CHK-IN  DT : " + shortDateText(txt_TourDt->date()),
                               " CHK-OT  DT : " + shortDateText(txt_ChkOtDt->date()),
                               " HOTEL NAME : " + valueOf(lbl_HotelName),
                               " PLACE : " + valueOf(lbl_Destination),
                               " ROOM TYPE : " + Cmb_RoomType->currentText().trimmed(),
                               " ROOM TYPE-2 : " + txt_RoomType2->text().trimmed(),
                               " MEAL TYPE : " + Cmb_MealType->currentText().trimmed(),
                               " TOTAL AMOUNT : " + total,
                               " ARE YOU SURE WANT TO PROCEED (Y/N) ?"};
    if (!m_context.messages->confirm(this, question.join(kCrLf)))
        return;

    // If storing fails, the method ends without the success message or a refresh, and does not
    // reset the entries, so the user can try again.
    if (!storeLine(m_context, this, lbl_QOH, line, consecutiveDates(line.tourDate, labelNumber(lbl_Days))))
        return;
    const QStringList done{" UPDATION OF HOTEL DETAILS SUCCESSFULLY DONE ... ",
                           " TOUR DT : " + shortDateText(txt_TourDt->date()),
                           " HOTEL NAME : " + valueOf(lbl_HotelName),
                           " PLACE : " + valueOf(lbl_Destination),
                           " ROOM TYPE : " + Cmb_RoomType->currentText().trimmed(),
                           " ROOM TYPE-2 : " + txt_RoomType2->text().trimmed(),
                           " MEAL TYPE : " + Cmb_MealType->currentText().trimmed(),
                           " TOTAL AMOUNT : " + total};
    m_context.messages->info(this, done.join(kCrLf));
    refreshAfterChange();
}

void frm_BQ_AddHotel::Delete_Record()
{
    const qint64 lineNo = labelNumber(lbl_QOH);
    // Number 0 marks a new line that has not been stored, so there is nothing to delete until a
    // line is picked from the list.
    if (lineNo == 0) {
        m_context.messages->info(this, "PLEASE SELECT THE RECORD PROPERLY ....");
        return;
    }
    // The question describes the line from the fields on screen, while the deletion goes by
    // document and line number alone. Unsaved edits can therefore appear in the text without
    // changing which line is removed.
    const QStringList question{"YOU ARE ABOUT TO DELETE HOTEL DETAILS ...",
                               " TOUR DT : " + shortDateText(txt_TourDt->date()),
                               " HOTEL : " + valueOf(lbl_HotelName),
                               " PLACE : " + valueOf(lbl_Destination),
                               " TOTAL AMOUNT : " + Money::fromText(lbl_TotalAmt->text()).value_or(Money()).amountText(),
                               " ARE YOU SURE WANT TO DELETE (Y/N) ?"};
    if (!m_context.messages->confirm(this, question.join(kCrLf)))
        return;

    switch (removeLine(m_context, this, LineKind::Hotel, labelNumber(lbl_DocNO), lineNo,
                       {"THIS HOTEL LINE NO LONGER EXISTS, NOTHING WAS DELETED ....",
                        "DELETION OF HOTEL SUCCESSFULLY DONE ..."})) {
    case LineRemoval::Failed: break;
    // The line was gone before this call, so the list on screen is out of date and is read again.
    // The quotation is not told, since nothing was changed here.
    case LineRemoval::AlreadyGone: Load_HotelGrid(); break;
    case LineRemoval::Deleted: refreshAfterChange(); break;
    }
}

// Shared by saving and deleting. It leaves the entry fields and lbl_QOH as they are, so after a
// save the same line can be edited further.
void frm_BQ_AddHotel::refreshAfterChange()
{
    Load_HotelGrid();
    tellQuotation(m_host, LineKind::Hotel);
}
