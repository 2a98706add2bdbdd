/*
 * Drives a search dialog for leads: its filters feed one database read, and a row picked in its
 * grid goes back to the asking form. The constructor builds the controls, then fills the status
 * list, lays out the blank grid and applies the login's role, because the later steps work on
 * widgets the earlier ones made. The access read by applyRole is kept in m_access and handed to
 * Lead_Search, so the role shapes the result as well as the locked boxes. Load_Grid1 gathers the
 * leads outside the grid and puts them in once the read has been accepted.
 */
#include "leads/frm_SearchLead.h"
#include "app/message_service.h"
#include "app/busy_cursor.h"
#include "app/off_button.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "leads/lead_grid.h"
#include "leads/lead_search.h"
#include "masters/master_form_parts.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A pick under the menu does nothing; the forms that ask get the lead number.
const SearchCallers kCallers{{frm_SearchLead::kMenuCaller, frm_SearchLead::kMenuCaller, SearchPick::Ignore},
                             {1, frm_SearchLead::kLastCaller, SearchPick::HandBack}};

} // namespace

frm_SearchLead::frm_SearchLead(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : SearchFrame(context, "frm_SearchLead", "SEARCH BUSINESS LEAD", parent)
{
    // Set before the window is first shown, because Qt hides a widget whose window flags change.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    // Freezes the size the frame has after buildControls, so this has to follow it.
    setFixedSize(size());
    setPickRule({lead_search::kLeadCodeColumn, kCallers, caller, std::move(onPick)});

    // Lives to the end of the constructor, so it spans the status read and the role read.
    BusyCursor busy;
    const bool read = Load_LeadStatus();
    Load_EmptyGrid1();
    m_optStatus->setChecked(true);
    // A failed read is told once: the role's read would fail alike, and
    // without it the search grants nothing, as after a role that could not be read.
    if (read)
        applyRole();
    else
        grantNothing();
}

frm_SearchLead *frm_SearchLead::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    return openSearchOver<frm_SearchLead>(asker, context, caller, std::move(onPick));
}

void frm_SearchLead::buildControls()
{
    QGroupBox *filters = m_filters;
    QGridLayout *grid = m_filterGrid;
    m_dates = addDateRange(0, 0, Qt::Horizontal);

    m_optStatus = makeOption("Option1", "FOR &LEAD STATUS");
    m_optConsultant = makeOption("Option2", "CONSULTANT &CODE");
    m_optFileNo = makeOption("Option3", "LEAD &FILE NO");
    m_optLeadNo = makeOption("Option4", "LEAD &NO");
    groupOptions({m_optStatus, m_optConsultant, m_optFileNo, m_optLeadNo});

    m_status = new QComboBox(filters);
    m_status->setObjectName("Cmb_LeadStatus");
    m_consCode = makeBox("txt_ConsCode", true);
    m_srcCons = makeSearchButton("Cmd_SrcCons");
    m_consName = makeValueLabel(filters, "lbl_ConsName");
    m_fileNo = makeBox("txt_FileNO", false);
    m_leadNo = makeBox("txt_LeadNO", true);

    // Rows 1 to 4 each pair an option with its input. The consultant row also needs columns 2 and
    // 3 for the search button and the name, so the status combo spans columns 1 to 3 to end level
    // with it.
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

    m_show = makeShowButton(filters);
    grid->addWidget(m_show, 1, 4, 2, 1);

    finishFrame(1000, 600);
    // The column number comes from lead_search because this grid is laid out differently from the
    // lead list: its description is column 11, while column 8, the description there, is the party
    // code here.
    lead_grid::style(m_grid, false);
    // The search's rows keep one height: low for a blank description.
    m_grid->setRowHeights(lead_grid::descriptionHeights(lead_search::kDescriptionColumn, false));

    connect(m_srcCons, &QPushButton::clicked, this, &frm_SearchLead::searchConsultant);
    tieOptionsToInputs(
        {{m_optStatus, m_status}, {m_optConsultant, m_consCode}, {m_optFileNo, m_fileNo}, {m_optLeadNo, m_leadNo}});
    // The code box now has two filters, and Qt asks the one installed last first. This form
    // therefore sees a key before the focus filter from tieOptionsToInputs, which gets the events
    // eventFilter lets through by returning false.
    m_consCode->installEventFilter(this);

    chainTabs({m_dates.from, m_dates.to, m_optStatus, m_status, m_optConsultant, m_consCode, m_srcCons, m_optFileNo,
               m_fileNo, m_optLeadNo, m_leadNo, m_show, m_grid});
}

