/*
 * Lists bookings within a range of registration or tour dates, narrowed by at most one further
 * filter. The constructor builds the controls on the shared search frame, sets what a pick does
 * for the calling form, and starts with an empty list and all records chosen. Load_Grid1 turns the
 * controls into a BookingSearchFilter, runs the search and passes the rows to showGrid. The party
 * code can also be filled in from the party search.
 */
#include "booking/frm_SearchCBPT01.h"
#include "app/list_grid_fill.h"
#include "app/busy_cursor.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "booking/booking_search.h"
#include "booking/framed_grid_view.h"
#include "leads/lead_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A pick under the menu does nothing; the forms that ask get the booking number.
const SearchCallers kCallers{{frm_SearchCBPT01::kMenuCaller, frm_SearchCBPT01::kMenuCaller, SearchPick::Ignore},
                             {1, frm_SearchCBPT01::kLastCaller, SearchPick::HandBack}};

} // namespace

// The controls must exist before the pick rule, the empty list and the date choices are set, so
// buildControls runs first.
frm_SearchCBPT01::frm_SearchCBPT01(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : SearchFrame(context, "frm_SearchCBPT01", "SEARCH CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )", parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    // Ties a pick to the booking number column and to the caller's range in kCallers: caller 4
    // gets the number handed back, caller 0 gets nothing.
    setPickRule({booking_search::kNumberColumn, kCallers, caller, numberHandBack(std::move(onPick))});

    Load_EmptyGrid1();
    Load_SrcBy();
    m_optAll->setChecked(true);
}

frm_SearchCBPT01 *frm_SearchCBPT01::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    return openSearchOver<frm_SearchCBPT01>(asker, context, caller, std::move(onPick));
}

void frm_SearchCBPT01::buildControls()
{
    QGroupBox *filters = m_filters;
    QGridLayout *grid = m_filterGrid;

    m_srcBy = new QComboBox(filters);
    m_srcBy->setObjectName("Cmb_SrcBy");
    auto *srcByCaption = new QLabel("SEARCH B&Y", filters);
    srcByCaption->setBuddy(m_srcBy);
    grid->addWidget(srcByCaption, 0, 0);
    grid->addWidget(m_srcBy, 0, 1);
    m_dates = addDateRange(0, 2, Qt::Horizontal);
    m_show = makeShowButton(filters);
    grid->addWidget(m_show, 0, 6);

    m_optAll = makeOption("Option1", "&ALL RECORD");
    m_optParty = makeOption("Option2", "&BILL  PARTY CODE");
    m_optBooking = makeOption("Option4", "CBPT NO");
    m_optQuotation = makeOption("Option3", "QUOTATION NO");
    m_optFileNo = makeOption("Option5", "CBPT / &FILE NO");
    // Every option that Load_Grid1 tests belongs in this group; it takes the first one it finds
    // checked.
    groupOptions({m_optAll, m_optParty, m_optBooking, m_optQuotation, m_optFileNo});
    m_partyCode = makeBox("txt_PartyCode", true);
    m_bookingNo = makeBox("txt_CBPTNo", true);
    m_quotationNo = makeBox("txt_QuotNO", true);
    m_fileNo = makeBox("txt_FileNO", false);
    m_srcParty = makeSearchButton("Cmd_Src");

    grid->addWidget(m_optAll, 1, 0);
    grid->addWidget(m_optParty, 2, 0);
    grid->addWidget(m_partyCode, 2, 1);
    grid->addWidget(m_srcParty, 2, 2);
    grid->addWidget(m_optBooking, 3, 0);
    grid->addWidget(m_bookingNo, 3, 1);
    grid->addWidget(m_optQuotation, 4, 0);
    grid->addWidget(m_quotationNo, 4, 1);
    grid->addWidget(m_optFileNo, 5, 0);
    grid->addWidget(m_fileNo, 5, 1);

    finishFrame(928, 608);
    // Every cell on &HFFFFC0, whatever the booking's status.
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    m_grid->setPalette(palette);

    connect(m_srcParty, &QPushButton::clicked, this, &frm_SearchCBPT01::searchParty);
    // Pairs each option with the box its filter reads; the option for all records has no box and
    // so is not listed.
    tieOptionsToInputs({{m_optParty, m_partyCode},
                        {m_optBooking, m_bookingNo},
                        {m_optQuotation, m_quotationNo},
                        {m_optFileNo, m_fileNo}});

    // The tab order runs through all the options before their boxes, not row by row as they stand
    // on the form, and ends with the party search button.
    chainTabs({m_srcBy, m_dates.from, m_dates.to, m_optAll, m_optParty, m_optBooking, m_optQuotation, m_optFileNo,
               m_partyCode, m_bookingNo, m_quotationNo, m_fileNo, m_show, m_grid, m_srcParty});
}

