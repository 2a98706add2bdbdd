/*
 * Turns the dates, the status and the ticked option with its box into a QuotationSearchFilter and
 * fills the grid with what QuotationSearch_Rows finds. The constructor makes the controls, sets
 * the pick rule, loads the statuses and lays out an empty grid; it reads no quotations itself,
 * which is left to Load_Grid1. A pick is judged by the caller number against kCallers, and its
 * value comes from the grid's number column. The lead and party look-ups only write into their
 * boxes, which Load_Grid1 reads afresh on each run.
 */
#include "quotation/register/frm_SearchQuotation.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_form_parts.h"
#include "quotation/register/quotation_search.h"
#include "quotation/register/register_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace register_form;

namespace {

// A pick under the menu does nothing; the forms that ask get the number.
const SearchCallers kCallers{
    {frm_SearchQuotation::kMenuCaller, frm_SearchQuotation::kMenuCaller, SearchPick::Ignore},
    {frm_SearchQuotation::kQuotationFormCaller, frm_SearchQuotation::kLastCaller, SearchPick::HandBack}};

} // namespace

// buildControls has to come first, because Load_Status fills m_status and the steps after it use
// the options and the grid. `onPick` is moved into the pick rule and must not be used after that.
frm_SearchQuotation::frm_SearchQuotation(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : SearchFrame(context, "frm_SearchQuotation", "SEARCH QUOTATION", parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    // The caller is matched by range: 0 falls under Ignore, 1 to 4 under HandBack, and 5, say,
    // under neither.
    setPickRule({quotation_search::kNumberColumn, kCallers, caller, std::move(onPick)});

    Load_Status();
    m_optAll->setChecked(true);
    Load_EmptyGrid1();
}

frm_SearchQuotation *frm_SearchQuotation::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    return openSearchOver<frm_SearchQuotation>(asker, context, caller, std::move(onPick));
}

void frm_SearchQuotation::buildControls()
{
    QGroupBox *filters = m_filters;
    QGridLayout *grid = m_filterGrid;
    m_dates = addDateRange(0, 0, Qt::Horizontal);
    m_status = new QComboBox(filters);
    m_status->setObjectName("Cmb_Status");
    auto *statusLabel = new QLabel("STAT&US", filters);
    statusLabel->setObjectName("Label3");
    statusLabel->setBuddy(m_status);
    grid->addWidget(statusLabel, 0, 4);
    grid->addWidget(m_status, 0, 5);

    m_optAll = makeOption("Option1", "&ALL QUOTATION BETWEEN DATES");
    m_optLead = makeOption("Option2", "&FOR LEAD NO");
    m_optParty = makeOption("Option3", "FOR PART&Y CODE");
    m_optQuotation = makeOption("Option4", "&QUOTATION NO");
    groupOptions({m_optAll, m_optLead, m_optParty, m_optQuotation});
    m_leadNo = makeNumberBox(filters, "txt_LeadNO");
    m_srcLead = register_form::makeSearchButton(filters, "Cmd_SrcLead");
    m_partyCode = makeNumberBox(filters, "txt_PartyCode");
    m_srcParty = register_form::makeSearchButton(filters, "Cmd_SrcPartyCode");
    m_quotationNo = makeNumberBox(filters, "txt_QuotationNO");
    grid->addWidget(m_optAll, 1, 0, 1, 2);
    grid->addWidget(m_optLead, 2, 0);
    grid->addWidget(m_leadNo, 2, 1);
    grid->addWidget(m_srcLead, 2, 2);
    grid->addWidget(m_optParty, 3, 0);
    grid->addWidget(m_partyCode, 3, 1);
    grid->addWidget(m_srcParty, 3, 2);
    grid->addWidget(m_optQuotation, 4, 0);
    grid->addWidget(m_quotationNo, 4, 1);

    m_show = makeShowButton(filters);
    grid->addWidget(m_show, 1, 5, 2, 1);
    // The boxes keep their own widths; the room left over stays on the right.
    grid->setColumnStretch(6, 1);

    finishFrame(1000, 600);
    styleGrid(m_grid);

    connect(m_srcLead, &QPushButton::clicked, this, &frm_SearchQuotation::searchLead);
    connect(m_srcParty, &QPushButton::clicked, this, &frm_SearchQuotation::searchParty);
    tieOptionsToInputs({{m_optLead, m_leadNo}, {m_optParty, m_partyCode}, {m_optQuotation, m_quotationNo}});

    // Qt's own tab order follows creation, which would visit all four options before the first
    // box; here each box and its search button come straight after their option.
    chainTabs({m_dates.from, m_dates.to, m_status, m_optAll, m_optLead, m_leadNo, m_srcLead, m_optParty, m_partyCode,
               m_srcParty, m_optQuotation, m_quotationNo, m_show, m_grid});
}