bool frm_SearchLead::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_consCode && isEnterKey(event)) {
        Show_ConsultantName();
        // True ends the key press here, so Enter looks up the name without also reaching the box
        // or a default button of the dialog.
        return true;
    }
    return SearchFrame::eventFilter(watched, event);
}

void frm_SearchLead::applyRole()
{
    m_access = Lead_AccessOfLogin(m_context.db, m_context.login);
    // An error is shown but does not end the method: the role held in m_access decides what
    // follows.
    if (!m_access.readError.isEmpty())
        showError(m_access.readError);
    if (m_access.role == ConsultantRole::NoConsultant) {
        grantNothing();
        return;
    }
    applyRoleToConsultantFilter(m_access, m_consCode, m_srcCons);
}

// Lock_Cntrl does not touch the show button, so it is turned off here as well; without it no read
// can be started from that button.
void frm_SearchLead::grantNothing()
{
    setButtonEnabled(m_show, false, kNoLeadRole);
    Lock_Cntrl(true);
}

void frm_SearchLead::Lock_Cntrl(bool lock)
{
    for (QRadioButton *option : {m_optStatus, m_optFileNo, m_optLeadNo})
        setButtonEnabled(option, !lock, kNoLeadRole);
    setButtonEnabled(m_srcCons, !lock, kNoLeadRole);
    // The list type is spelled out because the fields are of different classes, and a bare braced
    // list of mixed pointers would not compile.
    for (QWidget *field : std::initializer_list<QWidget *>{m_status, m_consCode, m_fileNo, m_leadNo})
        setLockedLook(field, lock);
}

bool frm_SearchLead::Load_LeadStatus()
{
    const Outcome filled = fillLeadStatusFilter(m_status, m_context.db);
    if (!filled)
        showError(filled.error);
    return filled.ok;
}

void frm_SearchLead::Load_EmptyGrid1()
{
    // Captions, widths and zero columns match by position, counted from the narrow column 0: 12,
    // 13 and 16 are PAX, CHILD and DAYS. Moving a caption means moving its width, these numbers
    // and the order of the cells that Lead_Search delivers.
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
    // The file number is checked only while its option is chosen, so text left in that box cannot
    // block a search by another filter.
    if (m_optFileNo->isChecked() && !acceptsPattern(m_fileNo, "FILE NO"))
        return;
    LeadSearchFilter filter;
    filter.from = m_dates.from->date();
    filter.to = m_dates.to->date();
    filter.status = m_status->currentText();
    // The status option has no branch: the filter then keeps the option value it was created with.
    // The text of every box is copied regardless, and the option says which one was chosen.
    if (m_optConsultant->isChecked())
        filter.option = LeadSearchOption::Consultant;
    else if (m_optFileNo->isChecked())
        filter.option = LeadSearchOption::FileNo;
    else if (m_optLeadNo->isChecked())
        filter.option = LeadSearchOption::LeadNo;
    filter.consultantCode = m_consCode->text();
    filter.fileNo = m_fileNo->text();
    filter.leadNo = m_leadNo->text();
    // Holds the rows until finish(), so the grid is not filled while the read runs. With 3 leads,
    // finish() gives 3: rows 1 to 3 hold them, row 4 is the blank one, and row 3 becomes current.
    lead_grid::Filler filler(m_grid);
    const Outcome read =
        whileBusy([&] { return Lead_Search(m_context.db, m_access, filter, [&filler](const LeadListRow &lead) { filler.add(lead); }); });
    // A list cut short by a failure is not shown as if it were whole, nor in place of the one shown.
    if (!listTakesRead(read, [this] { Load_EmptyGrid1(); }))
        return;
    // The last (oldest) lead stays current, so Enter in the list picks it at once.
    if (const int leads = filler.finish(); leads > 0)
        m_grid->setCurrentCell(leads, 1);
}

void frm_SearchLead::Show_ConsultantName()
{
    if (const Outcome shown = showConsultantName(m_consName, m_context.db, m_consCode->text()); !shown)
        showError(shown.error);
}

void frm_SearchLead::searchConsultant()
{
    // The number passed is this form's own in the consultant search, not the caller number it was
    // itself opened with.
    searchConsultantInto(m_context, this, kConsultantSearchCaller, m_consCode, m_consName);
}
