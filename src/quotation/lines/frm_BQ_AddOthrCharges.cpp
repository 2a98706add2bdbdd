/*
 * Runs the dialog in which one other-charge line of a quotation is entered, recalled, saved or
 * deleted, next to a list of the lines already there. The quotation labels, figure fields, list,
 * and save and delete steps come from QuotationLineDialog; this code adds the date, the charge
 * head and the texts. The code label beside the head is shared state: Show_OthrChrgCode fills it
 * from the chosen head, and Save_Record stores what it shows. A picked list row comes in through
 * showPickedLine and Show_Record, and reloadLines lists the rows again.
 */
#include "quotation/lines/frm_BQ_AddOthrCharges.h"
#include "app/empty_list.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "quotation/lines/other_charge_line.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

using namespace quotation_lines;

frm_BQ_AddOthrCharges::frm_BQ_AddOthrCharges(AppContext &context, QuotationHost &host, QWidget *parent)
    : QuotationLineDialog(context, host, LineKind::OtherCharge, "frm_BQ_AddOthrCharges", "ADD OTHER CHARGES", parent)
{
    // The controls must exist before the loading calls touch them. The heads are read before
    // Load_Init because it selects the first head only when the list already has entries.
    buildControls();
    placeOverQuotation();
    Load_OthrChrg();
    Load_Init(true);
    Load_GridOthrCost();
}

void frm_BQ_AddOthrCharges::buildControls()
{
    m_toolbar = makeLineToolbar(this, [this] { Load_Init(true); }, [this] { Save_Record(); },
                                [this] { Delete_Record(); });

    auto *frame = new QGroupBox(this);
    auto *fields = new QGridLayout;
    // Each call takes up to three columns: caption, field, and an optional widget beside it. The
    // left block therefore uses columns 0 to 2 and the document block starts at 3; the head code,
    // placed with column 0, lands in column 2. The buddy link makes the & letter of a caption jump
    // to its field.
    auto place = [&](int row, int column, const QString &caption, QWidget *field, QWidget *beside = nullptr) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        fields->addWidget(label, row, column);
        fields->addWidget(field, row, column + 1);
        if (beside)
            fields->addWidget(beside, row, column + 2);
    };
    // These makers run before the place calls, which read the widgets they leave in m_quotation,
    // m_lineNo, m_count, m_rate, m_total and m_remarks.
    makeQuotationLabels(frame, "lbl_QOCCode");
    m_date = makeDatePicker(frame, "txt_TourDt");
    m_date->setMinimumDate(QDate(1900, 1, 1));
    m_head = new QComboBox(frame);
    m_head->setObjectName("Cmb_OthrCharge");
    m_head->setEditable(false);
    m_headCode = makeValueLabel(frame, "lbl_OthrChrgCode");
    makeFigureFields(frame, "txt_NoOfQty", "txt_OthrCharge", 200);

    // Lead and itinerary on the left, the document on the right.
    place(0, 0, "LEAD NUMBER", m_quotation.leadNo);
    place(1, 0, "ITINERARY NO", m_quotation.itineraryNo);
    place(0, 3, "DOCUMENT CODE", m_quotation.docCode);
    place(1, 3, "DOCUMENT DATE", m_quotation.docDate);
    place(2, 3, "DOCUMENT NO", m_quotation.docNo);
    place(3, 0, "QOC CODE", m_lineNo);
    place(4, 0, "TOUR &DATE", m_date);
    place(5, 0, "&OTHR CHRG", m_head, m_headCode);
    place(6, 0, "NO OF &QTY.", m_count);
    place(7, 0, "C&HRG COST", m_rate);
    place(8, 0, "TOTAL AMNT", m_total);
    place(9, 0, "REMAR&KS", m_remarks);

    makeLineList(frame, "GridOthrChrg");

    auto *inside = new QVBoxLayout(frame);
    inside->addLayout(fields);
    inside->addWidget(m_list, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(700, 600);

    wireFigures([this] { Calc_Total(); });
    // Two signals lead to the same lookup. The first also fires when code changes the selection;
    // the second fires when the user picks the head already showing, which reads its code again.
    // Picking a different head raises both, so the slot has to be repeatable.
    connect(m_head, &QComboBox::currentTextChanged, this, &frm_BQ_AddOthrCharges::Show_OthrChrgCode);
    connect(m_head, &QComboBox::activated, this, &frm_BQ_AddOthrCharges::Show_OthrChrgCode);

    setTabOrder(m_date, m_head);
    setTabOrder(m_head, m_count);
    setTabOrder(m_count, m_rate);
    setTabOrder(m_rate, m_remarks);
    installEnterMovesOn(this);
}

void frm_BQ_AddOthrCharges::Load_OthrChrg()
{
    // With signals blocked, clearing and refilling the list does not start a code lookup at each
    // step. The code label must therefore be brought up to date by hand on both ways out: cleared
    // after a failed read, looked up once after a good one.
    const QSignalBlocker quiet(m_head);
    m_head->clear();
    const ReadResult<QStringList> names = whileBusy([&] { return otherChargeHeadNames(m_context.db); });
    if (names.isFailed()) {
        sayWhereFilled(m_head, {});
        m_context.messages->info(this, names.error());
        m_headCode->clear();
        return;
    }
    m_head->addItems(names.value());
    sayWhereFilled(m_head, accountHeadsWhere(kOtherChargeHeads));
    if (m_head->count() > 0)
        m_head->setCurrentIndex(0);
    Show_OthrChrgCode();
}