void frm_SearchCBPT01::Load_EmptyGrid1() { showGrid({}); }

// The dates whole, whatever their width in twips gives in this font: the
// tour date's short caption would leave its column too narrow for one.
void frm_SearchCBPT01::showGrid(const GridRows &records)
{
    // One layout serves both the grid and the column lookup below, so the positions found match
    // the columns shown.
    const GridLayout layout = booking_search::layout();
    showFramed(m_grid, layout, records);
    // The columns are found by caption, so these texts must stay exactly as
    // booking_search::layout() spells them; an unknown caption gives position -1.
    for (const char *dates : {"DOCUMNT DT", "TOUR DT"})
        widenToHoldDates(m_grid, int(layout.captions.indexOf(dates)));
}

void frm_SearchCBPT01::Load_SrcBy()
{
    // Emptied first so that a second call does not list the choices twice.
    m_srcBy->clear();
    // Load_Grid1 compares the chosen text with "TOUR DT", so a change of wording here must be made
    // there as well.
    m_srcBy->addItems({"REGD DT", "TOUR DT"});
    m_srcBy->setCurrentIndex(0);
}

// Collects the filter, reads under a busy cursor and shows the rows. The list on screen is not
// touched until the read has ended.
void frm_SearchCBPT01::Load_Grid1()
{
    // The file number is checked only when it is the chosen filter, so text left in its box does
    // not block the other searches; a refusal leaves the list as it was.
    if (m_optFileNo->isChecked() && !acceptsPattern(m_fileNo, "FILE NO"))
        return;
    BookingSearchFilter filter;
    // Any choice other than the tour date searches by registration date.
    filter.by = m_srcBy->currentText().trimmed() == "TOUR DT" ? BookingSearchBy::TourStart
                                                              : BookingSearchBy::RegisteredOn;
    filter.from = m_dates.from->date();
    filter.to = m_dates.to->date();
    // With all records chosen no branch applies, and the option keeps the default that
    // BookingSearchFilter gives it.
    if (m_optParty->isChecked())
        filter.option = BookingSearchOption::BillParty;
    else if (m_optBooking->isChecked())
        filter.option = BookingSearchOption::BookingNo;
    else if (m_optQuotation->isChecked())
        filter.option = BookingSearchOption::QuotationNo;
    else if (m_optFileNo->isChecked())
        filter.option = BookingSearchOption::FileNo;
    // All four texts are passed whichever option is on; filter.option says which one was chosen.
    filter.partyCode = m_partyCode->text();
    filter.bookingNo = m_bookingNo->text();
    filter.quotationNo = m_quotationNo->text();
    filter.fileNo = m_fileNo->text();

    ReadResult<GridRows> found = ReadResult<GridRows>::notFound();
    {
        BusyCursor busy;
        found = Booking_Search(m_context.db, filter);
    }
    // Hands over how to empty the list and stops here on a false answer; past this point only a
    // read that found rows fills the grid.
    if (!listTakesRead(found.outcome(), [this] { Load_EmptyGrid1(); }))
        return;
    if (found.isFound())
        showGrid(found.value());
}

// The handler only writes the trimmed code into the box; it does not run the booking search
// itself.
void frm_SearchCBPT01::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartySearchCaller,
                           [this](const QString &code) { m_partyCode->setText(code.trimmed()); });
}
