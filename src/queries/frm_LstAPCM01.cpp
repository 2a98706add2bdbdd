/*
 * Serves the expense and the income voucher lists from one class, with a set-up record choosing
 * the names, the document code, the search caller and the kind of print. The constructor adds an
 * account-head box of its own to the shared filters, then loads banks, account heads and status
 * choices in that order, stopping at the first failure. A showing fills grid 1 and keeps the read
 * in m_read, from which the totals per head and per bank are written. Opening a row prints the
 * voucher whose number stands in it.
 */
#include "queries/frm_LstAPCM01.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "queries/list_apcm01_rows.h"
#include "queries/list_form_filter.h"
#include "queries/list_grids.h"
#include "queries/list_party_search.h"
#include "queries/list_tab_order.h"
#include "reports/print_general_voucher.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace {

// What sets one voucher list apart from the other; print is kept by the form and handed on when a
// row is opened.
struct VoucherListSetup {
    QString objectName, caption, code;
    int partyCaller;
    VoucherPrint print;
};

VoucherListSetup setupOf(VoucherList which)
{
    if (which == VoucherList::Expense)
        return {"frm_LstAPCM01", "LIST AMOUNT PAYMENT CREDIT BY MISC EXPENSES", "APCM01", 46, VoucherPrint::Expense};
    return {"frm_LstFRDM01", "LIST OF FUND RECEIVE DEBIT FROM MISC A/C", "FRDM01", 47, VoucherPrint::Income};
}

ListingConfig voucherListConfig(VoucherList which)
{
    const VoucherListSetup setup = setupOf(which);
    ListingConfig config;
    config.objectName = setup.objectName;
    config.caption = setup.caption;
    config.exportCaption = "E&xport to Excel";
    config.totalsGrids = 2;
    config.escCloses = true;
    return config;
}

// The remarks are measured as the hidden label of the original form shows
// them: Arial 9 point bold.
QFont remarksMeasure()
{
    QFont font("Arial");
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

// A totals grid's rows: the status, the head's or bank's name and the sum.
void fillNameTotals(VbGrid *grid, const QList<DocumentTotal> &totals)
{
    // Used for both grid 2 and grid 3, so their columns must keep the same order of status, name
    // and amount. The running number that fillTotals offers is left unused, as these grids have no
    // SLNO column.
    list_grids::fillTotals(
        grid, totals, [](const DocumentTotal &total, int) { return QStringList{total.status, total.name, total.amount}; },
        list_apcm01::rowColour);
}

} // namespace

