#include "quotation/register/frm_Search_QuotAgentComb.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/number_text.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "quotation/register/agent_combination_search.h"
#include "quotation/register/register_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace register_form;

frm_Search_QuotAgentComb::frm_Search_QuotAgentComb(AppContext &context, PickHandler onPick, QWidget *parent)
    : QDialog(parent), m_context(context), m_onPick(std::move(onPick))
{
    setObjectName("frm_Search_QuotAgentComb");
    setWindowTitle("SEARCH QUOTATION-AGENT COMBINATION");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    m_fromDate->setDate(QDate::currentDate());
    m_toDate->setDate(QDate::currentDate());
    m_optAll->setChecked(true);
    Load_EmptyGrid1();
}

frm_Search_QuotAgentComb *frm_Search_QuotAgentComb::open(AppContext &context, QWidget *asker, PickHandler onPick)
{
    auto *search = new frm_Search_QuotAgentComb(context, std::move(onPick), asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}

void frm_Search_QuotAgentComb::buildControls()
{
    auto *filters = new QGroupBox(this);
    filters->setObjectName("Frame1");
    auto *grid = new QGridLayout(filters);
    m_fromDate = makeLeadDatePicker(filters, "txt_FrmDate");
    m_toDate = makeLeadDatePicker(filters, "txt_ToDate");
    auto *fromLabel = new QLabel("&FROM DATE", filters);
    fromLabel->setObjectName("Label1");
    fromLabel->setBuddy(m_fromDate);
    auto *toLabel = new QLabel("&TO DATE", filters);
    toLabel->setObjectName("Label2");
    toLabel->setBuddy(m_toDate);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(m_fromDate, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(m_toDate, 0, 3);

    m_optAll = makeOption(filters, "Option1", "&ALL RECORDS");
    m_optParty = makeOption(filters, "Option2", "PARTY &CODE");
    auto *group = new QButtonGroup(this);
    group->addButton(m_optAll);
    group->addButton(m_optParty);
    m_partyCode = makeNumberBox(filters, "txt_PartyCode");
    m_srcParty = makeSearchButton(filters, "Cmd_SrcParty");
    m_partyName = makeValueLabel(filters, "lbl_PartyName");
    grid->addWidget(m_optAll, 1, 0);
    grid->addWidget(m_optParty, 2, 0);
    grid->addWidget(m_partyCode, 2, 1);
    grid->addWidget(m_srcParty, 2, 2);
    grid->addWidget(m_partyName, 2, 3, 1, 2);

    m_show = new QPushButton("&Show Record", filters);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    grid->addWidget(m_show, 0, 5, 3, 1);
    // The party name takes the room left over.
    grid->setColumnStretch(4, 1);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleGrid(m_grid);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);
    list->setObjectName("Frame2");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(list, 1);
    resize(1000, 560);

    connect(m_show, &QPushButton::clicked, this, &frm_Search_QuotAgentComb::Load_Grid1);
    connect(m_srcParty, &QPushButton::clicked, this, &frm_Search_QuotAgentComb::searchParty);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Search_QuotAgentComb::pickRow);
    tieOptionsToInputs({{m_optParty, m_partyCode}});
    m_partyCode->installEventFilter(this);

    QWidget *order[] = {m_fromDate, m_toDate, m_optAll, m_optParty, m_partyCode, m_srcParty, m_show, m_grid};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool frm_Search_QuotAgentComb::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_partyCode && isEnterKey(event)) {
        Show_PartyName();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_Search_QuotAgentComb::Show_PartyName()
{
    if (showPartyName(m_context, this, m_partyName, m_partyCode->text()) == LookUp::Found)
        Load_Grid1();
}

void frm_Search_QuotAgentComb::Load_EmptyGrid1()
{
    layOutGrid(m_grid,
               {"", "SLNO", "DOCUMNT NO", "AGENT NAME", "QUOTATION NO", "LEAD NO", "ITINERARY NAME", "STRT DT",
                "END DT", "ADULT", "CHILD", "CREATED BY - ON"},
               {120, 800, 1500, 2500, 1500, 1500, 3000, 1200, 1200, 500, 500, 4500});
}

void frm_Search_QuotAgentComb::Load_Grid1()
{
    Load_EmptyGrid1();
    CombinationSearchFilter filter;
    filter.from = m_fromDate->date();
    filter.to = m_toDate->date();
    if (m_optParty->isChecked())
        filter.option = CombinationSearchOption::PartyCode;
    filter.partyCode = m_partyCode->text();

    GridFiller filler(m_grid);
    Outcome read;
    {
        BusyCursor busy;
        read = AgentComb_Search(m_context.db, filter, [&filler](const QStringList &cells) { filler.add(cells); });
    }
    if (!read) {
        m_context.messages->info(this, read.error);
        return;
    }
    filler.finish();
}

void frm_Search_QuotAgentComb::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartySearchCaller, [this](const QString &partyCode) {
        m_partyCode->setText(partyCode.trimmed());
        Show_PartyName();
    });
}

void frm_Search_QuotAgentComb::pickRow(int row)
{
    const std::optional<qint64> number =
        wholeNumber(m_grid->textMatrix(row, agent_comb_search::kNumberColumn).trimmed());
    if (!number)
        return;
    if (m_onPick)
        m_onPick(*number);
    close();
}
