/*
 * Runs the dialog for the vehicle lines of a quotation: a date span, a brand, a number of vehicles
 * and a rate, with the quotation's itinerary shown alongside. QuotationLineDialog supplies the
 * shared fields, the list, and the save and delete steps. Calc_Total is the meeting point: edits
 * to dates or figures, a cleared form, a recalled line and a save all pass through it, and it
 * keeps the end date from falling before the start. The brand code label is filled by
 * Show_VehicleCode and read back when saving, so it has to follow the brand shown.
 */
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/empty_list.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/line_itinerary_grid.h"
#include "quotation/lines/vehicle_line.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

using namespace quotation_lines;

namespace {

QDateEdit *makeLineDatePicker(QWidget *parent, const QString &name)
{
    QDateEdit *picker = makeDatePicker(parent, name);
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

} // namespace

frm_BQ_AddVehicle::frm_BQ_AddVehicle(AppContext &context, QuotationHost &host, QWidget *parent)
    : QuotationLineDialog(context, host, LineKind::Vehicle, "frm_BQ_AddVehicle", "ADD VEHICLE RATE", parent)
{
    // Load_Init runs while the brand list is still empty and so selects nothing; Load_VehicleBrand
    // then picks the first brand and reads its code itself. The itinerary grid is filled here and
    // is not part of reloadLines, which lists only the vehicle lines again.
    buildControls();
    placeOverQuotation();
    Load_Init(true);
    Load_VehicleBrand();
    Load_GridVeh();
    Load_GridVehItn();
}

void frm_BQ_AddVehicle::buildControls()
{
    m_toolbar = makeLineToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); },
                                [this] { Delete_Record(); });

    auto *frame = new QGroupBox(this);
    auto *fields = new QGridLayout;
    int row = 0;
    // The row counter advances with each call, so the order of the calls below is the order on
    // screen.
    auto place = [&](const QString &caption, QWidget *field, QWidget *beside = nullptr) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        if (beside)
            fields->addWidget(beside, row, 2);
        ++row;
    };
    makeQuotationLabels(frame, "lbl_QOVCode");
    m_start = makeLineDatePicker(frame, "txt_TourDt");
    m_end = makeLineDatePicker(frame, "txt_EndDate");
    m_days = makeValueLabel(frame, "lbl_Days");
    m_brand = new QComboBox(frame);
    m_brand->setObjectName("Cmb_VehBrand");
    m_brand->setEditable(false);
    m_brandCode = makeValueLabel(frame, "lbl_VehBrandCode");
    makeFigureFields(frame, "txt_NoOfVeh", "txt_VehRate", 500);

    place("DOCUMENT CODE", m_quotation.docCode);
    place("DOCUMENT DATE", m_quotation.docDate);
    place("DOCUMENT NO", m_quotation.docNo);
    place("LEAD NUMBER", m_quotation.leadNo);
    place("ITINERARY NO", m_quotation.itineraryNo);
    place("QOV CODE", m_lineNo);
    place("STRT TOUR &DT", m_start);
    place("END TOUR &DT", m_end);
    place("DAYS", m_days);
    place("&VEH BRAND", m_brand, m_brandCode);
    place("NOS &OF VEH.", m_count);
    place("VEHICLE RATE", m_rate);
    place("TOTAL AMNT", m_total);
    place("REMAR&KS", m_remarks);

    makeLineList(frame, "GridVeh");
    m_itinerary = makeItineraryGrid(frame);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(m_list, 1);
    auto *columns = new QHBoxLayout(frame);
    columns->addLayout(left, 1);
    columns->addWidget(m_itinerary, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(1040, 640);

    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    wireFigures([this] { Calc_Total(); });
    // Either date can change the day count or put the span out of order, so both lead to
    // Calc_Total. Code that sets the two dates together goes through setDatesQuietly instead.
    connect(m_start, &QDateEdit::dateChanged, this, &frm_BQ_AddVehicle::Calc_Total);
    connect(m_end, &QDateEdit::dateChanged, this, &frm_BQ_AddVehicle::Calc_Total);
    // The first signal covers changes made by code as well as by the user; the second also fires
    // when the same brand is picked again, which repeats the lookup.
    connect(m_brand, &QComboBox::currentTextChanged, this, &frm_BQ_AddVehicle::Show_VehicleCode);
    connect(m_brand, &QComboBox::activated, this, &frm_BQ_AddVehicle::Show_VehicleCode);

    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_brand);
    setTabOrder(m_brand, m_count);
    setTabOrder(m_count, m_rate);
    setTabOrder(m_rate, m_remarks);
    installEnterMovesOn(this);
}

