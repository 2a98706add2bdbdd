#include "postings/bank/frm_LstFTCB01.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "app/vb_grid.h"
#include "postings/bank/bank_list_grids.h"
#include "reports/print_bank_transfer.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

const QStringList kTransferCodes = {"BTCR01", "BTDB01"};

ListingConfig config()
{
    ListingConfig config;
    config.objectName = "frm_LstFTCB01";
    config.caption = "LIST FUND TRANSFER CREDIT FROM BANK";
    config.exportCaption = "E&xport to Excel";
    config.totalsGrids = 2;
    config.escCloses = true;
    return config;
}

} // namespace

frm_LstFTCB01::frm_LstFTCB01(AppContext &context, QWidget *parent) : ListingForm(context, config(), parent)
{
    buildFilters();
    bank_list_grids::styleDetail(grid(1), bank_lists::kTransferDescriptionColumn);
    bank_list_grids::styleTotals(grid(2));
    bank_list_grids::styleTotals(grid(3));
    Load_DocCode();
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    Load_Status();
    findChild<QDateEdit *>("txt_FrmDate")->setFocus();
}

void frm_LstFTCB01::buildFilters()
{
    m_docCode = bank_list_grids::addChoiceFilter(filterLayout(), "DOC &CODE", "Cmb_DocCode", "Label3");
    addStatusFilter(2, "STATUS");

    // The totals by status stand at the right of the filters.
    bank_list_grids::placeTotalsBesideFilters(filterLayout(), grid(3));

    const QList<QWidget *> order = {findChild<QDateEdit *>("txt_FrmDate"), findChild<QDateEdit *>("txt_ToDate"),
                                    grid(1),      grid(3),      showButton(), exportButton(),
                                    grid(2),      m_docCode,    statusBox()};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool frm_LstFTCB01::readOk(const Outcome &outcome)
{
    if (!outcome)
        context().messages->info(this, outcome.error);
    return outcome.ok;
}

void frm_LstFTCB01::Load_DocCode()
{
    m_docCode->clear();
    m_docCode->addItems(kTransferCodes);
    m_docCode->setCurrentIndex(0);
}

void frm_LstFTCB01::Load_Status()
{
    statusBox()->clear();
    BankNamesRead read;
    {
        BusyCursor busy;
        read = bankListStatuses(context().db, kTransferCodes);
    }
    if (!readOk(read.outcome) || read.names.isEmpty())
        return;
    statusBox()->addItems(read.names);
    statusBox()->setCurrentIndex(0);
}

BankListFilter frm_LstFTCB01::currentFilter() const
{
    BankListFilter filter;
    filter.docCode = m_docCode->currentText().trimmed();
    filter.from = fromDate();
    filter.to = toDate();
    filter.status = statusBox()->currentText();
    return filter;
}

void frm_LstFTCB01::Load_EmptyGrid1()
{
    bank_list_grids::layOutEmpty(grid(1),
                                 {"", "SLNO NO", "DOCUMNT NO", "DOCUMNT DT", "DESCRIPTION", "AMOUNT INR /-",
                                  "FRM BANK", "TO BANK", "STATUS", "UPDATE ON - BY", "CNCLD ON - BY",
                                  "REASON FOR CANCEL"},
                                 {120, 800, 1300, 1300, 4000, 2000, 2000, 2000, 1000, 3000, 3000, 3000},
                                 bank_lists::kTransferAmountColumn);
}

void frm_LstFTCB01::Load_EmptyGrid2()
{
    bank_list_grids::layOutEmpty(grid(2), {"", "STATUS", "BANK NAME", "AMOUNT INR /-"}, {120, 1000, 3000, 2500}, 3,
                                 Qt::AlignBottom);
}

void frm_LstFTCB01::Load_EmptyGrid3()
{
    bank_list_grids::layOutEmpty(grid(3), {"", "STATUS", "AMOUNT INR /-"}, {120, 1000, 3000}, 2, Qt::AlignBottom);
}

void frm_LstFTCB01::Load_Grid1()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    int listed = 0;
    {
        BusyCursor busy;
        bank_list_grids::DetailFiller filler(grid(1));
        m_read = bankTransfers(context().db, currentFilter(), [&filler](BankListRow &&row) { filler.add(std::move(row)); });
        if (m_read.outcome)
            listed = filler.finish();
    }
    if (!readOk(m_read.outcome) || listed == 0)
        return;
    // The last listed line is current, so Enter on the grid prints it.
    grid(1)->setCurrentCell(listed, 1);
    Load_Grid2();
    Load_Grid3();
}

void frm_LstFTCB01::Load_Grid2()
{
    Load_EmptyGrid2();
    if (m_read.outcome)
        bank_list_grids::fillTotals(grid(2), m_read.byBank, true);
}

void frm_LstFTCB01::Load_Grid3()
{
    Load_EmptyGrid3();
    if (m_read.outcome)
        bank_list_grids::fillTotals(grid(3), m_read.byStatus, false);
}

void frm_LstFTCB01::rowOpened(int row)
{
    // The blank last line, and a grid with nothing listed, print nothing.
    const std::optional<qint64> number =
        wholeNumber(grid(1)->textMatrix(row, bank_lists::kTransferNumberColumn).trimmed());
    if (number)
        printTransfer(*number);
}

void frm_LstFTCB01::printTransfer(qint64 number)
{
    // The voucher is read afresh for every print: always the transfer's
    // sending (BTCR01) side, whichever side is listed.
    printBankTransfer(context(), number, this);
}
