/*
 * Lists hotel lines chosen by check-in dates and by either a status or a booking number, and lets
 * the user pick the line whose status is to be updated. Load_Grid1 gathers the filter, reads the
 * lines and fills the grid. Clicking a row or moving to it runs pickRow, which stores the line's
 * three numbers in m_picked and shows them in the labels; the dialog behind F2 is handed this
 * form. m_filling is up while the grid is refilled or exported, so that cell changes made by the
 * code do not count as a pick.
 */
#include "booking/followup/frm_UpdateHotelStatus.h"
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
#include "booking/followup/frm_UpdateHotelStatus2.h"
#include "booking/followup/option_box.h"
#include "booking/frm_SearchCBPT01.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kSearchCallerUpdateHotelStatus = 3;
// Captions and widths are matched by position, thirteen of each: entry 5, HOTEL NAME, has width
// 3000. A column added to one list needs its partner in the other, and the column constants
// pickRow uses must still point at the quotation, booking and line.
const QStringList kCaptions = {"",          "SLNO",          "CHK-IN DT", "CHK-OT DT", "NTS",
                               "HOTEL NAME", "PARTY NAME",   "TOURIST NAME", "CBPT NO", "QUOT NO",
                               "ACC NO",    "STATUS",        "UPDATE BY - ON"};
const QList<int> kWidths = {120, 800, 1200, 1200, 500, 3000, 2500, 2500, 1800, 1800, 1000, 1000, 4500};

// Holds the flag up while the grid is refilled or read.
struct Filling {
    // The destructor lowers the flag on whichever path leaves the block. It sets false instead of
    // restoring the former value, so two of these must not be nested: the inner one would lower
    // the flag while the outer is still at work.
    explicit Filling(bool &flag) : m_flag(flag) { m_flag = true; }
    ~Filling() { m_flag = false; }
    bool &m_flag;
};

} // namespace

frm_UpdateHotelStatus::frm_UpdateHotelStatus(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName("frm_UpdateHotelStatus");
    setWindowTitle("UPDATE HOTEL STATUS");
    buildControls();
    Load_HotelStatus();
    Load_EmptyGrid1();
}

// The toolbar is deleted by hand, while the controls created with a parent are deleted by Qt.
frm_UpdateHotelStatus::~frm_UpdateHotelStatus() { delete m_toolbar; }

void frm_UpdateHotelStatus::buildControls()
{
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"Update Hotel Status { F2 }", "", QKeySequence(Qt::Key_F2)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_UpdateHotelStatus::openStatusDialog);

    auto *upper = new QGroupBox(this);
    auto *grid = new QGridLayout(upper);
    m_fromDate = makeDatePicker(upper, "txt_FrmDate");
    m_toDate = makeDatePicker(upper, "txt_ToDate");
    addField(grid, upper, "&FRM CHK-IN DT", m_fromDate, 0, 0);
    addField(grid, upper, "&TO CHK-IN DT", m_toDate, 1, 0);
    m_optStatus = new QRadioButton("FOR STAT&US", upper);
    m_optStatus->setObjectName("Option1");
    m_optBooking = new QRadioButton("FOR C&BPT NO", upper);
    m_optBooking->setObjectName("Option2");
    // The group lets one option be checked at a time, so Load_Grid1 can tell the kind of listing
    // from m_optBooking alone.
    auto *group = new QButtonGroup(this);
    group->addButton(m_optStatus);
    group->addButton(m_optBooking);
    m_optStatus->setChecked(true);
    m_status = new QComboBox(upper);
    m_status->setObjectName("Cmb_HotelStatus");
    m_bookingNo = new QLineEdit(upper);
    m_bookingNo->setObjectName("txt_CBPTNo");
    installKeyFilter(m_bookingNo, KeyFilterKind::DigitsMinus);
    auto *search = new QPushButton(":::", upper);
    search->setObjectName("Cmd_SrcCBPT");
    grid->addWidget(m_optStatus, 0, 2);
    grid->addWidget(m_status, 0, 3);
    grid->addWidget(m_optBooking, 1, 2);
    grid->addWidget(m_bookingNo, 1, 3);
    grid->addWidget(search, 1, 4);
    auto *show = new QPushButton("&Show Record", upper);
    show->setObjectName("Cmd_Show");
    auto *exportButton = new QPushButton("E&xport Excel", upper);
    exportButton->setObjectName("Cmd_ExpXls");
    grid->addWidget(show, 0, 5);
    grid->addWidget(exportButton, 1, 5);
    m_quoteLabel = addValue(grid, upper, "QUOTE NO", "lbl_QuoteNO", 0, 6);
    m_bookingLabel = addValue(grid, upper, "CBPT NO", "lbl_CBPTNO", 1, 6);
    m_lineLabel = addValue(grid, upper, "ACC CODE", "lbl_AccCode", 2, 6);

    auto *lower = new QGroupBox("&Detailed List", this);
    auto *lowerLayout = new QVBoxLayout(lower);
    m_grid = new VbGrid(lower);
    m_grid->setObjectName("Grid1");
    m_grid->setWordWrap(true);
    VbRowHeights heights;
    heights.column = kHotelTextColumn;
    heights.wrap = true;
    heights.padding = twipsToPixels(50);
    // A twip is 1/1440 inch, so 255 twips come to 17 pixels at 96 dpi.
    heights.blank = twipsToPixels(255);
    m_grid->setRowHeights(heights);
    lowerLayout->addWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(upper);
    layout->addWidget(lower, 1);

    pairOptionWithBox(m_optStatus, m_status);
    pairOptionWithBox(m_optBooking, m_bookingNo);
    connect(show, &QPushButton::clicked, this, &frm_UpdateHotelStatus::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_UpdateHotelStatus::Exp_Xls);
    connect(search, &QPushButton::clicked, this, [this] {
        // The option is switched before the search opens, as the number it brings back belongs to
        // a listing by booking. The pick only fills the box; the list changes when Show Record is
        // pressed.
        m_optBooking->setChecked(true);
        frm_SearchCBPT01::open(m_context, this, kSearchCallerUpdateHotelStatus,
                               [this](qint64 number) { m_bookingNo->setText(QString::number(number)); });
    });
    // Both signals are needed. A click on the row that is already current raises only cellClicked,
    // while a move by keyboard raises only currentCellChanged.
    connect(m_grid, &VbGrid::cellClicked, this, [this](int row, int) { pickRow(row); });
    connect(m_grid, &VbGrid::currentCellChanged, this, [this](int row, int, int, int) {
        if (!m_filling)
            pickRow(row);
    });
}

