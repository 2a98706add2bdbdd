/*
 * Sets up one listing form for either debit or credit postings, chosen by the twin passed in. The
 * base form gets its captions, columns and reading function from configOf() and setup(); this
 * class adds the bank filter and hands all filter values back through currentFilter(). The filters
 * have to be built before the banks are loaded, and the banks loaded before start().
 */
#include "postings/bank/frm_LstBankPostings.h"
#include "app/busy_cursor.h"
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
    // Grids 2 and 3; grid 1 holds the detail lines.
    config.totalsGrids = 2;
    config.escCloses = true;
    return config;
}

BankListSetup setup()
{
    return {bankPostingColumns(),
            bank_lists::kPostingRemarksColumn,
            {{"STATUS", 1200}, {"BANK NAME", 2500}, {"AMOUNT INR /-", 2000, "0.00"}},
            {{"STATUS", 1200}, {"AMOUNT INR /-", 2500, "0.00"}},
            Qt::AlignVCenter,
            readBankPostings};
}

} // namespace

frm_LstBankPostings::frm_LstBankPostings(AppContext &context, BankTwin twin, QWidget *parent)
    : BankListForm(context, configOf(twin), setup(), parent), m_code(bankTwin(twin).code), m_twin(twin)
{
    // Runs in the body, when m_code is already set, because statusCodes() answers with it.
    buildFilters();
    start(Load_BankDetails());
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
    // The two twins walk these three controls in opposite order.
    if (m_twin == BankTwin::Debit)
        order << exportButton() << showButton() << grid(3);
    else
        order << grid(3) << showButton() << exportButton();
    order << statusBox();
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool frm_LstBankPostings::Load_BankDetails()
{
    m_bank->clear();
    BankNamesRead read;
    {
        BusyCursor busy;
        read = bankFilterNames(context().db);
    }
    if (!readOk(read.outcome))
        return false;
    // No banks is not a failure: the list stays empty, and currentFilter() then passes an empty
    // bank name.
    if (read.names.isEmpty())
        return true;
    m_bank->addItems(read.names);
    m_bank->setCurrentIndex(0);
    return true;
}

BankListFilter frm_LstBankPostings::currentFilter() const
{
    BankListFilter filter;
    // The code is fixed by the twin, so one form never lists the other's postings.
    filter.docCode = m_code;
    filter.from = fromDate();
    filter.to = toDate();
    filter.bank = m_bank->currentText();
    filter.status = statusBox()->currentText();
    return filter;
}

