/*
 * Lists bookings for the operations team with two tables of counts and opens a status dialog for
 * the booking the user clicked. The filter controls are gathered into one LogSheetFilter, and
 * Load_Grid1 does its reads with it before touching a grid, so the list and both counts belong to
 * the same conditions. A click goes through pickRow into m_picked, which the dialog asks for
 * through pickedBooking(); after a save the dialog calls Load_Grid1 again. Consultant codes,
 * confirmed with Return or taken from the search form, pass through Show_PartyName.
 */
#include "booking/followup/frm_Update_CBPT_Ops.h"
#include "app/grids_after_read.h"
#include "app/date_picker.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/grid_export.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/vb_grid.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/frm_Update_CBPT_Ops_Upd.h"
#include "booking/followup/option_box.h"
#include "masters/master_form_parts.h"
#include "registration/frm_SearchConsultant_OP.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kConsultantSearchCallerUpdateCBPTOps = 2;
constexpr Qt::Alignment kAlign = Qt::AlignLeft | Qt::AlignBottom;

// Captions and widths run in parallel, 17 each. Adding or moving a column means changing both
// lists and, where it shifts, kBookingColumn, which counts from 0: entry 4 is CBPT NO.
const QStringList kGrid1Captions = {"",            "SLNO",         "ALLOTED TO",    "CBPT DT-TIME",
                                    "CBPT NO",     "QUOTATION NO", "LEAD NO",       "ACTION TAKEN",
                                    "FEEDBACK",    "STATUS",       "UPDATE BY",     "BILL TO PARTY",
                                    "TOURIST NAME", "ITINERARY",   "STRT DT",       "END DT",
                                    "DURATION"};
const QList<int> kGrid1Widths = {120, 800, 1600, 1600, 1600, 1600, 1600, 3000, 2500,
                                 1500, 3500, 3500, 3500, 3000, 1200, 1200, 1000};
constexpr int kBookingColumn = 4;

} // namespace

