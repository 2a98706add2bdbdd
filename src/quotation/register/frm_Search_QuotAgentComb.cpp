/*
 * Lists stored combinations through AgentComb_Search, filtered by the two dates and, when that
 * option is ticked, by party. Typing a party code and pressing Enter, or picking one in the party
 * search, both lead to Show_PartyName, which shows the name and reads the list again if the party
 * is found. A picked row is handed on as a number through the rule set in the constructor.
 */
#include "quotation/register/frm_Search_QuotAgentComb.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "quotation/register/agent_combination_search.h"
#include "quotation/register/register_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace register_form;

frm_Search_QuotAgentComb::frm_Search_QuotAgentComb(AppContext &context, PickHandler onPick, QWidget *parent)
    : SearchFrame(context, "frm_Search_QuotAgentComb", "SEARCH QUOTATION-AGENT COMBINATION", parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    // SearchFrame's pick rule takes a HandBack, while this form's handler wants a qint64, so
    // numberHandBack wraps it. With a single caller the number 0 is merely a filler for the table.
    setPickRule({agent_comb_search::kNumberColumn, SearchCallers::onlyOne(), 0, numberHandBack(std::move(onPick))});

    m_optAll->setChecked(true);
    Load_EmptyGrid1();
}

frm_Search_QuotAgentComb *frm_Search_QuotAgentComb::open(AppContext &context, QWidget *asker, PickHandler onPick)
{
    return openSearchOver<frm_Search_QuotAgentComb>(asker, context, std::move(onPick));
}

void frm_Search_QuotAgentComb::buildControls()
{
    QGroupBox *filters = m_filters;
    QGridLayout *grid = m_filterGrid;
    m_dates = addDateRange(0, 0, Qt::Horizontal);

    m_optAll = makeOption("Option1", "&ALL RECORDS");
    m_optParty = makeOption("Option2", "PARTY &CODE");
    groupOptions({m_optAll, m_optParty});
    m_partyCode = makeNumberBox(filters, "txt_PartyCode");
    m_srcParty = register_form::makeSearchButton(filters, "Cmd_SrcParty");
    m_partyName = makeValueLabel(filters, "lbl_PartyName");
    grid->addWidget(m_optAll, 1, 0);
    grid->addWidget(m_optParty, 2, 0);
    grid->addWidget(m_partyCode, 2, 1);
    grid->addWidget(m_srcParty, 2, 2);
    grid->addWidget(m_partyName, 2, 3, 1, 2);

    m_show = makeShowButton(filters);
    // The button spans rows 0 to 2, beside the dates and both options.
    grid->addWidget(m_show, 0, 5, 3, 1);
    // The party name takes the room left over.
    grid->setColumnStretch(4, 1);

    finishFrame(1000, 560);
    styleGrid(m_grid);

    connect(m_srcParty, &QPushButton::clicked, this, &frm_Search_QuotAgentComb::searchParty);
    tieOptionsToInputs({{m_optParty, m_partyCode}});
    // Sends the box's key events through eventFilter below, which is what makes Enter look the
    // party up.
    m_partyCode->installEventFilter(this);

    chainTabs({m_dates.from, m_dates.to, m_optAll, m_optParty, m_partyCode, m_srcParty, m_show, m_grid});
}

// Returning true stops Enter at the box, so the dialog does not also act on it, for instance by
// pressing a default button. Everything else goes to SearchFrame, whose own filtering would be
// lost without that call.
bool frm_Search_QuotAgentComb::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_partyCode && isEnterKey(event)) {
        Show_PartyName();
        return true;
    }
    return SearchFrame::eventFilter(watched, event);
}

// An unknown party or a failed read leaves the list as it was. Load_Grid1 goes by the options as
// they stand, so the code narrows the list only while PARTY CODE is ticked.
void frm_Search_QuotAgentComb::Show_PartyName()
{
    if (showPartyName(m_context, this, m_partyName, m_partyCode->text()) == LookUp::Found)
        Load_Grid1();
}

void frm_Search_QuotAgentComb::Load_EmptyGrid1()
{
    // The column order has to agree with agent_comb_search::kNumberColumn, from which a pick takes
    // its number, and with the cells that AgentComb_Search sends.
    layOutGrid(m_grid,
               {"", "SLNO", "DOCUMNT NO", "AGENT NAME", "QUOTATION NO", "LEAD NO", "ITINERARY NAME", "STRT DT",
                "END DT", "ADULT", "CHILD", "CREATED BY - ON"},
               {120, 800, 1500, 2500, 1500, 1500, 3000, 1200, 1200, 500, 500, 4500});
}

void frm_Search_QuotAgentComb::Load_Grid1()
{
    CombinationSearchFilter filter;
    filter.from = m_dates.from->date();
    filter.to = m_dates.to->date();
    if (m_optParty->isChecked())
        filter.option = CombinationSearchOption::PartyCode;
    filter.partyCode = m_partyCode->text();

    // The sink holds the filler by reference, so the filler is declared outside the block and
    // outlives the read.
    GridFiller filler(m_grid);
    Outcome read;
    {
        BusyCursor busy;
        read = AgentComb_Search(m_context.db, filter, [&filler](const QStringList &cells) { filler.add(cells); });
    }
    if (!listTakesRead(read, [this] { Load_EmptyGrid1(); }))
        return;
    filler.finish();
}

void frm_Search_QuotAgentComb::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartySearchCaller, [this](const QString &partyCode) {
        m_partyCode->setText(partyCode.trimmed());
        // Setting the text raises no key event, so the look-up that Enter would start is called
        // here.
        Show_PartyName();
    });
}
