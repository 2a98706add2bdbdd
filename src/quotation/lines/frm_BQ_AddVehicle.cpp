#include "quotation/lines/frm_BQ_AddVehicle.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/line_itinerary_grid.h"
#include "quotation/lines/quotation_line_rows.h"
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
    : QDialog(parent), m_context(context), m_host(host)
{
    setObjectName("frm_BQ_AddVehicle");
    setWindowTitle("ADD VEHICLE RATE");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    adjustSize();
    if (QWidget *over = m_host.hostWidget())
        Centre_Form(this, over->window());
    Load_Init(true);
    Load_VehicleBrand();
    Load_GridVeh();
    Load_GridVehItn();
}

frm_BQ_AddVehicle::~frm_BQ_AddVehicle() { delete m_toolbar; }

void frm_BQ_AddVehicle::buildControls()
{
    m_toolbar = makeLineToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); },
                                [this] { Delete_Record(); });

    auto *frame = new QGroupBox(this);
    auto *fields = new QGridLayout;
    int row = 0;
    auto place = [&](const QString &caption, QWidget *field, QWidget *beside = nullptr) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        if (beside)
            fields->addWidget(beside, row, 2);
        ++row;
    };
    m_quotation.docCode = makeValueLabel(frame, "lbl_DocCode");
    m_quotation.docDate = makeValueLabel(frame, "lbl_DocDate");
    m_quotation.docNo = makeValueLabel(frame, "lbl_DocNO");
    m_quotation.leadNo = makeValueLabel(frame, "lbl_LeadNO");
    m_quotation.itineraryNo = makeValueLabel(frame, "lbl_ItineraryNO");
    m_lineNo = makeValueLabel(frame, "lbl_QOVCode");
    m_start = makeLineDatePicker(frame, "txt_TourDt");
    m_end = makeLineDatePicker(frame, "txt_EndDate");
    m_days = makeValueLabel(frame, "lbl_Days");
    m_brand = new QComboBox(frame);
    m_brand->setObjectName("Cmb_VehBrand");
    m_brand->setEditable(false);
    m_brandCode = makeValueLabel(frame, "lbl_VehBrandCode");
    m_count = new QLineEdit(frame);
    m_count->setObjectName("txt_NoOfVeh");
    m_rate = new QLineEdit(frame);
    m_rate->setObjectName("txt_VehRate");
    m_total = makeValueLabel(frame, "lbl_TotlAmount");
    m_remarks = new QLineEdit(frame);
    m_remarks->setObjectName("txt_Remarks");
    m_remarks->setMaxLength(500);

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

    m_list = new VbGrid(frame);
    m_list->setObjectName("GridVeh");
    applyLineGridLook(*m_list);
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

    for (QLineEdit *box : {m_count, m_rate}) {
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
        installSelectAllOnFocus(box);
        connect(box, &QLineEdit::textChanged, this, &frm_BQ_AddVehicle::Calc_Total);
    }
    installKeyFilter(m_remarks, KeyFilterKind::UpperCase);
    installSelectAllOnFocus(m_remarks);
    fillFiguresOnLeave(m_count, m_rate);
    connect(m_start, &QDateEdit::dateChanged, this, &frm_BQ_AddVehicle::Calc_Total);
    connect(m_end, &QDateEdit::dateChanged, this, &frm_BQ_AddVehicle::Calc_Total);
    connect(m_brand, &QComboBox::currentTextChanged, this, &frm_BQ_AddVehicle::Show_VehicleCode);
    connect(m_brand, &QComboBox::activated, this, &frm_BQ_AddVehicle::Show_VehicleCode);
    connect(m_list, &VbGrid::rowPicked, this, &frm_BQ_AddVehicle::pickLine);

    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_brand);
    setTabOrder(m_brand, m_count);
    setTabOrder(m_count, m_rate);
    setTabOrder(m_rate, m_remarks);
    installEnterMovesOn(this);
}

qint64 frm_BQ_AddVehicle::docNo() const { return labelNumber(m_quotation.docNo); }
qint64 frm_BQ_AddVehicle::lineNo() const { return labelNumber(m_lineNo); }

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
    if (isNew)
        m_lineNo->setText(" 0");
    m_identity = m_host.identity();
    showQuotation(m_quotation, m_identity);

    QDate proposed = m_identity.journeyStart;
    const ReadResult<QDate> latest = whileBusy([&] { return latestVehicleEndDate(m_context.db, docNo()); });
    if (latest.isFailed())
        m_context.messages->info(this, latest.error());
    else if (latest.isFound())
        proposed = latest.value();
    setDatesQuietly(proposed, proposed);
    m_count->setText("0");
    m_rate->setText("0.00");
    if (m_brand->count() > 0)
        m_brand->setCurrentIndex(0);
    m_remarks->clear();
    Calc_Total();
}

void frm_BQ_AddVehicle::Load_VehicleBrand()
{
    const QSignalBlocker quiet(m_brand);
    m_brand->clear();
    const ReadResult<QStringList> names = whileBusy([&] { return vehicleBrandNames(m_context.db); });
    if (names.isFailed()) {
        m_context.messages->info(this, names.error());
        m_brandCode->setText(" 0");
        return;
    }
    m_brand->addItems(names.value());
    if (m_brand->count() > 0)
        m_brand->setCurrentIndex(0);
    Show_VehicleCode();
}

