/*
 * Lists vehicle booking sheets for a range of days and opens the entry dialog to add or modify
 * one. Load_Grid1 turns the dates, the search-by box and the checked option into a SheetListFilter
 * and shows what the read returns. A party code, typed or searched, first checks its own option
 * and then reloads the list if its name lookup succeeds. A click keeps the sheet number in
 * m_picked, which openEntry hands to the dialog; showSavedOn moves the filter to a given day and
 * reloads.
 */
#include "booking/followup/frm_VehBookSheet.h"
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
#include "booking/followup/followup_form_reads.h"
#include "booking/followup/frm_VehBookSheet_Add.h"
#include "booking/followup/option_box.h"
#include "booking/framed_grid_view.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Search_Party.h"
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

// Two numbers, because two buttons open the same party search; the chosen code comes back through
// each call's own callback.
constexpr int kBillToSearchCaller = 29;
constexpr int kVendorSearchCaller = 30;

} // namespace

frm_VehBookSheet::frm_VehBookSheet(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_VehBookSheet");
    setWindowTitle("VEHICLE BOOKING SHEET");
    buildControls();
    Load_SrcBy();
    Load_EmptyGrid1();
}

// The body runs before QWidget's destructor, so the toolbar helper is deleted while the form still
// exists.
frm_VehBookSheet::~frm_VehBookSheet() { delete m_toolbar; }