frm_LstAPCM01::frm_LstAPCM01(AppContext &context, VoucherList which, QWidget *parent)
    : ListingForm(context, voucherListConfig(which), parent), m_code(setupOf(which).code), m_print(setupOf(which).print)
{
    showButton()->setText("&Show Records");
    addStatusFilter(1, "STATUS");
    ListingPartyBox party = listPartyBox(context, setupOf(which).partyCaller);
    party.nameLabel = false;  // these lists show no party name
    addOptions(1, 5,
               {{"SEARCH FOR &ALL DOCUMENTS", ListingBox::None},
                {"SEARCH FOR  PARTY &CODE", ListingBox::PartyCode},
                {"SEARCH FOR BAN&K NAME", ListingBox::Bank},
                {"SEARCH FOR A/C &CODE", ListingBox::None}},
               party);
    // orderTabs below looks for the box under this name, so it has to be set before the tab order
    // is made.
    bankBox()->setObjectName("Cmb_Bank");

    QWidget *panel = filterLayout()->parentWidget();
    m_accCode = new QComboBox(panel);
    m_accCode->setObjectName("Cmb_AccCode");
    m_accDesc = new QLabel(panel);
    m_accDesc->setObjectName("lbl_AccDesc");
    // A label paints no background of its own unless this is on; without it the palette colour set
    // below would not show.
    m_accDesc->setAutoFillBackground(true);
    QPalette palette = m_accDesc->palette();
    palette.setColor(QPalette::Window, vbColour(kApprovedColour));
    m_accDesc->setPalette(palette);
    filterLayout()->addWidget(m_accCode, 4, 6);
    filterLayout()->addWidget(m_accDesc, 4, 7);
    // Option 4 was added with ListingBox::None because its box is made here and not by the base
    // form; this call ties the two together.
    attachOptionBox(4, m_accCode);
    // Connected before Load_AccCode fills the box, so changes of the chosen head made by the code
    // reach the description as well as those made by the user.
    connect(m_accCode, &QComboBox::currentIndexChanged, this, [this] { Src_AccDesc(); });

    list_grids::style(grid(1), true);
    list_grids::growRowsBy(grid(1), list_apcm01::kRemarksColumn, remarksMeasure());
    list_grids::style(grid(2), true);
    list_grids::style(grid(3), true);
    // Each read after a failed one would fail alike: the failure is told once.
    const bool read = Load_Bank() && Load_AccCode();
    // The grids get their headings even when a read failed, so the form still opens with a proper
    // layout.
    layOutGrids();
    if (read)
        Load_Status();
    // The two lists differ in where the party code, the search button and the grids come in the
    // tab order. Every control named must exist by now, among them the account box made above.
    if (which == VoucherList::Expense)
        orderTabs(this, {"txt_FrmDate", "txt_ToDate", "Cmb_Status", "Option1", "Option2", "Option3", "Cmb_Bank",
                         "Option4", "Cmb_AccCode", "Grid1", "Grid2", "Grid3", "Cmd_ExpXls", "Cmd_Show",
                         "txt_PartyCode", "Cmd_SrcParty"});
    else
        orderTabs(this, {"txt_FrmDate", "txt_ToDate", "Cmb_Status", "Option1", "Option2", "txt_PartyCode",
                         "Option3", "Cmb_Bank", "Option4", "Cmb_AccCode", "Cmd_SrcParty", "Cmd_Show", "Cmd_ExpXls",
                         "Grid1", "Grid2", "Grid3"});
    findChild<QDateEdit *>("txt_FrmDate")->setFocus();
}

// Fills the bank box anew. The result tells the constructor whether to go on reading: true also
// when there are no banks, false only after a failure that the user has been told of.
bool frm_LstAPCM01::Load_Bank()
{
    QComboBox *bank = bankBox();
    bank->clear();
    // Starts as "not found" only to have a value outside the block; the block ends the busy cursor
    // before a message can come up.
    ReadResult<QStringList> names = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        names = list_apcm01::bankNames(context().db);
    }
    if (names.isFailed())
        context().messages->info(this, names.error());
    if (!names.isFound())
        return !names.isFailed();
    // Adding to an empty box makes Qt choose its first entry, so the wanted choice can only be set
    // after the names are in.
    bank->addItems(names.value());
    // The second bank is the one shown at opening; with a single bank none is.
    bank->setCurrentIndex(bank->count() > 1 ? 1 : -1);
    return true;
}

// Works like Load_Bank, with the heads that belong to this list's document code, and opens on the
// first of them. The old description is cleared at once, so that it cannot outlive the head it
// described when the read fails or finds none.
bool frm_LstAPCM01::Load_AccCode()
{
    m_accCode->clear();
    m_accDesc->clear();
    ReadResult<QStringList> codes = ReadResult<QStringList>::notFound();
    {
        BusyCursor busy;
        codes = list_apcm01::accountCodes(context().db, m_code);
    }
    if (codes.isFailed())
        context().messages->info(this, codes.error());
    if (!codes.isFound())
        return !codes.isFailed();
    m_accCode->addItems(codes.value());
    if (m_accCode->count() > 0) {
        m_accCode->setCurrentIndex(0);
        Src_AccDesc();
    }
    return true;
}

