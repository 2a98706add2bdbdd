#include "leads/frm_SearchLead.h"
#include "app/message_service.h"
#include "db/field_limits.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/modal_dialog.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "leads/lead_grid.h"
#include "leads/lead_search.h"
#include "masters/master_form_parts.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QLineEdit *makeBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    installSelectAllOnFocus(box);
    return box;
}

} // namespace

frm_SearchLead::frm_SearchLead(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : QDialog(parent), m_context(context), m_caller(caller), m_onPick(std::move(onPick))
{
    setObjectName("frm_SearchLead");
    setWindowTitle("SEARCH BUSINESS LEAD");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    setFixedSize(size());
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    BusyCursor busy;
    Load_LeadStatus();
    Load_EmptyGrid1();
    m_fromDate->setDate(QDate::currentDate());
    m_toDate->setDate(QDate::currentDate());
    m_optStatus->setChecked(true);
    applyRole();
}

frm_SearchLead *frm_SearchLead::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    auto *search = new frm_SearchLead(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}

void frm_SearchLead::buildControls()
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

    m_optStatus = makeOption(filters, "Option1", "FOR &LEAD STATUS");
    m_optConsultant = makeOption(filters, "Option2", "CONSULTANT &CODE");
    m_optFileNo = makeOption(filters, "Option3", "LEAD &FILE NO");
    m_optLeadNo = makeOption(filters, "Option4", "LEAD &NO");
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_optStatus, m_optConsultant, m_optFileNo, m_optLeadNo})
        group->addButton(option);

    m_status = new QComboBox(filters);
    m_status->setObjectName("Cmb_LeadStatus");
    m_consCode = makeBox(filters, "txt_ConsCode");
    installKeyFilter(m_consCode, KeyFilterKind::DigitsMinus);
    m_srcCons = new QPushButton(":::", filters);
    m_srcCons->setObjectName("Cmd_SrcCons");
    m_srcCons->setAutoDefault(false);
    m_consName = makeValueLabel(filters, "lbl_ConsName");
    m_fileNo = makeBox(filters, "txt_FileNO");
    m_leadNo = makeBox(filters, "txt_LeadNO");
    installKeyFilter(m_leadNo, KeyFilterKind::DigitsMinus);

    grid->addWidget(m_optStatus, 1, 0);
    grid->addWidget(m_status, 1, 1, 1, 3);
    grid->addWidget(m_optConsultant, 2, 0);
    grid->addWidget(m_consCode, 2, 1);
    grid->addWidget(m_srcCons, 2, 2);
    grid->addWidget(m_consName, 2, 3);
    grid->addWidget(m_optFileNo, 3, 0);
    grid->addWidget(m_fileNo, 3, 1);
    grid->addWidget(m_optLeadNo, 4, 0);
    grid->addWidget(m_leadNo, 4, 1);

    m_show = new QPushButton("&Show Record", filters);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    grid->addWidget(m_show, 1, 4, 2, 1);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    lead_grid::style(m_grid, false);
    // The search's rows keep one height: low for a blank description.
    m_grid->setRowHeights(lead_grid::descriptionHeights(lead_search::kDescriptionColumn, false));
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);
    list->setObjectName("Frame2");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(list, 1);
    resize(1000, 600);

    connect(m_show, &QPushButton::clicked, this, &frm_SearchLead::Load_Grid1);
    connect(m_srcCons, &QPushButton::clicked, this, &frm_SearchLead::searchConsultant);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_SearchLead::pickRow);
    tieOptionsToInputs(
        {{m_optStatus, m_status}, {m_optConsultant, m_consCode}, {m_optFileNo, m_fileNo}, {m_optLeadNo, m_leadNo}});
    m_consCode->installEventFilter(this);

    QWidget *order[] = {m_fromDate,  m_toDate,  m_optStatus, m_status, m_optConsultant, m_consCode, m_srcCons,
                        m_optFileNo, m_fileNo, m_optLeadNo, m_leadNo, m_show,          m_grid};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool frm_SearchLead::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_consCode && isEnterKey(event)) {
        Show_ConsultantName();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_SearchLead::applyRole()
{
    m_access = Lead_Access(m_context.db, m_context.login ? m_context.login->User_ConsultantCode : 0);
    if (m_access.role == ConsultantRole::NoConsultant) {
        m_show->setEnabled(false);
        Lock_Cntrl(true);
        return;
    }
    applyRoleToConsultantFilter(m_access, m_consCode, m_srcCons);
}

void frm_SearchLead::Lock_Cntrl(bool lock)
{
    for (QRadioButton *option : {m_optStatus, m_optFileNo, m_optLeadNo})
        option->setEnabled(!lock);
    m_srcCons->setEnabled(!lock);
    for (QWidget *field : std::initializer_list<QWidget *>{m_status, m_consCode, m_fileNo, m_leadNo})
        setLockedLook(field, lock);
}

void frm_SearchLead::Load_LeadStatus() { fillLeadStatusFilter(m_status, m_context.db); }

void frm_SearchLead::Load_EmptyGrid1()
{
    lead_grid::layOutBlank(m_grid,
                           {"", "SLNO", "LEAD DT", "LEAD CODE", "FILE NO", "CONSULTANT", "ACTION TAKEN", "TYPE",
                            "PARTY CODE", "LEAD TYPE", "REQUEST FOR", "DESCRIPTION", "PAX", "CHILD", "AGES", "TOUR DT",
                            "DAYS", "END DATE", "TOURIST NAME", "MOBILE NO", "E-MAIL ADD", "STATUS",
                            "CREATED BY - ON", "UPDATE BY - ON"},
                           {120, 800, 1200, 1500, 1500, 2000, 3000, 600, 1300, 2000, 2000, 5000, 900, 900, 2000, 1200,
                            900, 1200, 3000, 1500, 2000, 2500, 4500, 4500},
                           {12, 13, 16});
}

void frm_SearchLead::Load_Grid1()
{
    if (m_optFileNo->isChecked())
        if (const FieldCheck refused = checkPattern(m_fileNo->text(), "FILE NO", "txt_FileNO"); !refused.ok()) {
            m_context.messages->info(this, refused.message);
            m_fileNo->setFocus();
            return;
        }
    Load_EmptyGrid1();
    BusyCursor busy;
    LeadSearchFilter filter;
    filter.from = m_fromDate->date();
    filter.to = m_toDate->date();
    filter.status = m_status->currentText();
    if (m_optConsultant->isChecked())
        filter.option = LeadSearchOption::Consultant;
    else if (m_optFileNo->isChecked())
        filter.option = LeadSearchOption::FileNo;
    else if (m_optLeadNo->isChecked())
        filter.option = LeadSearchOption::LeadNo;
    filter.consultantCode = m_consCode->text();
    filter.fileNo = m_fileNo->text();
    filter.leadNo = m_leadNo->text();
    lead_grid::Filler filler(m_grid);
    Lead_Search(m_context.db, m_access, filter, [&filler](const LeadListRow &lead) { filler.add(lead); });
    // The last (oldest) lead stays current, so Enter in the list picks it at once.
    if (const int leads = filler.finish(); leads > 0)
        m_grid->setCurrentCell(leads, 1);
}

void frm_SearchLead::Show_ConsultantName() { showConsultantName(m_consName, m_context.db, m_consCode->text()); }

void frm_SearchLead::searchConsultant()
{
    searchConsultantInto(m_context, this, kConsultantSearchCaller, m_consCode, m_consName);
}

void frm_SearchLead::pickRow(int row)
{
    const QString number = m_grid->textMatrix(row, lead_search::kLeadCodeColumn).trimmed();
    if (number.isEmpty() || m_caller == kMenuCaller)
        return;
    if (m_caller >= 1 && m_caller <= kLastCaller && m_onPick)
        m_onPick(number);
    close();
}
