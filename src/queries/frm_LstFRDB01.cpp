/*
 * Builds a receipts listing over four grids and fills them from a single read. The constructor
 * sets up the filters, the options and the empty grids. showRecords turns the chosen filters into
 * a ReceiptListFilter, passes each row read to grid 1 through a ListFiller, then writes the totals
 * that came back with the same read per party, bank and status into grids 2, 3 and 4.
 */
#include "queries/frm_LstFRDB01.h"
#include "app/busy_cursor.h"
#include "app/list_grid_fill.h"
#include "app/vb_grid.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_grid.h"
#include <QComboBox>

namespace {

ListingConfig frdb01Config()
{
    ListingConfig config = escClosedList("frm_LstFRDB01", "LIST OF FUND RECEIVE AGAINST CBPT ( FRDB01 )", 3);
    config.exportCaption = "E&xport to Excel";
    return config;
}

} // namespace

frm_LstFRDB01::frm_LstFRDB01(AppContext &context, QWidget *parent) : ListingForm(context, frdb01Config(), parent)
{
    addStatusFilter(1);
    ListingPartyBox party;
    party.nameLabel = false;
    party.searchButton = false;
    addOptions(1, 2,
               {{"&ALL RECORD"},
                {"PARTY &CODE", ListingBox::PartyCode},
                {"CBPT &NO", ListingBox::BookingNo},
                {"DB BAN&K", ListingBox::Bank}},
               party);
    // The bank box is loaded only once the status list has been read, so a failed first read is
    // not followed by a second one.
    if (loadStatus("FRDB01"))
        Load_Bank();
    placeBesideFilters(filterLayout(), grid(4));
    for (int number : {1, 2, 3, 4})
        styleListGrid(grid(number));
    layOutGrids();
}

void frm_LstFRDB01::Load_EmptyGrid1() { layOutList(grid(1), receiptListColumns()); }
void frm_LstFRDB01::Load_EmptyGrid2() { layOutList(grid(2), receiptPartyColumns()); }
void frm_LstFRDB01::Load_EmptyGrid3() { layOutList(grid(3), receiptBankColumns()); }
void frm_LstFRDB01::Load_EmptyGrid4() { layOutList(grid(4), receiptStatusColumns()); }

void frm_LstFRDB01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    Load_EmptyGrid4();
}

void frm_LstFRDB01::showRecords()
{
    ReceiptListFilter filter;
    filter.dates = {fromDate(), toDate(), "DOC_DATE", statusBox()->currentText()};
    // The cast needs the values of ReceiptOption to follow the order in which the constructor adds
    // the options, as chosenOption gives a number. Adding or moving an option means changing both.
    filter.option = ReceiptOption(chosenOption());
    switch (filter.option) {
    case ReceiptOption::Party:
        filter.typed = boxText(ListingBox::PartyCode);
        break;
    case ReceiptOption::Booking:
        filter.typed = boxText(ListingBox::BookingNo);
        break;
    case ReceiptOption::Bank:
        filter.typed = boxText(ListingBox::Bank);
        break;
    case ReceiptOption::All:
        break;
    }
    ReceiptsRead read;
    ListFiller list(grid(1));
    {
        BusyCursor busy;
        // Rows reach the filler while the read runs; the totals come back in the result.
        read = readReceipts(context().db, filter, [&list](ListedTextRow &row) { list.add(row); });
    }
    // A read that is turned down leaves here, before list.finish and before the totals grids are
    // written.
    if (!gridsTakeRead(read.outcome))
        return;
    BusyCursor busy;
    list.finish();
    fillTotalRows(grid(2), receiptPartyColumns(), std::move(read.byParty));
    fillTotalRows(grid(3), receiptBankColumns(), std::move(read.byBank));
    fillTotalRows(grid(4), receiptStatusColumns(), std::move(read.byStatus));
}