void frm_UpdateHotelStatus::Load_HotelStatus()
{
    m_status->clear();
    const ReadResult<QStringList> names = whileBusy([this] { return readHotelStatusNames(m_context.db); });
    if (names.isFailed()) {
        m_context.messages->info(this, names.error());
        return;
    }
    // With no names the "any" entry is left out too, so a count of zero tells Load_Grid1 that
    // there is no status to list by. A failed read leaves the box empty in the same way.
    if (names->isEmpty())
        return;
    m_status->addItem(kAnyHotelStatus);
    m_status->addItems(names.value());
    m_status->setCurrentIndex(0);
}

void frm_UpdateHotelStatus::Load_EmptyGrid1()
{
    Filling filling(m_filling);
    showColouredRows(m_grid, kCaptions, kWidths, {}, {}, Qt::AlignLeft | Qt::AlignVCenter);
}

void frm_UpdateHotelStatus::Load_Grid1()
{
    HotelListFilter filter;
    filter.from = m_fromDate->date();
    filter.to = m_toDate->date();
    filter.byBooking = m_optBooking->isChecked();
    filter.status = m_status->currentText();
    filter.bookingNo = m_bookingNo->text();
    // With no status in the master there is nothing to list by status.
    if (!filter.byBooking && m_status->count() == 0) {
        Load_EmptyGrid1();
        return;
    }
    const auto rows = whileBusy([&] { return readHotelLines(m_context.db, filter); });
    // The callback lets the helper empty the grid; when it returns false, no rows are drawn.
    if (!gridsTakeRead(rows.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    // Raised only now because Load_EmptyGrid1, which the step above may call, has a Filling of its
    // own that lowers the flag when it ends.
    Filling filling(m_filling);
    if (!rows->isEmpty())
        showColouredRows(m_grid, kCaptions, kWidths, rows.value(), {}, Qt::AlignLeft | Qt::AlignVCenter);
}

void frm_UpdateHotelStatus::pickRow(int row)
{
    // Turns away row 0 and the -1 that Qt reports when there is no current cell.
    if (row < 1 || row >= m_grid->rowCount())
        return;
    const QString quotation = m_grid->textMatrix(row, kHotelQuotationColumn).trimmed();
    // A row without a quotation number is no hotel line to pick; the former pick and its labels
    // stay as they were.
    if (quotation.isEmpty())
        return;
    const QString booking = m_grid->textMatrix(row, kHotelBookingColumn).trimmed();
    const QString line = m_grid->textMatrix(row, kHotelLineColumn).trimmed();
    // Only the quotation is required. toLongLong gives 0 for a blank cell, so the texts "512", ""
    // and "3" become the key 512, 0, 3, while the labels are given the texts themselves.
    m_picked = HotelLineKey{quotation.toLongLong(), booking.toLongLong(), line.toLongLong()};
    setValue(m_quoteLabel, quotation);
    setValue(m_bookingLabel, booking);
    setValue(m_lineLabel, line);
}

void frm_UpdateHotelStatus::openStatusDialog()
{
    showModalDialog(new frm_UpdateHotelStatus2(m_context, this, this));
}

void frm_UpdateHotelStatus::Exp_Xls()
{
    // Keeps the pick unchanged should the current cell move during the export. The :: on the call
    // below reaches the free function, since the method of the same name would otherwise hide it.
    Filling filling(m_filling);
    ::Exp_Xls(this, m_grid, *m_context.files, *m_context.messages);
}