void frm_LstAPCM01::Src_AccDesc()
{
    m_accDesc->clear();
    // Clearing a filled account box also leads here, with index -1; the label is then blanked and
    // no query is made.
    if (m_accCode->currentIndex() < 0)
        return;
    ReadResult<QString> description = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        description = list_apcm01::accountDescription(context().db, m_code, m_accCode->currentText());
    }
    // A failed read is told and leaves the label blank; a head without a description leaves it
    // blank with no message.
    if (description.isFailed())
        context().messages->info(this, description.error());
    if (description.isFound())
        m_accDesc->setText(" " + description.value());
}

bool frm_LstAPCM01::Load_Status() { return loadStatus(m_code); }

void frm_LstAPCM01::Load_EmptyGrid1()
{
    // The blank first column is not part of listColumns and is put in front here, so the first
    // listed column becomes grid column 1. The column constants of list_apcm01 must count it too.
    QStringList captions{QString()};
    QList<int> widths{120};
    for (const ListColumn &column : list_apcm01::listColumns()) {
        captions << column.caption;
        widths << column.width;
    }
    list_grids::layOutEmpty(grid(1), captions, widths, {{list_apcm01::kAmountColumn, "0.00"}}, Qt::AlignVCenter);
}

void frm_LstAPCM01::Load_EmptyGrid2()
{
    list_grids::layOutEmpty(grid(2), {"", "STATUS", "DESCRIPTION", "AMOUNT INR /-"}, {120, 1200, 2500, 2000},
                            {{3, "0.00"}});
}

void frm_LstAPCM01::Load_EmptyGrid3()
{
    list_grids::layOutEmpty(grid(3), {"", "STATUS", "BANK NAME", "AMOUNT INR /-"}, {120, 1200, 2000, 2000},
                            {{3, "0.00"}});
}

DocumentListFilter frm_LstAPCM01::currentFilter() const
{
    const DocumentListFilter filter = datedFilter(*this, m_code, statusBox()->currentText());
    // The numbers follow addOptions in the constructor. The account head is read from m_accCode
    // directly, since that box is not one of the base form's ListingBox boxes.
    switch (chosenOption()) {
    case 2:
        return narrowed(filter, ListNarrowing::Party, boxText(ListingBox::PartyCode));
    case 3:
        return narrowed(filter, ListNarrowing::Bank, bankBox()->currentText());
    case 4:
        return narrowed(filter, ListNarrowing::AccountHead, m_accCode->currentText());
    default:
        return filter;
    }
}

void frm_LstAPCM01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

void frm_LstAPCM01::Load_Grid1()
{
    const std::optional<int> listed = readIntoGrid1(m_read, [this](const ListRowSink &sink) {
        return list_apcm01::readInto(context().db, currentFilter(), sink);
    });
    // The totals are written only when at least one voucher is listed.
    if (!listed || *listed == 0)
        return;
    BusyCursor busy;
    // With the heading as row 0 the count is also the last voucher's row: 30 vouchers put the
    // current cell on row 30.
    grid(1)->setCurrentCell(*listed, 1);
    Load_Grid2();
    Load_Grid3();
}

// The totals come from the list's own read.
void frm_LstAPCM01::Load_Grid2()
{
    Load_EmptyGrid2();
    // Needs m_read from Load_Grid1; called on its own it shows the sums of the last list read,
    // whatever the filters say now.
    fillNameTotals(grid(2), m_read.byHead);
}

void frm_LstAPCM01::Load_Grid3()
{
    Load_EmptyGrid3();
    fillNameTotals(grid(3), m_read.byBank);
}

void frm_LstAPCM01::rowOpened(int row)
{
    // The blank last row and the empty layout hold no voucher number.
    const std::optional<qint64> number = wholeNumber(grid(1)->textMatrix(row, list_apcm01::kNumberColumn).trimmed());
    if (!number)
        return;
    printGeneralVoucher(context(), m_print, *number, this);
}
