/*
 * Lists tour bookings with their balances in grid 1, the sums per party in grid 2 and one row of
 * totals in grid 3. A showing makes two reads with the same codes and filter, first the bookings
 * and then the party sums. Grids are completed only if both succeed, so the three always belong to
 * one filter.
 */
#include "queries/frm_LstCBPT01.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "app/form_code_list.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_grid.h"
#include "queries/list_party_search.h"
#include <QComboBox>

frm_LstCBPT01::frm_LstCBPT01(AppContext &context, QWidget *parent)
    : ListingForm(context, escClosedList("frm_LstCBPT01", "LIST OF CUSTOMER BOOKED FOR PACKAGED TOUR ( CBPT ) ", 2), parent)
{
    addSearchBy(1, {"REGD DT", "TOUR DT"});
    addStatusFilter(2);
    addOptions(1, 2,
               {{"FOR &ALL RECORDS"}, {"FOR &PARTY CODE", ListingBox::PartyCode}, {"FOR C&BPT NO", ListingBox::BookingNo}},
               listPartyBox(context, kPartyCaller));
    const bool read = loadStatus("CBPT01");
    // Grid 3 is moved up beside the filters, as it holds just the totals row.
    placeBesideFilters(filterLayout(), grid(3));
    for (int number : {1, 2, 3})
        styleListGrid(grid(number));
    // Called from here because a virtual call made while the base constructor runs would not reach
    // this class's override.
    layOutGrids();
    if (read)
        m_codes.read(context, this);
}

void frm_LstCBPT01::Load_EmptyGrid1() { layOutList(grid(1), bookingListColumns()); }
void frm_LstCBPT01::Load_EmptyGrid2() { layOutList(grid(2), bookingPartyColumns()); }
void frm_LstCBPT01::Load_EmptyGrid3() { layOutList(grid(3), bookingTotalsColumns()); }

void frm_LstCBPT01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

void frm_LstCBPT01::showRecords()
{
    BookingListFilter filter;
    // Any caption other than "TOUR DT" means the registration date, read from DOC_DATE; the text
    // has to match the one in addSearchBy.
    filter.dates = {fromDate(), toDate(), searchByBox()->currentText() == "TOUR DT" ? "START_DT" : "DOC_DATE",
                    statusBox()->currentText()};
    filter.option = BookingOption(chosenOption());
    filter.typed = filter.option == BookingOption::Party ? boxText(ListingBox::PartyCode)
                                                         : boxText(ListingBox::BookingNo);
    // A code list whose read failed was told once: its columns stay blank.
    if (!m_codes.tried() && !m_codes.read(context(), this))
        return;
    BookingList list;
    ListRows parties;
    ListFiller listed(grid(1));
    {
        BusyCursor busy;
        list = readBookings(context().db, m_codes.codes(), filter, [&listed](ListedTextRow &row) { listed.add(row); });
        // The party sums are not asked for once the bookings have failed.
        if (list.listed.outcome)
            parties = readBookingPartySums(context().db, m_codes.codes(), filter);
    }
    // Hands on the outcome that matters: the bookings' failure if there is one, otherwise the
    // result of the party sums. One failure thus means one outcome to deal with.
    if (!gridsTakeRead(!list.listed.outcome ? list.listed.outcome : parties.outcome))
        return;
    BusyCursor busy;
    listed.finish();
    fillList(grid(2), bookingPartyColumns(), std::move(parties.rows));
    // The totals are made from the bookings just read, not from a query of their own.
    writeTotalsRow(grid(3), bookingTotalsRow(list));
}