void frm_BQ_AddOthrCharges::Load_Init(bool isNew)
{
    // Show_Record passes false and afterwards still asks lineNo() for the picked line, so this
    // path must not lose the line number.
    startLine(isNew);
    m_date->setDate(m_identity.journeyStart);
    clearFigures();
    if (m_head->count() > 0) {
        m_head->setCurrentIndex(0);
        // Selecting index 0 raises no signal when that head is already current, so the code is
        // looked up explicitly.
        Show_OthrChrgCode();
    }
}

void frm_BQ_AddOthrCharges::Show_OthrChrgCode()
{
    // Clearing first means that an empty list, a failed read or an unknown head leaves no code,
    // and Save_Record cannot pick up the code of the head shown before.
    m_headCode->clear();
    // An empty list names no head: nothing to read.
    if (m_head->currentText().trimmed().isEmpty())
        return;
    const ReadResult<QString> code = whileBusy([&] { return otherChargeHeadCode(m_context.db, m_head->currentText()); });
    if (code.isFailed())
        m_context.messages->info(this, code.error());
    else if (code.isFound() && !code.value().isEmpty())
        m_headCode->setText(" " + code.value());
}

void frm_BQ_AddOthrCharges::Calc_Total() { showCountTimesRate(); }

void frm_BQ_AddOthrCharges::Save_Record()
{
    // The check fills figures while it validates the texts, so they are used only once no refusal
    // came back. A refusal names its field by object name, which is why the name given to m_head
    // in buildControls must match the one the check uses.
    LineFigures figures;
    if (auto refusal = checkOtherChargeEntry(m_headCode->text(), m_count->text(), m_rate->text(), &figures)) {
        if (refusal->focus == m_head->objectName())
            refusal->message = withWhereFilled(refusal->message, m_head);
        refuseSave(m_context, this, *refusal);
        return;
    }
    // The line is stored with the amount its quantity and charge give, so the
    // question shows that amount, not a recalled one that may differ.
    m_total->setText(" " + figures.total.amountText());
    QuotationLine line = quotationLine(LineKind::OtherCharge, m_quotation, m_lineNo, m_identity.docDate);
    line.tourDate = m_date->date();
    line.otherChargeCode = m_headCode->text().trimmed();
    line.otherChargeCount = figures.count;
    line.otherChargeRate = figures.rate;
    // The line's own cost and its overall amount are the same figure: 3 at 1500.00 puts 4500.00 in
    // both.
    line.otherChargeCost = figures.total;
    line.totalAmount = figures.total;
    line.remarks = m_remarks->text().trimmed();
    // The empty braces stand where the vehicle dialog passes its list of dates; this line carries
    // a single tour date.
    saveLine(line,
             otherChargeSaveQuestion(m_date->date(), m_head->currentText(), m_count->text(), figures.rate,
                                     figures.total),
             {}, "OTHER COST SUCCESSFULLY UPDATED ...");
}

void frm_BQ_AddOthrCharges::Show_Record()
{
    Load_Init(false);
    const ReadResult<OtherChargeRecall> line =
        whileBusy([&] { return recallOtherChargeLine(m_context.db, docNo(), lineNo()); });
    if (!keepRecalled(*m_context.messages, this, line, [this] { Load_Init(true); }))
        return;
    m_date->setDate(line->tourDate);
    m_count->setText(line->count);
    m_rate->setText(line->rate.amountText());
    // The stored total goes in after count and rate, so it overwrites whatever a recalculation set
    // off by those two would show.
    m_total->setText(" " + line->total.amountText());
    // A line without a head name skips the search and takes the same path as a name no longer
    // listed.
    const int listed = line->headName.isEmpty() ? -1 : m_head->findText(line->headName);
    if (listed >= 0) {
        m_head->setCurrentIndex(listed);
        Show_OthrChrgCode();
    } else {
        // The head was removed (or renamed) since: show no head, so that a save
        // asks for one instead of moving the line to the first head listed.
        m_head->setCurrentIndex(-1);
        m_headCode->clear();
    }
    m_remarks->setText(line->remarks);
}

void frm_BQ_AddOthrCharges::Delete_Record()
{
    // The date and head passed on are those now in the fields, not a fresh read of the stored
    // line.
    deleteShownLine("PLEASE SELECT RECORD PROPERLY FOR DELETION ....", otherChargeDeleteQuestion, m_date->date(),
                    m_head->currentText(),
                    {"NOTHING DELETED, THIS OTHER COST IS NO LONGER IN THE QUOTATION ...",
                     "OTHER COST SUCCESSFULLY DELETE ..."});
}

void frm_BQ_AddOthrCharges::Load_EmptyOthrCost()
{
    // The nine headings and nine widths include the narrow first column, but the eight blank-row
    // values start at SLNO, so 0.00, 0 and 0.00 fall under RATE, NOS and AMOUNT. A new column
    // needs an entry in all three lists.
    layOutLineList(*m_list,
                   {QString(), "SLNO", "CODE", "TOUR DT", "OTHER CHARGE", "RATE", "NOS", "AMOUNT", "CREATED BY - ON"},
                   {120, 800, 1000, 1200, 2500, 1500, 1000, 1500, 4500}, {"", "", "", "", "0.00", "0", "0.00", ""});
}

void frm_BQ_AddOthrCharges::Load_GridOthrCost()
{
    Load_EmptyOthrCost();
    // The seven values follow the headings from CODE onwards, with rate before count; SLNO is not
    // among them. Changing the order here means changing the headings too.
    showLines(whileBusy([&] { return listOtherChargeLines(m_context.db, docNo()); }),
              [](const OtherChargeListRow &line) {
                  return QStringList{line.lineNo, line.tourDate, line.head, line.rate,
                                     line.count, line.total, line.createdByOn};
              });
}