frm_Update_CBPT_Ops::frm_Update_CBPT_Ops(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_Update_CBPT_Ops");
    setWindowTitle("CBPT LOG SHEET FOR OPERATION TEAM");
    buildControls();
    Load_SrcBy();
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

frm_Update_CBPT_Ops::~frm_Update_CBPT_Ops() { delete m_toolbar; }

void frm_Update_CBPT_Ops::buildControls()
{
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"Update Status { F2 }", "", {}, true}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_Update_CBPT_Ops::openStatusDialog);
    // F2 opens the dialog even while the button is off (after a click on the blank row).
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // Limits F2 to times when the focus is in this form or a child widget of it.
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f2, &QShortcut::activated, this, [this] {
        // Both branches end in openStatusDialog, so F2 does the same with the button on or off.
        if (QAction *button = m_toolbar->action(2); button->isEnabled())
            button->trigger();
        else
            openStatusDialog();
    });

    auto *upper = new QGroupBox(this);
    auto *grid = new QGridLayout(upper);
    m_srcBy = new QComboBox(upper);
    m_srcBy->setObjectName("Cmb_SrcBy");
    addField(grid, upper, "SEARC&H BY", m_srcBy, 0, 0);
    m_fromDate = makeDatePicker(upper, "txt_FrmDate");
    m_toDate = makeDatePicker(upper, "txt_ToDate");
    addField(grid, upper, "&FROM DATE", m_fromDate, 1, 0);
    addField(grid, upper, "&TO DATE", m_toDate, 2, 0);

    m_optAll = new QRadioButton("&ALL RECORDS", upper);
    m_optAll->setObjectName("Option1");
    m_optConsultant = new QRadioButton("FOR &CONSULTNT CODE", upper);
    m_optConsultant->setObjectName("Option2");
    m_optBooking = new QRadioButton("FOR C&BPT CODE", upper);
    m_optBooking->setObjectName("Option3");
    // An exclusive group: one option is on at a time, so filter() may test two of them and take
    // the remaining case as all records.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_optAll, m_optConsultant, m_optBooking})
        group->addButton(option);
    m_optAll->setChecked(true);
    m_consCode = new QLineEdit(upper);
    m_consCode->setObjectName("txt_ConsCode");
    m_bookingCode = new QLineEdit(upper);
    m_bookingCode->setObjectName("txt_CBPTCode");
    auto *searchCons = new QPushButton(":::", upper);
    searchCons->setObjectName("Cmd_SrcCons");
    m_consName = makeValueLabel(upper, "lbl_Name");
    grid->addWidget(m_optAll, 0, 3);
    grid->addWidget(m_optConsultant, 1, 3);
    grid->addWidget(m_consCode, 1, 4);
    grid->addWidget(searchCons, 1, 5);
    grid->addWidget(m_consName, 1, 6);
    grid->addWidget(m_optBooking, 2, 3);
    grid->addWidget(m_bookingCode, 2, 4);
    auto *show = new QPushButton("&Show Record", upper);
    show->setObjectName("Cmd_Show");
    auto *exportButton = new QPushButton("E&xport to Excel", upper);
    exportButton->setObjectName("Cmd_ExpXls");
    grid->addWidget(show, 0, 7);
    grid->addWidget(exportButton, 1, 7);
    m_pickedLabel = addValue(grid, upper, "CBPT CODE SELECTED", "lbl_CBPTCode", 2, 6);

    auto *lower = new QGroupBox("&Detailed List", this);
    auto *lowerLayout = new QGridLayout(lower);
    m_grid1 = new VbGrid(lower);
    m_grid1->setObjectName("Grid1");
    m_grid2 = new VbGrid(lower);
    m_grid2->setObjectName("Grid2");
    m_grid3 = new VbGrid(lower);
    m_grid3->setObjectName("Grid3");
    lowerLayout->addWidget(m_grid1, 0, 0, 1, 2);
    lowerLayout->addWidget(m_grid2, 1, 0);
    lowerLayout->addWidget(m_grid3, 1, 1);
    lowerLayout->setRowStretch(0, 3);
    lowerLayout->setRowStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(upper);
    layout->addWidget(lower, 1);

    for (QLineEdit *box : {m_consCode, m_bookingCode}) {
        installSelectAllOnFocus(box);
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    }
    pairOptionWithBox(m_optConsultant, m_consCode);
    pairOptionWithBox(m_optBooking, m_bookingCode);
    connect(m_consCode, &QLineEdit::returnPressed, this, &frm_Update_CBPT_Ops::Show_PartyName);
    connect(show, &QPushButton::clicked, this, &frm_Update_CBPT_Ops::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_Update_CBPT_Ops::Exp_Xls);
    // setText does not emit returnPressed, so the callback calls Show_PartyName itself; a code
    // taken from the search is then handled like one typed and confirmed with Return.
    connect(searchCons, &QPushButton::clicked, this, [this] {
        frm_SearchConsultant_OP::open(m_context, this, kConsultantSearchCallerUpdateCBPTOps, [this](const QString &code) {
            m_consCode->setText(code.trimmed());
            Show_PartyName();
        });
    });
    // Only the user's click on a row picks it.
    connect(m_grid1, &VbGrid::cellClicked, this, [this](int row, int) { pickRow(row); });
}

void frm_Update_CBPT_Ops::Load_SrcBy()
{
    m_srcBy->clear();
    m_srcBy->addItem("UPDATE DATE");
    m_srcBy->setCurrentIndex(0);
}

void frm_Update_CBPT_Ops::Load_EmptyGrid1()
{
    showColouredRows(m_grid1, kGrid1Captions, kGrid1Widths, {}, {}, kAlign);
}

void frm_Update_CBPT_Ops::Load_EmptyGrid2()
{
    // The row of five texts lines up with the five captions, so an empty grid shows 0 under TOTL
    // NOS.
    showColouredRows(m_grid2, {"", "SLNO", "CONSLTNT NAME", "STATUS", "TOTL NOS"}, {120, 800, 3000, 2500, 1000}, {},
                     {"", "", "", "", "0"}, kAlign);
}

void frm_Update_CBPT_Ops::Load_EmptyGrid3()
{
    showColouredRows(m_grid3, {"", "SLNO", "STATUS", "TOTL NOS"}, {120, 800, 2500, 1000}, {}, {"", "", "", "0"},
                     kAlign);
}

LogSheetFilter frm_Update_CBPT_Ops::filter() const
{
    LogSheetFilter f;
    f.from = m_fromDate->date();
    f.to = m_toDate->date();
    // The options decide f.by, while both code texts are copied whatever is selected: with ALL
    // RECORDS on, a code left in a box is still passed along with LogSheetBy::All.
    f.by = m_optConsultant->isChecked() ? LogSheetBy::Consultant
           : m_optBooking->isChecked()  ? LogSheetBy::Booking
                                        : LogSheetBy::All;
    f.consultantCode = m_consCode->text();
    f.bookingNo = m_bookingCode->text();
    return f;
}

