/*
 * Lists payments in grid 1 with their totals per party in grid 2 and per status in grid 3, all
 * from one read. The constructor prepares the filters and empty grids, and showRecords builds the
 * filter, streams the rows into a ListFiller and writes the totals last.
 */
#include "queries/frm_LstFTCR01.h"
#include "app/busy_cursor.h"
#include "app/list_grid_fill.h"
#include "app/vb_grid.h"
#include "queries/list_ftcr01_rows.h"
#include "queries/list_grid.h"
#include <QComboBox>

frm_LstFTCR01::frm_LstFTCR01(AppContext &context, QWidget *parent)
    : ListingForm(context, escClosedList("frm_LstFTCR01", "LIST OF PAYMENTS TO PARTY ( FTCR01 )", 2), parent)
{
    addStatusFilter(1);
    ListingPartyBox party;
    party.searchButton = false;
    addOptions(1, 2, {{"&ALL RECORDS"}, {"&PARTY CODE", ListingBox::PartyCode}}, party);
    loadStatus("FTCR01");
    placeBesideFilters(filterLayout(), grid(3));
    for (int number : {1, 2, 3})
        styleListGrid(grid(number));
    layOutGrids();
}

void frm_LstFTCR01::Load_EmptyGrid1() { layOutList(grid(1), paymentListColumns()); }
void frm_LstFTCR01::Load_EmptyGrid2() { layOutList(grid(2), paymentPartyColumns()); }
void frm_LstFTCR01::Load_EmptyGrid3() { layOutList(grid(3), paymentStatusColumns()); }

void frm_LstFTCR01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

void frm_LstFTCR01::showRecords()
{
    PaymentListFilter filter;
    filter.dates = {fromDate(), toDate(), "DOC_DATE", statusBox()->currentText()};
    // Option 2 is the party code, the second entry given to addOptions. The typed code is copied
    // whichever option is chosen, so oneParty is what carries the choice.
    filter.oneParty = chosenOption() == 2;
    filter.typed = boxText(ListingBox::PartyCode);
    MoneyListRead read;
    ListFiller list(grid(1));
    {
        BusyCursor busy;
        read = readPayments(context().db, filter, [&list](ListedTextRow &row) { list.add(row); });
    }
    // The busy cursor of the read has ended with its block by now; a second one covers the filling
    // once the read is accepted.
    if (!gridsTakeRead(read.outcome))
        return;
    BusyCursor busy;
    list.finish();
    fillTotalRows(grid(2), paymentPartyColumns(), std::move(read.byParty));
    fillTotalRows(grid(3), paymentStatusColumns(), std::move(read.byStatus));
}
