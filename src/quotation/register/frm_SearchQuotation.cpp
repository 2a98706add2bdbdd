#include "quotation/register/frm_SearchQuotation.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/vb_grid.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "quotation/register/quotation_search.h"
#include "quotation/register/register_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace register_form;

frm_SearchQuotation::frm_SearchQuotation(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : QDialog(parent), m_context(context), m_caller(caller), m_onPick(std::move(onPick))
{
    setObjectName("frm_SearchQuotation");
    setWindowTitle("SEARCH QUOTATION");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Status();
    m_fromDate->setDate(QDate::currentDate());
    m_toDate->setDate(QDate::currentDate());
    m_optAll->setChecked(true);
    Load_EmptyGrid1();
}

frm_SearchQuotation *frm_SearchQuotation::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    auto *search = new frm_SearchQuotation(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}

void frm_SearchQuotation::buildControls()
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
    m_status = new QComboBox(filters);
    m_status->setObjectName("Cmb_Status");
    auto *statusLabel = new QLabel("STAT&US", filters);
    statusLabel->setObjectName("Label3");
    statusLabel->setBuddy(m_status);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(m_fromDate, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(m_toDate, 0, 3);
    grid->addWidget(statusLabel, 0, 4);
    grid->addWidget(m_status, 0, 5);

    m_optAll = makeOption(filters, "Option1", "&ALL QUOTATION BETWEEN DATES");
    m_optLead = makeOption(filters, "Option2", "&FOR LEAD NO");
    m_optParty = makeOption(filters, "Option3", "FOR PART&Y CODE");
    m_optQuotation = makeOption(filters, "Option4", "&QUOTATION NO");
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_optAll, m_optLead, m_optParty, m_optQuotation})
        group->addButton(option);
    m_leadNo = makeNumberBox(filters, "txt_LeadNO");
    m_srcLead = makeSearchButton(filters, "Cmd_SrcLead");
    m_partyCode = makeNumberBox(filters, "txt_PartyCode");
    m_srcParty = makeSearchButton(filters, "Cmd_SrcPartyCode");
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

    m_show = new QPushButton("&Show Record", filters);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    grid->addWidget(m_show, 1, 5, 2, 1);
    // The boxes keep their own widths; the room left over stays on the right.
    grid->setColumnStretch(6, 1);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleGrid(m_grid);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);
    list->setObjectName("Frame2");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(list, 1);
    resize(1000, 600);

    connect(m_show, &QPushButton::clicked, this, &frm_SearchQuotation::Load_Grid1);
    connect(m_srcLead, &QPushButton::clicked, this, &frm_SearchQuotation::searchLead);
    connect(m_srcParty, &QPushButton::clicked, this, &frm_SearchQuotation::searchParty);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_SearchQuotation::pickRow);
    tieOptionsToInputs({{m_optLead, m_leadNo}, {m_optParty, m_partyCode}, {m_optQuotation, m_quotationNo}});

    QWidget *order[] = {m_fromDate, m_toDate,    m_status,   m_optAll,       m_optLead,     m_leadNo, m_srcLead,
                        m_optParty, m_partyCode, m_srcParty, m_optQuotation, m_quotationNo, m_show,   m_grid};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frm_SearchQuotation::Load_Status()
{
    m_status->clear();
    QuotationStatuses read;
    {
        BusyCursor busy;
        read = QuotationSearch_Statuses(m_context.db);
    }
    if (!read.outcome) {
        m_context.messages->info(this, read.outcome.error);
        return;
    }
    // Without any quotation the box stays empty, without even "%".
    if (read.statuses.isEmpty())
        return;
    m_status->addItem("%");
    m_status->addItems(read.statuses);
    m_status->setCurrentIndex(0);
}

void frm_SearchQuotation::Load_EmptyGrid1()
{
    layOutGrid(m_grid,
               {"", "SLNO", "DOCUMNT DT", "DOCUMNT NO", "PARTY CODE", "LEAD NO", "DESCRIPTION", "GRAND TOTAL",
                "STATUS", "CREATED BY - ON", "UPDATE BY - ON"},
               {120, 800, 1200, 1500, 1600, 1600, 5000, 1800, 1000, 4500, 4500}, {{7, "0.00"}});
}

void frm_SearchQuotation::Load_Grid1()
{
    Load_EmptyGrid1();
    QuotationSearchFilter filter;
    filter.from = m_fromDate->date();
    filter.to = m_toDate->date();
    filter.status = m_status->currentText();
    if (m_optLead->isChecked())
        filter.option = QuotationSearchOption::LeadNo;
    else if (m_optParty->isChecked())
        filter.option = QuotationSearchOption::PartyCode;
    else if (m_optQuotation->isChecked())
        filter.option = QuotationSearchOption::QuotationNo;
    filter.leadNo = m_leadNo->text();
    filter.partyCode = m_partyCode->text();
    filter.quotationNo = m_quotationNo->text();

    GridFiller filler(m_grid);
    Outcome read;
    {
        BusyCursor busy;
        read = QuotationSearch_Rows(m_context.db, filter, [&filler](const QStringList &cells) { filler.add(cells); });
    }
    if (!read) {
        m_context.messages->info(this, read.error);
        return;
    }
    filler.finish();
}

void frm_SearchQuotation::searchLead()
{
    frm_SearchLead::open(m_context, this, kLeadSearchCaller,
                         [this](const QString &leadNumber) { m_leadNo->setText(leadNumber.trimmed()); });
}

void frm_SearchQuotation::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartySearchCaller,
                           [this](const QString &partyCode) { m_partyCode->setText(partyCode.trimmed()); });
}

void frm_SearchQuotation::pickRow(int row)
{
    const QString number = m_grid->textMatrix(row, quotation_search::kNumberColumn).trimmed();
    if (number.isEmpty() || m_caller == kMenuCaller)
        return;
    if (m_caller >= kQuotationFormCaller && m_caller <= kLastCaller && m_onPick)
        m_onPick(number);
    close();
}