// Sets both dates without letting Calc_Total see the state in between. With 1 to 3 May showing and
// 10 to 12 May coming in, the new start alone would lie after the old end, so Calc_Total would
// move the focus and set the end to 11 May before the real end arrived. Callers must run
// Calc_Total afterwards, since the day count is not refreshed here.
void frm_BQ_AddVehicle::setDatesQuietly(const QDate &start, const QDate &end)
{
    {
        const QSignalBlocker quietStart(m_start);
        const QSignalBlocker quietEnd(m_end);
        m_start->setDate(start);
        m_end->setDate(end);
    }
}

void frm_BQ_AddVehicle::Load_Init(bool isNew)
{
    startLine(isNew);
    // The proposed date is the journey start unless the quotation already has a latest vehicle end
    // date, which then serves as both start and end. If that is 9 May, the form opens with 9 May
    // in both boxes. A failed read is reported and the journey start stays. Show_Record passes
    // through here too and then puts the stored dates over the proposal.
    QDate proposed = m_identity.journeyStart;
    const ReadResult<QDate> latest = whileBusy([&] { return latestVehicleEndDate(m_context.db, docNo()); });
    if (latest.isFailed())
        m_context.messages->info(this, latest.error());
    else if (latest.isFound())
        proposed = latest.value();
    setDatesQuietly(proposed, proposed);
    clearFigures();
    if (m_brand->count() > 0)
        m_brand->setCurrentIndex(0);
    Calc_Total();
}

void frm_BQ_AddVehicle::Load_VehicleBrand()
{
    // Blocked signals keep the refill from reading a code at each change of selection; the call at
    // the end does it once for the brand finally selected.
    const QSignalBlocker quiet(m_brand);
    m_brand->clear();
    const ReadResult<QStringList> names = whileBusy([&] { return vehicleBrandNames(m_context.db); });
    if (names.isFailed()) {
        sayWhereFilled(m_brand, {});
        m_context.messages->info(this, names.error());
        m_brandCode->setText(" 0");
        return;
    }
    m_brand->addItems(names.value());
    sayWhereFilled(m_brand, masterWhere("mnu_VehicleBrand", "vehicle brands"));
    if (m_brand->count() > 0)
        m_brand->setCurrentIndex(0);
    Show_VehicleCode();
}

void frm_BQ_AddVehicle::Show_VehicleCode()
{
    // Zero is set before the lookup, so an empty list, a failed read or an unknown brand leaves 0
    // instead of the previous brand's code. Save_Record turns this label back into a number for
    // both the check and the stored line.
    m_brandCode->setText(" 0");
    // An empty list names no brand: nothing to read.
    if (m_brand->currentText().trimmed().isEmpty())
        return;
    const ReadResult<qint64> code = whileBusy([&] { return vehicleBrandCode(m_context.db, m_brand->currentText()); });
    if (code.isFailed())
        m_context.messages->info(this, code.error());
    else if (code.isFound())
        m_brandCode->setText(" " + QString::number(code.value()));
}

void frm_BQ_AddVehicle::Calc_Total()
{
    // An end before the start is moved to the day after it: start 10 May with end 8 May gives 11
    // May. Equal dates are left alone. Setting the end raises dateChanged and enters this method
    // once more, but the span is then in order, so it goes no deeper.
    if (m_start->date() > m_end->date()) {
        m_end->setFocus();
        m_end->setDate(m_start->date().addDays(1));
    }
    // The day count is for display and does not enter the total: 2 vehicles at 1500.00 come to
    // 3000.00 whatever the span.
    m_days->setText(" " + QString::number(vehicleDays(m_start->date(), m_end->date())));
    showCountTimesRate();
}

