/*
 * Builds one advice-note list in two kinds, hotel and vehicle, where the kind picks the caption,
 * the party search's caller, the status source, the balance codes and the row reader. The
 * constructor sets up the filters and the grid, then reads the status choices and the codes. Each
 * showing turns the controls into a filter, passes the rows into grid 1 as they are read and
 * finishes the grid only when the read is accepted.
 */
#include "queries/frm_LstANCP.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "queries/list_ancp_rows.h"
#include "app/form_code_list.h"
#include "queries/list_grid.h"
#include "queries/list_party_search.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>

namespace {

ListingConfig config(bool hotel)
{
    ListingConfig c;
    c.objectName = hotel ? "frm_LstANCP01" : "frm_LstANCP02";
    c.caption = hotel ? "LIST OF ADVICE NOTE CREDIT POSTING - HOTEL ( ANCP01 )"
                      : "ADVICE NOTE CREDIT POSTING - VEHICLE ( ANCP02 )";
    c.totalsGrids = 0;
    c.escCloses = true;
    return c;
}

} // namespace

AdviceNoteList::AdviceNoteList(AppContext &context, Kind kind, QWidget *parent)
    : ListingForm(context, config(kind == Kind::Hotel), parent), m_kind(kind),
      m_codes(kind == Kind::Hotel ? "ANCPBAL1" : "ANCPBAL2")
{
    const bool hotel = kind == Kind::Hotel;
    addSearchBy(1, {"DOCUMNT DT", "TOUR DT"});
    addStatusFilter(2);
    addOptions(1, 2,
               {{"FOR &ALL RECORDS"}, {"FOR &PARTY CODE", ListingBox::PartyCode}, {"FOR C&BPT NO", ListingBox::BookingNo}},
               listPartyBox(context, hotel ? frm_LstANCP01::kPartyCaller : frm_Search_Party::kVehicleNoteListCaller));
    const bool read = loadStatus(hotel ? "ANCP01" : "ANCP02");
    styleListGrid(grid(1));
    Load_EmptyGrid1();
    // After a failed status read the codes are not tried here; showRecords then reads them on the
    // first showing.
    if (read)
        m_codes.read(context, this);
}

void AdviceNoteList::Load_EmptyGrid1()
{
    layOutList(grid(1), m_kind == Kind::Hotel ? hotelNoteColumns() : vehicleNoteColumns());
}

void AdviceNoteList::showRecords()
{
    // A code list whose read failed was told once: its columns stay blank.
    if (!m_codes.tried() && !m_codes.read(context(), this))
        return;
    NoteListFilter filter;
    // The date column follows from the caption text, "TOUR DT" giving START_DT and anything else
    // DOC_DATE, so the text must stay equal to the one handed to addSearchBy.
    filter.dates = {fromDate(), toDate(), searchByBox()->currentText() == "TOUR DT" ? "START_DT" : "DOC_DATE",
                    statusBox()->currentText()};
    // The cast relies on NoteOption's values agreeing with the order in which the constructor adds
    // the options.
    filter.option = NoteOption(chosenOption());
    filter.typed = filter.option == NoteOption::Party ? boxText(ListingBox::PartyCode) : boxText(ListingBox::BookingNo);
    Outcome read;
    ListFiller list(grid(1));
    {
        BusyCursor busy;
        const ListRowSink add = [&list](ListedTextRow &row) { list.add(row); };
        read = m_kind == Kind::Hotel ? readHotelNotesInto(context().db, m_codes.codes(), filter, add)
                                     : readVehicleNotesInto(context().db, m_codes.codes(), filter, add);
    }
    if (!gridsTakeRead(read))
        return;
    BusyCursor busy;
    list.finish();
}

frm_LstANCP01::frm_LstANCP01(AppContext &context, QWidget *parent) : AdviceNoteList(context, Kind::Hotel, parent) {}

frm_LstANCP02::frm_LstANCP02(AppContext &context, QWidget *parent) : AdviceNoteList(context, Kind::Vehicle, parent) {}
