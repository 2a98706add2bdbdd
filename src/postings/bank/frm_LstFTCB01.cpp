#include "postings/bank/frm_LstFTCB01.h"
#include "app/busy_cursor.h"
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

BankListSetup setupLstFTCB01()
{
    return {bankTransferColumns(),
            bank_lists::kTransferDescriptionColumn,
            {{"STATUS", 1000}, {"BANK NAME", 3000}, {"AMOUNT INR /-", 2500, "0.00"}},
            {{"STATUS", 1000}, {"AMOUNT INR /-", 3000, "0.00"}},
            Qt::AlignBottom,
            readBankTransfers};
}

} // namespace

frm_LstFTCB01::frm_LstFTCB01(AppContext &context, QWidget *parent)
    : BankListForm(context, config(), setupLstFTCB01(), parent)
{
    buildFilters();
    Load_DocCode();
    start();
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

void frm_LstFTCB01::Load_DocCode()
{
    m_docCode->clear();
    m_docCode->addItems(kTransferCodes);
    m_docCode->setCurrentIndex(0);
}

QStringList frm_LstFTCB01::statusCodes() const { return kTransferCodes; }

BankListFilter frm_LstFTCB01::currentFilter() const
{
    BankListFilter filter;
    filter.docCode = m_docCode->currentText().trimmed();
    filter.from = fromDate();
    filter.to = toDate();
    filter.status = statusBox()->currentText();
    return filter;
}

void frm_LstFTCB01::listed(int count)
{
    // The last listed line is current, so Enter on the grid prints it.
    grid(1)->setCurrentCell(count, 1);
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