void frm_Update_CBPT_Ops::Load_Grid1()
{
    using Rows = ReadResult<QList<ColouredRow>>;
    // Taken once, so the list and the two counts are read with the same dates and codes even if
    // the controls change meanwhile.
    const LogSheetFilter f = filter();
    const Rows rows = whileBusy([&] { return readLogSheet(m_context.db, f); });
    // The counts of a list that has rows, read before any grid is laid out anew.
    Rows byConsultant = Rows::found({});
    Rows byStatus = Rows::found({});
    // An empty list needs no counts; both results then stay at the empty lists set above.
    if (rows.isFound() && !rows->isEmpty()) {
        byConsultant = whileBusy([&] { return readLogCountsByConsultant(m_context.db, f); });
        if (!byConsultant.isFailed())
            byStatus = whileBusy([&] { return readLogCountsByStatus(m_context.db, f); });
    }
    // Keeps the first failure in the order list, consultant counts, status counts. For example, a
    // good list with a failed consultant count leaves that count's error in read, and the later
    // outcome cannot replace it.
    Outcome read = rows.outcome();
    for (const Outcome &next : {byConsultant.outcome(), byStatus.outcome()})
        if (read && !next)
            read = next;
    // The callback empties the three grids together, so old counts are not left beside another
    // list. On false the load ends here.
    if (!gridsTakeRead(read, *m_context.messages, this, [this] {
            Load_EmptyGrid1();
            Load_EmptyGrid2();
            Load_EmptyGrid3();
        }))
        return;
    if (rows->isEmpty())
        return;
    showColouredRows(m_grid1, kGrid1Captions, kGrid1Widths, rows.value(), {}, kAlign);
    Load_Grid2(byConsultant.value());
    Load_Grid3(byStatus.value());
}

void frm_Update_CBPT_Ops::Load_Grid2(const QList<ColouredRow> &rows)
{
    // Emptied first, so a list without counts leaves the row with 0. The captions and widths
    // repeat those of Load_EmptyGrid2 and must change with them.
    Load_EmptyGrid2();
    if (!rows.isEmpty())
        showColouredRows(m_grid2, {"", "SLNO", "CONSLTNT NAME", "STATUS", "TOTL NOS"}, {120, 800, 3000, 2500, 1000},
                         rows, {}, kAlign);
}

void frm_Update_CBPT_Ops::Load_Grid3(const QList<ColouredRow> &rows)
{
    Load_EmptyGrid3();
    if (!rows.isEmpty())
        showColouredRows(m_grid3, {"", "SLNO", "STATUS", "TOTL NOS"}, {120, 800, 2500, 1000}, rows, {}, kAlign);
}

void frm_Update_CBPT_Ops::Show_PartyName()
{
    const QString typed = m_consCode->text();
    const ReadResult<QString> name = whileBusy([&] { return readOpsConsultantName(m_context.db, typed); });
    // A read that failed or that the user cancelled leaves the name shown.
    if (name.isFailed()) {
        m_context.messages->info(this, name.error());
        return;
    }
    // A code that names no consultant ends with a blank name and the options unchanged; a found
    // one also switches to the consultant option. The list itself waits for Show Record.
    m_consName->clear();
    if (!name.isFound())
        return;
    setValue(m_consName, name.value());
    m_optConsultant->setChecked(true);
}

void frm_Update_CBPT_Ops::pickRow(int row)
{
    const QString number = m_grid1->textMatrix(row, kBookingColumn).trimmed();
    // Row 0 holds the captions, and the blank row has no number. Such a click turns the button off
    // but keeps m_picked and its label, so F2 then opens the dialog for the earlier booking.
    if (row < 1 || number.isEmpty()) {
        m_toolbar->setEnabled(2, false, QStringLiteral("Pick a booking in the list first"));
        return;
    }
    m_picked = number.toLongLong();
    setValue(m_pickedLabel, number);
    m_toolbar->setEnabled(2, true);
}

void frm_Update_CBPT_Ops::openStatusDialog()
{
    // This form is passed twice: as the log sheet that the dialog asks for the pick and reloads,
    // and as its parent widget.
    showModalDialog(new frm_Update_CBPT_Ops_Upd(m_context, this, this));
}

// The leading :: is needed to reach the shared function; without it the name would find this
// method. The export takes Grid1, not the two grids of counts.
void frm_Update_CBPT_Ops::Exp_Xls() { ::Exp_Xls(this, m_grid1, *m_context.files, *m_context.messages); }
