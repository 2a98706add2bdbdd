#include "postings/bank/frm_LstBankPostings.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "postings/bank/bank_list_grids.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {

ListingConfig configOf(BankTwin twin)
{
    ListingConfig config;
    if (twin == BankTwin::Debit) {
        config.objectName = "frm_LstBDAP01";
        config.caption = "LIST OF BANK DEBITED AMOUNT POSTINGS ( BDAP01 )";
    } else {
        config.objectName = "frm_LstBCAP01";
        config.caption = "LIST OF BANK CREDIT AMOUNT POSTINGS";
    }
    config.exportCaption = "E&xport to Excel";
    config.totalsGrids = 2;
    config.escCloses = true;
    return config;
}

} // namespace

frm_LstBankPostings::frm_LstBankPostings(AppContext &context, BankTwin twin, QWidget *parent)
    : ListingForm(context, configOf(twin), parent), m_code(bankTwin(twin).code), m_twin(twin)
{
    buildFilters();
    bank_list_grids::styleDetail(grid(1), bank_lists::kPostingRemarksColumn);
    bank_list_grids::styleTotals(grid(2));
    bank_list_grids::styleTotals(grid(3));
    Load_BankDetails();
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    Load_Status();
    findChild<QDateEdit *>("txt_FrmDate")->setFocus();
}

void frm_LstBankPostings::buildFilters()
{
    m_bank = bank_list_grids::addChoiceFilter(filterLayout(), "SELECT &BANK ", "Cmb_Bank", "Label3");
    addStatusFilter(2, "STATUS");
    exportButton()->setObjectName("Cmd_Expxls");

    // The totals by status stand at the right of the filters.
    bank_list_grids::placeTotalsBesideFilters(filterLayout(), grid(3));

    QList<QWidget *> order = {findChild<QDateEdit *>("txt_FrmDate"), findChild<QDateEdit *>("txt_ToDate"), m_bank,
                              grid(1), grid(2)};
    if (m_twin == BankTwin::Debit)
        order << exportButton() << showButton() << grid(3);
    else
        order << grid(3) << showButton() << exportButton();
    order << statusBox();
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool frm_LstBankPostings::readOk(const Outcome &outcome)
{
    if (!outcome)
        context().messages->info(this, outcome.error);
    return outcome.ok;
}

void frm_LstBankPostings::Load_BankDetails()
{
    m_bank->clear();
    BankNamesRead read;
    {
        BusyCursor busy;
        read = bankFilterNames(context().db);
    }
    if (!readOk(read.outcome) || read.names.isEmpty())
        return;
    m_bank->addItems(read.names);
    m_bank->setCurrentIndex(0);
}

void frm_LstBankPostings::Load_Status()
{
    statusBox()->clear();
    BankNamesRead read;
    {
        BusyCursor busy;
        read = bankListStatuses(context().db, {m_code});
    }
    if (!readOk(read.outcome) || read.names.isEmpty())
        return;
    statusBox()->addItems(read.names);
    statusBox()->setCurrentIndex(0);
}

BankListFilter frm_LstBankPostings::currentFilter() const
{
    BankListFilter filter;
    filter.docCode = m_code;
    filter.from = fromDate();
    filter.to = toDate();
    filter.bank = m_bank->currentText();
    filter.status = statusBox()->currentText();
    return filter;
}

void frm_LstBankPostings::Load_EmptyGrid1()
{
    bank_list_grids::layOutEmpty(grid(1),
                                 {"", "DOCUMNT DATE", "DOCUMNT NO", "BANK NAME", "ACCOUNT DESC", "REMARKS",
                                  "AMOUNT INR /-", "STATUS", "UPDATE ON - BY", "CNCLD ON - BY", "REASON FOR CANCEL"},
                                 {120, 1300, 1500, 2500, 2500, 3000, 1800, 1200, 3000, 3000, 3000},
                                 bank_lists::kPostingAmountColumn);
}

void frm_LstBankPostings::Load_EmptyGrid2()
{
    bank_list_grids::layOutEmpty(grid(2), {"", "STATUS", "BANK NAME", "AMOUNT INR /-"}, {120, 1200, 2500, 2000}, 3);
}

void frm_LstBankPostings::Load_EmptyGrid3()
{
    bank_list_grids::layOutEmpty(grid(3), {"", "STATUS", "AMOUNT INR /-"}, {120, 1200, 2500}, 2, Qt::AlignBottom);
}

void frm_LstBankPostings::Load_Grid1()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    int listed = 0;
    {
        BusyCursor busy;
        bank_list_grids::DetailFiller filler(grid(1));
        m_read = bankPostings(context().db, currentFilter(), [&filler](BankListRow &&row) { filler.add(std::move(row)); });
        if (m_read.outcome)
            listed = filler.finish();
    }
    if (!readOk(m_read.outcome) || listed == 0)
        return;
    Load_Grid2();
    Load_Grid3();
}

void frm_LstBankPostings::Load_Grid2()
{
    Load_EmptyGrid2();
    if (m_read.outcome)
        bank_list_grids::fillTotals(grid(2), m_read.byBank, true);
}

void frm_LstBankPostings::Load_Grid3()
{
    Load_EmptyGrid3();
    if (m_read.outcome)
        bank_list_grids::fillTotals(grid(3), m_read.byStatus, false);
}
