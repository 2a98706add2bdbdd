/*
 * Shows a list of quotations with two smaller grids of totals, all from a single read. The
 * constructor adds lead and party filters to the base form and lays out the three grids. A request
 * for records runs Load_Grid1, which queries the database and keeps the result in m_read;
 * Load_Grid2 and Load_Grid3 then draw their counts from m_read, so they must follow it.
 */
#include "quotation/register/frm_QGBL01.h"
#include "app/message_service.h"
#include "app/tab_chain.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "quotation/register/quotation_list.h"
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

using namespace register_form;

frm_QGBL01::frm_QGBL01(AppContext &context, QWidget *parent)
    : ListingForm(context,
                  [] {
                      ListingConfig config;
                      config.objectName = "frm_QGBL01";
                      config.caption = "LIST OF QUOTATION GENERATED ( QGBL01 )";
                      config.exportCaption = "E&xport to Excel";
                      config.totalsGrids = 2;
                      config.escCloses = true;
                      return config;
                  }(),
                  parent)
{
    buildFilters();
    // While the base constructor runs, a virtual call does not reach this class's layOutGrids, so
    // the first layout is done here.
    layOutGrids();
}

void frm_QGBL01::buildFilters()
{
    exportButton()->setObjectName("Cd_ExpXls");
    if (auto *list = findChild<QGroupBox *>("Frame2"))
        list->setTitle("&Detailed Details");
    // Grid 1 holds the list; grids 2 and 3 are the two totals grids asked for in the
    // configuration.
    for (int number = 1; number <= 3; ++number)
        styleGrid(grid(number));

    m_options = addLeadPartyOptions(this, filterLayout());
    wireLeadPartySearches(context(), this, m_options, kLeadSearchCaller, kPartySearchCaller,
                          [this] { Show_PartyName(); });

    // The date boxes are the base form's and are found by object name; the two totals grids come
    // last in the tab order.
    const QList<QWidget *> order = {findChild<QDateEdit *>("txt_FrmDate"), findChild<QDateEdit *>("txt_ToDate"),
                                    m_options.all, m_options.lead, m_options.leadNo, m_options.srcLead, m_options.party,
                                    m_options.partyCode, m_options.srcParty, showButton(), exportButton(), grid(1),
                                    grid(2), grid(3)};
    setTabChain(order);
}

void frm_QGBL01::Load_EmptyGrid1() { layOutList(grid(1), quotation_list::columns(), Qt::AlignVCenter); }

void frm_QGBL01::Load_EmptyGrid2()
{
    // The last argument puts a \"0\" in column 4, NOOF QUOTATION, so the empty grid shows a count
    // of none.
    layOutGrid(grid(2), {"", "SLNO", "PARTY CODE", "PARTY NAME", "NOOF QUOTATION"}, {120, 800, 1500, 3000, 2000},
               {{4, "0"}});
}

void frm_QGBL01::Load_EmptyGrid3()
{
    layOutGrid(grid(3), {"", "TOTAL QUOTATIONS"}, {120, 2000}, {{1, "0"}});
}

QuotationListFilter frm_QGBL01::currentFilter() const
{
    QuotationListFilter filter;
    filter.from = fromDate();
    filter.to = toDate();
    // Lead and party are the only options tested; otherwise the filter keeps its default option.
    // Both texts are copied in either case.
    if (m_options.lead->isChecked())
        filter.option = QuotationListOption::LeadNo;
    else if (m_options.party->isChecked())
        filter.option = QuotationListOption::PartyCode;
    filter.leadNo = m_options.leadNo->text();
    filter.partyCode = m_options.partyCode->text();
    return filter;
}

void frm_QGBL01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
}

bool frm_QGBL01::Load_Grid1()
{
    // The read is left in m_read for the two totals grids. An empty answer from readIntoGrid1
    // becomes false, which stops showRecords from going on to them.
    return readIntoGrid1(m_read, [this](const ListRowSink &sink) {
               return QuotationList_Read(context().db, currentFilter(), sink);
           }).has_value();
}

// The counts come from the list's own read.
bool frm_QGBL01::Load_Grid2()
{
    Load_EmptyGrid2();
    GridFiller filler(grid(2));
    for (const QStringList &cells : m_read.partyCounts)
        filler.add(cells);
    filler.finish();
    return m_read.outcome.ok;
}

bool frm_QGBL01::Load_Grid3()
{
    Load_EmptyGrid3();
    // Overwrites the \"0\" that the empty layout put in row 1, column 1: a list of 37 quotations
    // shows 37 there.
    grid(3)->setTextMatrix(1, 1, QString::number(m_read.count));
    grid(3)->addRow();
    return m_read.outcome.ok;
}

void frm_QGBL01::Show_PartyName() { showPartyName(context(), this, m_options.partyName, m_options.partyCode->text()); }

void frm_QGBL01::showRecords()
{
    // One failure is told once.
    if (Load_Grid1() && Load_Grid2())
        Load_Grid3();
}
