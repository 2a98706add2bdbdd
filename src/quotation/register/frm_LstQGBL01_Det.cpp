/*
 * Sets up a listing form with one grid of tour days and fills it on request. The constructor adds
 * lead, party and account filters to the base form's panel, then fills the combo box and lays out
 * the empty grid. When the base form asks for records, the filter widgets are copied into a plain
 * filter, the read streams lines into the grid, and the grid is finished only if the read is
 * accepted.
 */
#include "quotation/register/frm_LstQGBL01_Det.h"
#include "app/busy_cursor.h"
#include "app/tab_chain.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "quotation/register/tour_day_list.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace register_form;

frm_LstQGBL01_Det::frm_LstQGBL01_Det(AppContext &context, QWidget *parent)
    : ListingForm(context,
                  [] {
                      ListingConfig config;
                      config.objectName = "frm_LstQGBL01_Det";
                      config.caption = "LIST DETAILED QUOTATION";
                      config.fromCaption = "&FRM TOUR DATE";
                      config.toCaption = "&TO TOUR DATE";
                      config.exportCaption = "E&xport Record";
                      config.totalsGrids = 0;
                      config.escCloses = true;
                      return config;
                  }(),
                  parent)
{
    // The filters come first: Load_AccDesc fills the combo box that buildFilters creates, and
    // m_accDesc is null until then.
    buildFilters();
    Load_AccDesc();
    Load_EmptyGrid1();
}

void frm_LstQGBL01_Det::buildFilters()
{
    exportButton()->setObjectName("Command1");
    styleGrid(grid(1));

    m_options = addLeadPartyOptions(this, filterLayout());
    QWidget *panel = filterLayout()->parentWidget();
    m_optAccDesc = makeOption(panel, "Option4", "FOR &A/C DESC");
    // Joining the group of the lead and party options makes this button exclude them, so
    // currentFilter can test the options one after another.
    m_options.all->group()->addButton(m_optAccDesc);
    m_accDesc = new QComboBox(panel);
    m_accDesc->setObjectName("Cmb_AccDesc");
    filterLayout()->addWidget(m_optAccDesc, 5, 0);
    filterLayout()->addWidget(m_accDesc, 5, 1);
    tieOptionsToInputs({{m_optAccDesc, m_accDesc}});

    wireLeadPartySearches(context(), this, m_options, kLeadSearchCaller, kPartySearchCaller,
                          [this] { Show_PartyName(); });

    // The date boxes belong to the base form and are found by object name. A renamed box would put
    // a null pointer into this list.
    const QList<QWidget *> order = {findChild<QDateEdit *>("txt_FrmDate"), findChild<QDateEdit *>("txt_ToDate"),
                                    m_options.all, m_options.lead, m_options.leadNo, m_options.srcLead, m_options.party,
                                    m_options.partyCode, m_options.srcParty, m_optAccDesc, m_accDesc, showButton(),
                                    exportButton(), grid(1)};
    setTabChain(order);
}

void frm_LstQGBL01_Det::Load_AccDesc()
{
    m_accDesc->clear();
    m_accDesc->addItems({"HOTEL", "VEHICLE"});
    m_accDesc->setCurrentIndex(0);
}

void frm_LstQGBL01_Det::Load_EmptyGrid1()
{
    // Headings and widths pair by position, 22 of each: VEH BRAND at index 3 takes 1500. A column
    // added to one list needs its place in the other, and in the cells each line delivers.
    layOutGrid(grid(1),
               {"", "SLNO", "TOUR DT", "VEH BRAND", "NOS", "CHK-IN DT", "CHK-OT DT", "LEAD NO", "FILE NO",
                "TOURIST NAME", "PARTY NAME", "HOTEL NAME", "DESTINATION", "MEAL", "ROOM TYPE", "ROOM TYPE-2",
                "ROOMS", "SINGLE", "EXT BED", "CWB", "CNB", "QUOT NO"},
               {120, 800, 1200, 1500, 900, 1200, 1200, 1300, 1300, 2000, 2000, 2500, 2000, 1000, 1000, 1200, 1000,
                1000, 1000, 900, 900, 1300});
}

TourDayFilter frm_LstQGBL01_Det::currentFilter() const
{
    TourDayFilter filter;
    filter.from = fromDate();
    filter.to = toDate();
    filter.today = QDate::currentDate();
    if (m_options.lead->isChecked())
        filter.option = TourDayOption::LeadNo;
    else if (m_options.party->isChecked())
        filter.option = TourDayOption::PartyCode;
    else if (m_optAccDesc->isChecked())
        filter.option = TourDayOption::AccountDesc;
    // All three inputs are copied whatever is chosen; the option tells which one is meant. With
    // none of the tests above true, the option keeps the filter's default.
    filter.leadNo = m_options.leadNo->text();
    filter.partyCode = m_options.partyCode->text();
    filter.accountDesc = m_accDesc->currentText();
    return filter;
}

void frm_LstQGBL01_Det::Load_Grid1()
{
    GridFiller filler(grid(1));
    Outcome read;
    {
        BusyCursor busy;
        // Each line goes into the grid as it is read, coloured by its band. The inner block
        // restores the cursor before the outcome is dealt with.
        read = TourDay_List(context().db, currentFilter(),
                            [&filler](const TourDayLine &line) { filler.add(line.cells, vbColour(line.band)); });
    }
    if (!gridsTakeRead(read))
        return;
    filler.finish();
}

void frm_LstQGBL01_Det::Show_PartyName()
{
    showPartyName(context(), this, m_options.partyName, m_options.partyCode->text());
}

void frm_LstQGBL01_Det::showRecords() { Load_Grid1(); }