void frm_BQ_AddVehicle::Save_Record()
{
    // Puts the dates in order and refreshes the days and total before anything is checked, so the
    // question and the stored line use the corrected span.
    Calc_Total();
    LineFigures figures;
    // The figures are valid only when no refusal comes back. The refusal's focus is compared with
    // the brand list's object name to add where that list is filled.
    if (auto refusal = checkVehicleEntry(labelNumber(m_brandCode), m_count->text(), m_rate->text(), &figures)) {
        if (refusal->focus == m_brand->objectName())
            refusal->message = withWhereFilled(refusal->message, m_brand);
        refuseSave(m_context, this, *refusal);
        return;
    }
    QuotationLine line = quotationLine(LineKind::Vehicle, m_quotation, m_lineNo, m_identity.docDate);
    line.tourDate = m_start->date();
    line.checkOutDate = m_end->date();
    line.vehicleBrandId = labelNumber(m_brandCode);
    line.vehicleCount = figures.count;
    line.vehicleRate = figures.rate;
    line.vehicleCost = figures.total;
    line.totalAmount = figures.total;
    line.remarks = m_remarks->text().trimmed();
    // The dates handed over run from the tour date, as many as the DAYS label shows, because both
    // come from vehicleDays on the same two dates.
    saveLine(line,
             vehicleSaveQuestion(m_start->date(), m_brand->currentText(), m_count->text(), figures.rate,
                                 figures.total),
             consecutiveDates(line.tourDate, vehicleDays(line.tourDate, line.checkOutDate)),
             "VEHICLE COST SUCCESSFULLY UPDATED ...");
}

void frm_BQ_AddVehicle::Show_Record()
{
    Load_Init(false);
    const ReadResult<VehicleRecall> line = whileBusy([&] { return recallVehicleLine(m_context.db, docNo(), lineNo()); });
    // When the recalled line is not kept, none of it may reach the fields, so the method ends
    // here.
    if (!keepRecalled(*m_context.messages, this, line, [this] { Load_Init(true); }))
        return;
    setDatesQuietly(line->start, line->end);
    // A brand added to the master after the list was read is still the line's
    // brand: list it rather than leave another brand showing (and saved).
    if (m_brand->findText(line->brand) < 0)
        m_brand->addItem(line->brand);
    // The search is repeated because the brand may only just have been added, and its index is not
    // known before that.
    m_brand->setCurrentIndex(m_brand->findText(line->brand));
    m_count->setText(line->count);
    m_rate->setText(line->rate.amountText());
    m_remarks->setText(line->remarks);
    // The code is read explicitly because selecting a brand that is already current raises no
    // signal. Calc_Total must follow as the dates were set quietly; it shows the total worked out
    // from count and rate, not a stored one.
    Show_VehicleCode();
    Calc_Total();
}

void frm_BQ_AddVehicle::Delete_Record()
{
    deleteShownLine("CANNOT PROCEED, PLEASE SELECT RECORD PROPERLY FOR DELETION .....", vehicleDeleteQuestion,
                    m_start->date(), m_brand->currentText(),
                    {"NOTHING DELETED, THIS VEHICLE COST IS NO LONGER IN THE QUOTATION ...",
                     "VEHICLE COST DELETED SUCCESSFULLY ..."});
}

void frm_BQ_AddVehicle::Load_EmptyGridVeh()
{
    // Eleven headings and widths include the narrow first column; the ten blank-row values start
    // at SLNO, which puts 0.00, 0 and 0.00 under VEH RATE, VEH NOS and TOTAL AMOUNT.
    layOutLineList(*m_list,
                   {QString(), "SLNO", "QOV", "STRT DT", "END DT", "VEHICLE BRAND", "VEH RATE", "VEH NOS",
                    "TOTAL AMOUNT", "REMARKS", "CREATED BY - ON"},
                   {120, 800, 1000, 1200, 1200, 2500, 1800, 1000, 2000, 3500, 4500},
                   {"", "", "", "", "", "0.00", "0", "0.00", "", ""});
}

void frm_BQ_AddVehicle::Load_GridVeh()
{
    Load_EmptyGridVeh();
    showLines(whileBusy([&] { return listVehicleLines(m_context.db, docNo()); }), [](const VehicleListRow &line) {
        // Nine values, matching the headings from QOV to CREATED BY - ON; their order must change
        // together with the headings.
        return QStringList{line.lineNo, line.startDate, line.endDate, line.brand,  line.rate,
                           line.count,  line.total,     line.remarks, line.createdByOn};
    });
}

void frm_BQ_AddVehicle::Load_GridVehItn()
{
    // The itinerary and document numbers come from the labels on this form, while the journey
    // start is asked from the host at the time of the call.
    const Outcome filled = fillItineraryGrid(*m_itinerary, m_context.db, m_quotation.itineraryNo->text(),
                                             m_quotation.docNo->text(), m_host.identity().journeyStart);
    if (!filled)
        m_context.messages->info(this, filled.error);
}
