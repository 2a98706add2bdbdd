/*
 * Lists hotel stays in grid 1 and one row of totals in grid 2. Two things must be in place before
 * a listing: the status names for the filter box and the form's code list in m_codes, which the
 * stay read takes along with the filter. The constructor tries to load both, and showRecords makes
 * up for a code list that was not yet tried.
 */
#include "queries/frm_LstHotelBookedBetwenDates.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "app/form_code_list.h"
#include "queries/list_grid.h"
#include "queries/list_hotel_booked_rows.h"
#include "queries/list_party_search.h"
#include <QComboBox>

namespace {

ListingConfig hotelsBookedConfig()
{
    ListingConfig c;
    c.objectName = "frm_LstHotelBookedBetwenDates";
    c.caption = "List of Hotel Booked Between Dates";
    c.totalsGrids = 1;
    c.escCloses = true;
    return c;
}

} // namespace

frm_LstHotelBookedBetwenDates::frm_LstHotelBookedBetwenDates(AppContext &context, QWidget *parent)
    : ListingForm(context, hotelsBookedConfig(), parent)
{
    addSearchBy(1, {"TOUR DT"});
    addStatusFilter(2);
    addOptions(1, 2,
               {{"FOR &ALL RECORDS"},
                {"FOR &PARTY CODE", ListingBox::PartyCode},
                {"FOR C&BPT NO", ListingBox::BookingNo},
                {"FOR &QUOT NO", ListingBox::QuotationNo}},
               listPartyBox(context, kPartyCaller));
    // The outcome is kept so that the grids are laid out whatever happens, while the code list is
    // read only if the status list was. When it is skipped here, tried() lets showRecords read it
    // at the first listing.
    const bool read = loadStatus("ANCP01");
    for (int number : {1, 2})
        styleListGrid(grid(number));
    layOutGrids();
    if (read)
        m_codes.read(context, this);
}

void frm_LstHotelBookedBetwenDates::Load_EmptyGrid1() { layOutList(grid(1), stayListColumns()); }
void frm_LstHotelBookedBetwenDates::Load_EmptyGrid2() { layOutList(grid(2), stayTotalsColumns()); }

void frm_LstHotelBookedBetwenDates::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
}

void frm_LstHotelBookedBetwenDates::showRecords()
{
    // A code list whose read failed was told once: its columns stay blank.
    if (!m_codes.tried() && !m_codes.read(context(), this))
        return;
    StayListFilter filter;
    filter.dates = {fromDate(), toDate(), "START_DT", statusBox()->currentText()};
    // The option number becomes a StayOption by a plain cast, so the enum must follow the order of
    // the entries given to addOptions. The switch then takes the typed text from the one box that
    // belongs to the option.
    filter.option = StayOption(chosenOption());
    switch (filter.option) {
    case StayOption::Party:
        filter.typed = boxText(ListingBox::PartyCode);
        break;
    case StayOption::Booking:
        filter.typed = boxText(ListingBox::BookingNo);
        break;
    case StayOption::Quotation:
        filter.typed = boxText(ListingBox::QuotationNo);
        break;
    case StayOption::All:
        break;
    }
    StayTotalsRead read;
    ListFiller list(grid(1));
    {
        BusyCursor busy;
        read = readStayListInto(context().db, m_codes.codes(), filter, [&list](ListedTextRow &row) { list.add(row); });
    }
    // Returning here skips list.finish and leaves the totals row unwritten, so the totals never
    // run ahead of the list.
    if (!gridsTakeRead(read.outcome))
        return;
    BusyCursor busy;
    list.finish();
    writeTotalsRow(grid(2), stayTotalsRow(read.totals));
}