void frm_BQ_AddVehicle::Show_VehicleCode()
{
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
    if (m_start->date() > m_end->date()) {
        m_end->setFocus();
        m_end->setDate(m_start->date().addDays(1));
    }
    m_days->setText(" " + QString::number(vehicleDays(m_start->date(), m_end->date())));
    if (const auto total = countTimesRate(m_count->text(), m_rate->text()))
        m_total->setText(" " + total->amountText());
}

void frm_BQ_AddVehicle::Save_Record()
{
    Calc_Total();
    LineFigures figures;
    if (const auto refusal = checkVehicleEntry(labelNumber(m_brandCode), m_count->text(), m_rate->text(), &figures)) {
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
    if (const auto refusal = checkLineColumns(line)) {
        refuseSave(m_context, this, *refusal);
        return;
    }
    if (!m_context.messages->confirm(this, vehicleSaveQuestion(m_start->date(), m_brand->currentText(),
                                                               m_count->text(), figures.rate, figures.total)))
        return;

    if (!storeLine(m_context, this, m_lineNo, line,
                   consecutiveDates(line.tourDate, vehicleDays(line.tourDate, line.checkOutDate))))
        return;
    // Show what was stored: the amount follows the count and rate saved.
    m_total->setText(" " + figures.total.amountText());
    m_context.messages->info(this, "VEHICLE COST SUCCESSFULLY UPDATED ...");
    afterChange();
}

void frm_BQ_AddVehicle::Show_Record()
{
    Load_Init(false);
    const ReadResult<VehicleRecall> line = whileBusy([&] { return recallVehicleLine(m_context.db, docNo(), lineNo()); });
    if (line.isFailed()) {
        // A line that could not be shown is not kept: a save would write it over blind.
        m_context.messages->info(this, line.error());
        Load_Init(true);
        return;
    }
    if (line.isNotFound())
        return;
    setDatesQuietly(line->start, line->end);
    // A brand added to the master after the list was read is still the line's
    // brand: list it rather than leave another brand showing (and saved).
    if (m_brand->findText(line->brand) < 0)
        m_brand->addItem(line->brand);
    m_brand->setCurrentIndex(m_brand->findText(line->brand));
    m_count->setText(line->count);
    m_rate->setText(line->rate.amountText());
    m_remarks->setText(line->remarks);
    Show_VehicleCode();
    Calc_Total();
}

void frm_BQ_AddVehicle::Delete_Record()
{
    if (lineNo() == 0) {
        m_context.messages->info(this, "CANNOT PROCEED, PLEASE SELECT RECORD PROPERLY FOR DELETION .....");
        return;
    }
    const Money rate = Money::fromText(m_rate->text()).value_or(Money());
    const Money total = Money::fromText(m_total->text()).value_or(Money());
    if (!m_context.messages->confirm(
            this, vehicleDeleteQuestion(m_start->date(), m_brand->currentText(), m_count->text(), rate, total)))
        return;
    switch (removeLine(m_context, this, LineKind::Vehicle, docNo(), lineNo(),
                       {"NOTHING DELETED, THIS VEHICLE COST IS NO LONGER IN THE QUOTATION ...",
                        "VEHICLE COST DELETED SUCCESSFULLY ..."})) {
    case LineRemoval::Failed: break;
    case LineRemoval::AlreadyGone: Load_GridVeh(); break;
    case LineRemoval::Deleted: afterChange(); break;
    }
}

void frm_BQ_AddVehicle::afterChange()
{
    Load_GridVeh();
    tellQuotation(m_host, LineKind::Vehicle);
}

void frm_BQ_AddVehicle::Load_EmptyGridVeh()
{
    layOutLineList(*m_list,
                   {QString(), "SLNO", "QOV", "STRT DT", "END DT", "VEHICLE BRAND", "VEH RATE", "VEH NOS",
                    "TOTAL AMOUNT", "REMARKS", "CREATED BY - ON"},
                   {120, 800, 1000, 1200, 1200, 2500, 1800, 1000, 2000, 3500, 4500},
                   {"", "", "", "", "", "0.00", "0", "0.00", "", ""});
}

void frm_BQ_AddVehicle::Load_GridVeh()
{
    Load_EmptyGridVeh();
    const auto lines = whileBusy([&] { return listVehicleLines(m_context.db, docNo()); });
    if (lines.isFailed()) {
        m_context.messages->info(this, lines.error());
        return;
    }
    QList<QStringList> rows;
    for (const VehicleListRow &line : lines.value())
        rows << QStringList{QString::number(rows.size() + 1), line.lineNo, line.startDate, line.endDate, line.brand,
                            line.rate, line.count, line.total, line.remarks, line.createdByOn};
    fillLineList(*m_list, rows);
}

void frm_BQ_AddVehicle::Load_GridVehItn()
{
    const Outcome filled = fillItineraryGrid(*m_itinerary, m_context.db, m_quotation.itineraryNo->text(),
                                             m_quotation.docNo->text(), m_host.identity().journeyStart);
    if (!filled)
        m_context.messages->info(this, filled.error);
}

void frm_BQ_AddVehicle::pickLine(int row)
{
    if (takePickedLine(*m_list, row, m_lineNo))
        Show_Record();
}
