/*
 * Lists the other-charge advice notes in a single grid, with their balances worked out from a list
 * of codes. The constructor reads the status choices first and the codes after them. A showing
 * makes sure the codes were tried, builds its filter from the controls and passes each row on to a
 * filler that also colours it.
 */
#include "queries/frm_LstANCP03.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "queries/list_ancp03_rows.h"
#include "app/form_code_list.h"
#include "queries/list_form_filter.h"
#include "queries/list_grids.h"
#include "queries/list_party_search.h"
#include <QComboBox>
#include <QDateEdit>

namespace {

ListingConfig ancp03Config()
{
    ListingConfig config;
    config.objectName = "frm_LstANCP03";
    config.caption = "LIST ADVICE NOTE CR POSTING - OTHER ( ANCP03 )";
    config.totalsGrids = 0;
    config.escCloses = true;
    return config;
}

// Both captions fill the search-by box, and currentFilter compares the box's text with kTourDate;
// sharing the constants keeps the two in step.
const QString kDocumentDate = QStringLiteral("DOCUMNT DT");
const QString kTourDate = QStringLiteral("TOUR DT");

} // namespace

frm_LstANCP03::frm_LstANCP03(AppContext &context, QWidget *parent) : ListingForm(context, ancp03Config(), parent)
{
    addSearchBy(1, {kDocumentDate, kTourDate});
    addStatusFilter(2);
    addOptions(1, 5,
               {{"FOR &ALL RECORDS", ListingBox::None},
                {"FOR &PARTY CODE", ListingBox::PartyCode},
                {"FOR C&BPT NO", ListingBox::BookingNo}},
               listPartyBox(context, kPartyCaller));
    list_grids::style(grid(1));
    const bool read = Load_Status();
    Load_EmptyGrid1();
    // Skipped when the status read failed; Load_Grid1 makes up for it on the first showing, as the
    // codes are then still untried.
    if (read)
        m_balanceCodes.read(context, this);
}

bool frm_LstANCP03::Load_Status() { return loadStatus("ANCP03"); }

void frm_LstANCP03::Load_EmptyGrid1()
{
    // The format pairs count columns from 0 with the blank one included: 8 to 10 are CR AMOUNT,
    // PAID AMOUNT and BALANCE, 13 is NOS, 14 and 15 are RATE and AMOUNT. A column put in before
    // them shifts these numbers.
    list_grids::layOutEmpty(grid(1),
                            {"", "SLNO", "DOCUMNT DT", "DOCUMNT NO", "CBPT NO", "BILL NO", "PARTY CODE", "PARTY NAME",
                             "CR AMOUNT", "PAID AMOUNT", "BALANCE", "TOUR DT", "DESCRIPTION", "NOS", "RATE /-",
                             "AMOUNT /-", "STATUS", "CREATED BY - ON"},
                            {120, 800, 1200, 1500, 1500, 1200, 1500, 3000, 1500, 1500, 1500, 1200, 3000, 900, 1500,
                             1500, 1000, 4500},
                            {{8, "0.00"}, {9, "0.00"}, {10, "0.00"}, {13, "0"}, {14, "0.00"}, {15, "0.00"}});
}

DocumentListFilter frm_LstANCP03::currentFilter() const
{
    DocumentListFilter filter = datedFilter(*this, "ANCP03", statusBox()->currentText());
    filter.byTourDate = searchByBox()->currentText() == kTourDate;
    // The cases follow the order of addOptions, counted from 1. Option 1, all records, takes the
    // default and leaves the dated filter as it is.
    switch (chosenOption()) {
    case 2:
        return narrowed(filter, ListNarrowing::Party, boxText(ListingBox::PartyCode));
    case 3:
        return narrowed(filter, ListNarrowing::Booking, boxText(ListingBox::BookingNo));
    default:
        return filter;
    }
}

void frm_LstANCP03::Load_Grid1()
{
    // A code list whose read failed was told once: its columns stay blank.
    if (!m_balanceCodes.tried() && !m_balanceCodes.read(context(), this))
        return;
    Outcome read;
    list_grids::RowFiller filler(grid(1),
                                 [](const DocumentListRow &row) { return list_ancp03::rowColour(row.status, row.cfa); });
    {
        BusyCursor busy;
        read = list_ancp03::rowsInto(context().db, currentFilter(), m_balanceCodes.codes(),
                                     [&filler](DocumentListRow &&row) { filler.add(std::move(row)); });
    }
    // A refused read returns before finish, so its rows are not completed as a list.
    if (!gridsTakeRead(read))
        return;
    BusyCursor busy;
    filler.finish();
}
