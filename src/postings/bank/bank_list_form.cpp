/*
 * Runs a list window from one database read. Load_Grid1 reads, and Load_Grid2 and Load_Grid3 only
 * draw the totals kept in m_read, so they show nothing newer than the last read.
 */
#include "postings/bank/bank_list_form.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "postings/bank/bank_list_grids.h"
#include <QComboBox>
#include <QDateEdit>
#include <optional>

// m_setup holds the detail columns by reference, so that list must outlive the form, as the static
// lists of bankPostingColumns and bankTransferColumns do.
BankListForm::BankListForm(AppContext &context, const ListingConfig &config, BankListSetup setup, QWidget *parent)
    : ListingForm(context, config, parent), m_setup(std::move(setup))
{
    bank_list_grids::styleDetail(grid(1), m_setup.wrapColumn);
    bank_list_grids::styleTotals(grid(2));
    bank_list_grids::styleTotals(grid(3));
}

// Left to the derived form to call: Load_Status needs statusCodes, which is pure virtual here and
// out of reach while this class's constructor runs.
void BankListForm::start(bool readStatuses)
{
    layOutGrids();
    if (readStatuses)
        Load_Status();
    findChild<QDateEdit *>("txt_FrmDate")->setFocus();
}

bool BankListForm::readOk(const Outcome &outcome)
{
    if (!outcome)
        context().messages->info(this, outcome.error);
    return outcome.ok;
}

void BankListForm::Load_Status()
{
    // Cleared before the read, so a failure leaves no old statuses behind.
    statusBox()->clear();
    BankNamesRead read;
    {
        // The inner scope ends the busy cursor before readOk can show a message.
        BusyCursor busy;
        read = bankListStatuses(context().db, statusCodes());
    }
    if (!readOk(read.outcome) || read.names.isEmpty())
        return;
    statusBox()->addItems(read.names);
    statusBox()->setCurrentIndex(0);
}

void BankListForm::Load_EmptyGrid1() { layOutList(grid(1), m_setup.detail, Qt::AlignVCenter); }
void BankListForm::Load_EmptyGrid2() { layOutList(grid(2), m_setup.byBank, m_setup.byBankVertical); }
void BankListForm::Load_EmptyGrid3() { layOutList(grid(3), m_setup.byStatus); }

void BankListForm::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

void BankListForm::Load_Grid1()
{
    const std::optional<int> count = readIntoGrid1(
        m_read, [this](const ListRowSink &sink) { return m_setup.read(context().db, currentFilter(), sink); });
    // listed() and the totals follow only when at least one row was listed.
    if (!count || *count == 0)
        return;
    listed(*count);
    Load_Grid2();
    Load_Grid3();
}

void BankListForm::Load_Grid2()
{
    Load_EmptyGrid2();
    if (m_read.outcome)
        bank_list_grids::fillTotals(grid(2), m_read.byBank, true);
}

void BankListForm::Load_Grid3()
{
    Load_EmptyGrid3();
    if (m_read.outcome)
        bank_list_grids::fillTotals(grid(3), m_read.byStatus, false);
}
