/*
 * Lists refunds with their totals per party and per status, using one read for all three grids.
 * showRecords runs Load_Grid1 first, which streams the rows into grid 1 and leaves the sums in
 * m_read. Load_Grid2 and Load_Grid3 then only display those sums and never go to the database, so
 * they depend on Load_Grid1 having run.
 */
#include "queries/frm_LstFTREF01.h"
#include "app/vb_grid.h"
#include "postings/bank/bank_list_grids.h"
#include "queries/list_ftref01_rows.h"
#include "queries/list_grid.h"
#include "queries/list_grids.h"
#include <QComboBox>
#include <QGridLayout>

frm_LstFTREF01::frm_LstFTREF01(AppContext &context, QWidget *parent)
    : ListingForm(context, escClosedList("frm_LstFTREF01", "LIST OF FUND TRANSFER REFUND BETWEEN DATES", 2), parent)
{
    addStatusFilter(1);
    ListingPartyBox party;
    party.searchButton = false;  // the code is typed
    addOptions(1, 5, {{"&ALL RECORDS", ListingBox::None}, {"&PARTY CODE", ListingBox::PartyCode}}, party);
    // The totals by status stand at the right of the filters.
    bank_list_grids::placeTotalsBesideFilters(filterLayout(), grid(3), 7);
    list_grids::style(grid(1));
    list_grids::style(grid(2));
    list_grids::style(grid(3));
    Load_Status();
    layOutGrids();
}

void frm_LstFTREF01::Load_Status() { loadStatus("FTREF01"); }

void frm_LstFTREF01::Load_EmptyGrid1()
{
    // Columns count from 0 with the blank one included, so the 7 below is AMOUNT /-. Inserting a
    // heading before it means moving that index and adding a width at the same place.
    list_grids::layOutEmpty(grid(1),
                            {"", "SLNO", "DOCUMNT DT", "DOCUMNT NO", "CBPT NO", "PARTY CODE", "PARTY NAME", "AMOUNT /-",
                             "DB BANK", "PAY MODE", "INSTRUMNT NO", "INSTR DT", "REMARKS", "STATUS", "CREATED BY - ON",
                             "CNCL BY - ON"},
                            {120, 800, 1200, 1600, 1500, 1300, 3000, 2000, 2000, 1500, 1800, 1200, 3500, 1000, 4500,
                             4500},
                            {{7, "0.00"}});
}

void frm_LstFTREF01::Load_EmptyGrid2()
{
    list_grids::layOutEmpty(grid(2), {"", "STATUS", "PARTY CODE", "PARTY NAME", "TOTAL AMOUNT"},
                            {120, 1000, 1400, 3000, 2000}, {{4, "0.00"}});
}

void frm_LstFTREF01::Load_EmptyGrid3()
{
    list_grids::layOutEmpty(grid(3), {"", "STATUS", "TOTAL AMOUNT /-"}, {120, 1000, 2500}, {{2, "0.00"}});
}

// Gathers the filter afresh from the controls at each read. The party code is passed on only when
// option 2, PARTY CODE, is chosen; otherwise the narrowing stays at its default and text left in
// the box has no effect.
DocumentListFilter frm_LstFTREF01::currentFilter() const
{
    DocumentListFilter filter;
    filter.docCode = "FTREF01";
    filter.from = fromDate();
    filter.to = toDate();
    filter.status = statusBox()->currentText();
    if (chosenOption() == 2) {
        filter.by = ListNarrowing::Party;
        filter.typed = boxText(ListingBox::PartyCode);
    }
    return filter;
}

void frm_LstFTREF01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

void frm_LstFTREF01::showRecords()
{
    // Stopping here on a failed read keeps the old totals beside the old list, as Load_Grid2 and
    // Load_Grid3 would empty their grids first.
    if (!Load_Grid1())
        return;
    Load_Grid2();
    Load_Grid3();
}

bool frm_LstFTREF01::Load_Grid1()
{
    // The rows pass through the sink while they are read, and m_read takes the result with its
    // totals.
    return readIntoGrid1(m_read, [this](const ListRowSink &sink) {
               return list_ftref01::read(context().db, currentFilter(), sink);
           }).has_value();
}

void frm_LstFTREF01::Load_Grid2()
{
    // The grid is emptied before the outcome is checked, so without a successful read in m_read it
    // shows no sums.
    Load_EmptyGrid2();
    if (!m_read.outcome)
        return;
    list_grids::fillTotals(
        grid(2), m_read.byParty,
        [](const DocumentTotal &total, int) { return QStringList{total.status, total.code, total.name, total.amount}; },
        list_grids::approvedOrCancelled);
}

void frm_LstFTREF01::Load_Grid3()
{
    Load_EmptyGrid3();
    if (!m_read.outcome)
        return;
    list_grids::fillTotals(
        grid(3), m_read.byStatus, [](const DocumentTotal &total, int) { return QStringList{total.status, total.amount}; },
        list_grids::approvedOrCancelled);
}