void frm_VehBookSheet::buildControls()
{
    m_toolbar = new FormToolbar(this, {{"Close { ESC }"}, {"Add Details { F2 }"}, {"Modify Details { F3 }"}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    // The flag separates the two entries: false adds a sheet, true modifies the picked one.
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { openEntry(false); });
    connect(m_toolbar->action(3), &QAction::triggered, this, [this] { openEntry(true); });

    auto *upper = new QGroupBox(this);
    auto *grid = new QGridLayout(upper);
    m_fromDate = makeDatePicker(upper, "txt_FrmDate");
    m_toDate = makeDatePicker(upper, "txt_ToDate");
    addField(grid, upper, "&FROM DATE", m_fromDate, 0, 0);
    addField(grid, upper, "&TO DATE", m_toDate, 1, 0);
    m_srcBy = new QComboBox(upper);
    m_srcBy->setObjectName("Cmb_SrcBy");
    addField(grid, upper, "SEARCH BY", m_srcBy, 2, 0);

    m_optAll = new QRadioButton("&ALL RECORDS BETWEEN DATES", upper);
    m_optAll->setObjectName("Option1");
    m_optBillTo = new QRadioButton("FOR BILL TO PARTY", upper);
    m_optBillTo->setObjectName("Option2");
    m_optVendor = new QRadioButton("FOR VENDOR PARTY", upper);
    m_optVendor->setObjectName("Option3");
    m_optBooking = new QRadioButton("FOR C&BPT NO", upper);
    m_optBooking->setObjectName("Option4");
    // An exclusive group: checking one option clears the others, which Load_Grid1 relies on when
    // it takes the code of a single box.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_optAll, m_optBillTo, m_optVendor, m_optBooking})
        group->addButton(option);
    m_optAll->setChecked(true);
    m_billToCode = new QLineEdit(upper);
    m_billToCode->setObjectName("txt_BillToPartyCode");
    m_vendorCode = new QLineEdit(upper);
    m_vendorCode->setObjectName("txt_VenPartyCode");
    m_bookingNo = new QLineEdit(upper);
    m_bookingNo->setObjectName("txt_CBPTNo");
    auto *searchBillTo = new QPushButton(":::", upper);
    searchBillTo->setObjectName("Cmd_ShowBParty");
    auto *searchVendor = new QPushButton(":::", upper);
    searchVendor->setObjectName("Cmd_ShowVParty");
    m_billToName = makeValueLabel(upper, "lbl_BilltoPartyName");
    m_vendorName = makeValueLabel(upper, "lbl_VenPartyName");
    grid->addWidget(m_optAll, 0, 2);
    grid->addWidget(m_optBillTo, 1, 2);
    grid->addWidget(m_billToCode, 1, 3);
    grid->addWidget(searchBillTo, 1, 4);
    grid->addWidget(m_billToName, 1, 5);
    grid->addWidget(m_optVendor, 2, 2);
    grid->addWidget(m_vendorCode, 2, 3);
    grid->addWidget(searchVendor, 2, 4);
    grid->addWidget(m_vendorName, 2, 5);
    grid->addWidget(m_optBooking, 3, 2);
    grid->addWidget(m_bookingNo, 3, 3);
    auto *show = new QPushButton("&Show Record", upper);
    show->setObjectName("Cmd_Show");
    auto *exportButton = new QPushButton("E&xport to Excel", upper);
    exportButton->setObjectName("Cmd_ExpXls");
    grid->addWidget(show, 0, 6);
    grid->addWidget(exportButton, 1, 6);
    m_pickedLabel = addValue(grid, upper, "BOOKING NO", "lbl_BookingNO", 3, 5);

    auto *lower = new QGroupBox("&Detailed LIst", this);
    auto *lowerLayout = new QVBoxLayout(lower);
    m_grid = new VbGrid(lower);
    m_grid->setObjectName("Grid1");
    lowerLayout->addWidget(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(upper);
    layout->addWidget(lower, 1);

    for (QLineEdit *box : {m_billToCode, m_vendorCode, m_bookingNo}) {
        installSelectAllOnFocus(box);
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    }
    for (auto [option, box] : {std::pair{m_optBillTo, m_billToCode}, std::pair{m_optVendor, m_vendorCode},
                               std::pair{m_optBooking, m_bookingNo}})
        pairOptionWithBox(option, box);
    connect(m_billToCode, &QLineEdit::returnPressed, this, &frm_VehBookSheet::Show_BillPartyName);
    connect(m_vendorCode, &QLineEdit::returnPressed, this, &frm_VehBookSheet::Show_VenPartyName);
    connect(show, &QPushButton::clicked, this, &frm_VehBookSheet::Load_Grid1);
    connect(exportButton, &QPushButton::clicked, this, &frm_VehBookSheet::Exp_Xls);
    // The callback runs the lookup itself, as setText emits no returnPressed. From there a
    // searched code follows the same path as a typed one.
    connect(searchBillTo, &QPushButton::clicked, this, [this] {
        frm_Search_Party::open(m_context, this, kBillToSearchCaller, [this](const QString &code) {
            m_billToCode->setText(code.trimmed());
            Show_BillPartyName();
        });
    });
    connect(searchVendor, &QPushButton::clicked, this, [this] {
        frm_Search_Party::open(m_context, this, kVendorSearchCaller, [this](const QString &code) {
            m_vendorCode->setText(code.trimmed());
            Show_VenPartyName();
        });
    });
    // Connected to clicks alone, so refilling the grid does not change the pick by itself.
    connect(m_grid, &VbGrid::cellClicked, this, [this](int row, int) { pickRow(row); });
}

void frm_VehBookSheet::Load_SrcBy()
{
    m_srcBy->clear();
    // Load_Grid1 compares the text TOUR DATE, so a change of that entry has to be made there too.
    m_srcBy->addItems({"UPDATE DATE", "TOUR DATE"});
    m_srcBy->setCurrentIndex(0);
}

void frm_VehBookSheet::Load_EmptyGrid1() { showFramed(m_grid, sheetListLayout()); }

void frm_VehBookSheet::Load_Grid1()
{
    SheetListFilter filter;
    filter.from = m_fromDate->date();
    filter.to = m_toDate->date();
    filter.byTourDate = m_srcBy->currentText() == "TOUR DATE";
    // With the all-records option on, no branch runs: by and typed keep the values SheetListFilter
    // starts with, and codes left in the boxes are not passed on.
    if (m_optBillTo->isChecked()) {
        filter.by = SheetListBy::BillToParty;
        filter.typed = m_billToCode->text();
    } else if (m_optVendor->isChecked()) {
        filter.by = SheetListBy::Vendor;
        filter.typed = m_vendorCode->text();
    } else if (m_optBooking->isChecked()) {
        filter.by = SheetListBy::Booking;
        filter.typed = m_bookingNo->text();
    }
    const ReadResult<GridRows> rows = whileBusy([&] { return readSheetList(m_context.db, filter); });
    if (!gridsTakeRead(rows.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    showFramed(m_grid, sheetListLayout(), rows.value());
}

void frm_VehBookSheet::Show_BillPartyName()
{
    // Checked before the reload because Load_Grid1 picks the box by the option. It stays checked
    // even if the lookup fails, and then the list is not read again.
    m_optBillTo->setChecked(true);
    if (showPartyName(m_context, this, m_billToCode, m_billToName))
        Load_Grid1();
}

void frm_VehBookSheet::Show_VenPartyName()
{
    m_optVendor->setChecked(true);
    if (showPartyName(m_context, this, m_vendorCode, m_vendorName))
        Load_Grid1();
}

void frm_VehBookSheet::pickRow(int row)
{
    // Row 0 holds the captions and counts as no sheet. A cell with 57 and blanks around it gives
    // 57 in the label and in m_picked; a heading or a row without a number empties both, so the
    // earlier pick is forgotten.
    const QString number = row >= 1 ? m_grid->textMatrix(row, kSheetNumberColumn).trimmed() : QString();
    setValue(m_pickedLabel, number);
    m_picked = number.isEmpty() ? std::nullopt : std::optional<qint64>(number.toLongLong());
}

void frm_VehBookSheet::openEntry(bool edit)
{
    // No value stands for a new sheet, so Modify without a pick passes 0 instead. With sheet 57
    // picked, Add passes no value and Modify passes 57; with no pick, Modify passes 0.
    const std::optional<qint64> sheet = edit ? std::optional<qint64>(m_picked.value_or(0)) : std::nullopt;
    showModalDialog(new frm_VehBookSheet_Add(m_context, this, sheet, this));
}

void frm_VehBookSheet::showSavedOn(const QDate &bookingDate)
{
    // One day serves as both ends of the range, with no party or booking limit. The controls are
    // set before Load_Grid1, which reads its filter from them.
    m_fromDate->setDate(bookingDate);
    m_toDate->setDate(bookingDate);
    m_optAll->setChecked(true);
    Load_Grid1();
}

// The :: prefix reaches the shared export function rather than this method.
void frm_VehBookSheet::Exp_Xls() { ::Exp_Xls(this, m_grid, *m_context.files, *m_context.messages); }