// Clearing first lets this run again without doubled entries; it also means that a failed read
// leaves the box empty.
void frm_SearchQuotation::Load_Status()
{
    m_status->clear();
    QuotationStatuses read;
    {
        // The inner block ends the busy cursor before an error message can open.
        BusyCursor busy;
        read = QuotationSearch_Statuses(m_context.db);
    }
    if (!read.outcome) {
        showError(read.outcome.error);
        return;
    }
    // Without any quotation the box stays empty, without even "%".
    if (read.statuses.isEmpty())
        return;
    // The pattern for any status goes in first so that it is the one selected: with statuses A and
    // B the box holds %, A, B.
    m_status->addItem("%");
    m_status->addItems(read.statuses);
    m_status->setCurrentIndex(0);
}

void frm_SearchQuotation::Load_EmptyGrid1()
{
    // Indexes count the blank leading column as 0, so the placeholder at 7 falls on GRAND TOTAL
    // and DOCUMNT NO sits at 3, the column a pick reads. A column moved here must move in
    // kNumberColumn and in the cells of QuotationSearch_Rows too.
    layOutGrid(m_grid,
               {"", "SLNO", "DOCUMNT DT", "DOCUMNT NO", "PARTY CODE", "LEAD NO", "DESCRIPTION", "GRAND TOTAL",
                "STATUS", "CREATED BY - ON", "UPDATE BY - ON"},
               {120, 800, 1200, 1500, 1600, 1600, 5000, 1800, 1000, 4500, 4500}, {{7, "0.00"}});
}

void frm_SearchQuotation::Load_Grid1()
{
    QuotationSearchFilter filter;
    filter.from = m_dates.from->date();
    filter.to = m_dates.to->date();
    filter.status = m_status->currentText();
    // With none of these three ticked the filter keeps its default, All.
    if (m_optLead->isChecked())
        filter.option = QuotationSearchOption::LeadNo;
    else if (m_optParty->isChecked())
        filter.option = QuotationSearchOption::PartyCode;
    else if (m_optQuotation->isChecked())
        filter.option = QuotationSearchOption::QuotationNo;
    // All three texts are passed on, but only the box of the chosen option is looked at, so a lead
    // number left over does not narrow a search by party.
    filter.leadNo = m_leadNo->text();
    filter.partyCode = m_partyCode->text();
    filter.quotationNo = m_quotationNo->text();

    GridFiller filler(m_grid);
    Outcome read;
    {
        BusyCursor busy;
        read = QuotationSearch_Rows(m_context.db, filter, [&filler](const QStringList &cells) { filler.add(cells); });
    }
    // Rows may have been added before a read fails, so Load_EmptyGrid1 goes along as the way back
    // to a blank list; finish is reached only when the read is accepted.
    if (!listTakesRead(read, [this] { Load_EmptyGrid1(); }))
        return;
    filler.finish();
}

void frm_SearchQuotation::searchLead()
{
    frm_SearchLead::open(m_context, this, kLeadSearchCaller,
                         [this](const QString &leadNumber) { m_leadNo->setText(leadNumber.trimmed()); });
}

// The picked code lands in the box without a new read of the list, and no party name is shown on
// this form.
void frm_SearchQuotation::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartySearchCaller,
                           [this](const QString &partyCode) { m_partyCode->setText(partyCode.trimmed()); });
}
