/*
 * Lists leads in one grid and shows four sets of counts over them, all from a single database
 * read. The constructor hands ListingForm its settings, adds this listing's own filters and lays
 * out the five grids empty. showRecords then drives the work: Load_Grid1 reads by currentFilter,
 * fills the list and keeps the counts in m_counts, and Load_Summaries spreads these over grids 2
 * to 5. If the read fails, the counts are not touched, so the list and its counts never come from
 * different reads.
 */
#include "leads/frm_LstBLFC01.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include "leads/lead_form_parts.h"
#include "leads/lead_grid.h"
#include "leads/lead_listing_summary.h"
#include "masters/master_form_parts.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kConsultantCallerLstBLFC01 = 1;

// Lays a summary grid out with its captions, widths and the texts of its empty row.
void layOutSummary(VbGrid *grid, const QStringList &captions, const QList<int> &widths, const QStringList &empty)
{
    grid->setLayout(captions, widths, 1);
    // Column 0 has no caption or text of its own, so the texts in `empty` begin at column 1. In
    // grid 4, column 3 takes empty[2], which is "0". value() gives an empty string where the list
    // is too short.
    for (int c = 1; c < captions.size(); ++c) {
        grid->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignBottom);
        grid->setTextMatrix(1, c, empty.value(c - 1));
    }
}

// Expects a grid just laid out, with row 1 free. Each group is written to row n and a new row is
// added after it, so the next group has somewhere to go: 3 groups fill rows 1 to 3 and leave one
// spare row below. With no groups, the texts of the empty row stay.
void fillSummary(VbGrid *grid, const QList<LeadSummaryRow> &rows)
{
    int n = 1;
    for (const LeadSummaryRow &group : rows) {
        for (int i = 0; i < group.cells.size(); ++i)
            grid->setTextMatrix(n, i + 1, group.cells[i]);
        grid->setRowColours(n, group.back, group.fore);
        grid->addRow();
        ++n;
    }
}

} // namespace

// The settings are built by a lambda called on the spot, because the base class needs them before
// this constructor's body runs. In the body, buildFilters goes first: Load_LeadStatus fills the
// combo box it creates.
frm_LstBLFC01::frm_LstBLFC01(AppContext &context, QWidget *parent)
    : ListingForm(context,
                  [] {
                      ListingConfig config;
                      config.objectName = "frm_LstBLFC01";
                      config.caption = "LIST OF BUSINESS LEAD FOR CONSULTANT ( BLFC01 )";
                      config.exportCaption = "E&xport to Excel";
                      // Added to the list in grid(1), these make the grid(2) to grid(5) used
                      // below.
                      config.totalsGrids = 4;
                      config.escCloses = true;
                      return config;
                  }(),
                  parent)
{
    buildFilters();
    styleSummaryGrids();
    Load_LeadStatus();
    layOutGrids();
    // The date box is not a member here, so it is found by object name. The name must match
    // exactly, since findChild returns null for one it does not know.
    findChild<QDateEdit *>("txt_FrmDate")->setFocus();
}

void frm_LstBLFC01::buildFilters()
{
    // The new controls are made children of the widget that owns the filter layout, so they lie
    // beside the controls the base put there.
    QWidget *panel = filterLayout()->parentWidget();
    m_optStatus = new QRadioButton("FOR &LEAD STATUS", panel);
    m_optStatus->setObjectName("Option1");
    m_optConsultant = new QRadioButton("CONSULTANT &CODE", panel);
    m_optConsultant->setObjectName("Option2");
    m_optParty = new QRadioButton("PART&Y CODE", panel);
    m_optParty->setObjectName("Option3");
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_optStatus, m_optConsultant, m_optParty})
        group->addButton(option);
    // currentFilter tests only the other two options, so this one is what holds when neither of
    // them is checked.
    m_optStatus->setChecked(true);

    m_status = new QComboBox(panel);
    m_status->setObjectName("Cmb_LeadStatus");
    m_consCode = new QLineEdit(panel);
    m_consCode->setObjectName("txt_ConsCode");
    m_srcCons = new QPushButton(":::", panel);
    m_srcCons->setObjectName("Cmd_SrcCons");
    m_consName = makeValueLabel(panel, "lbl_ConsName");
    m_partyCode = new QLineEdit(panel);
    m_partyCode->setObjectName("txt_PartyCode");
    for (QLineEdit *box : {m_consCode, m_partyCode}) {
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
        installSelectAllOnFocus(box);
    }

    QGridLayout *layout = filterLayout();
    layout->addWidget(m_optStatus, 1, 0);
    layout->addWidget(m_status, 1, 1, 1, 3);
    layout->addWidget(m_optConsultant, 2, 0);
    layout->addWidget(m_consCode, 2, 1);
    layout->addWidget(m_srcCons, 2, 2);
    layout->addWidget(m_consName, 2, 3);
    layout->addWidget(m_optParty, 3, 0);
    layout->addWidget(m_partyCode, 3, 1);
    // The per-status count stands at the right of the filters.
    if (QLayout *listLayout = grid(5)->parentWidget()->layout())
        for (QLayout *inner : listLayout->findChildren<QLayout *>())
            inner->removeWidget(grid(5));
    // The grid has to leave its old layout before it moves, or two layouts would manage one
    // widget. The loop above tries each nested layout, as the one holding the grid is not known
    // here.
    grid(5)->setParent(panel);
    layout->addWidget(grid(5), 0, 5, 4, 1);
    // Qt hides a widget when its parent changes, so without this call the moved grid would stay
    // invisible.
    grid(5)->show();
    layout->setColumnStretch(5, 2);

    QWidget *order[] = {findChild<QDateEdit *>("txt_FrmDate"), findChild<QDateEdit *>("txt_ToDate"), m_optStatus,
                        m_status, m_optConsultant, m_consCode, m_optParty, m_partyCode, showButton(), exportButton(),
                        grid(1), grid(2), grid(3), grid(4), grid(5), m_srcCons};
    // Links each control to the one before it, 15 links for 16 controls. They must be made from
    // front to back, as each call places the second widget right after the first. The consultant
    // search button comes last, behind the grids.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    tieOptionsToInputs({{m_optStatus, m_status}, {m_optConsultant, m_consCode}, {m_optParty, m_partyCode}});
    m_consCode->installEventFilter(this);
    connect(m_srcCons, &QPushButton::clicked, this, &frm_LstBLFC01::searchConsultant);
}

void frm_LstBLFC01::styleSummaryGrids()
{
    // The five grids share the lead list's look.
    lead_grid::style(grid(1), true);
    // The column number comes from lead_listing, not from lead_grid as on the browser form,
    // because this list has its own set of columns.
    grid(1)->setRowHeights(lead_grid::descriptionHeights(lead_listing::kDescriptionColumn, true));
    for (int number = 2; number <= 5; ++number)
        lead_grid::style(grid(number), false);
}

bool frm_LstBLFC01::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the key here: after the name lookup neither the box nor the base form
    // handles Enter.
    if (watched == m_consCode && isEnterKey(event)) {
        Show_ConsultantName();
        return true;
    }
    return ListingForm::eventFilter(watched, event);
}

void frm_LstBLFC01::Load_LeadStatus()
{
    // A failure is told but does not stop the form from opening.
    if (const Outcome filled = fillLeadStatusFilter(m_status, context().db); !filled)
        context().messages->info(this, filled.error);
}

void frm_LstBLFC01::Show_ConsultantName()
{
    if (const Outcome shown = showConsultantName(m_consName, context().db, m_consCode->text()); !shown)
        context().messages->info(this, shown.error);
}

void frm_LstBLFC01::searchConsultant()
{
    searchConsultantInto(context(), this, kConsultantCallerLstBLFC01, m_consCode, m_consName);
}

LeadListingFilter frm_LstBLFC01::currentFilter() const
{
    LeadListingFilter filter;
    filter.from = fromDate();
    filter.to = toDate();
    // With neither of these options checked, filter.option keeps the default that
    // LeadListingFilter gives it. The texts of all the boxes are copied in any case.
    if (m_optConsultant->isChecked())
        filter.option = LeadListingOption::Consultant;
    else if (m_optParty->isChecked())
        filter.option = LeadListingOption::Party;
    filter.status = m_status->currentText();
    filter.consultantCode = m_consCode->text();
    filter.partyCode = m_partyCode->text();
    return filter;
}

void frm_LstBLFC01::Load_EmptyGrid1()
{
    // Captions and widths run in parallel, 26 of each, and must be changed together. The last list
    // gives columns counted from 0: 12 is REQUEST FOR, 13 DESCRIPTION and 16 AGES. Moving a column
    // means adjusting these numbers and the description column used in styleSummaryGrids.
    lead_grid::layOutBlank(grid(1),
                           {"", "SLNO", "LEAD DT", "LEAD CODE", "LST UPDATE", "FILE NO", "CONSULTANT", "ACTION TAKEN",
                            "PARTY NAME", "TYPE", "PARTY CODE", "LEAD TYPE", "REQUEST FOR", "DESCRIPTION", "PAX",
                            "CHILD", "AGES", "TOUR DT", "DAYS", "END DATE", "TOURIST NAME", "MOBILE NO", "E-MAIL ADD",
                            "STATUS", "CREATED BY - ON", "UPDATE BY - ON"},
                           {120, 800, 1200, 1500, 2000, 1500, 2000, 3000, 2500, 600, 1300, 2000, 2000, 5000, 900, 900,
                            2000, 1200, 900, 1200, 3000, 1500, 2000, 2500, 4500, 4500},
                           {12, 13, 16});
}

void frm_LstBLFC01::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    Load_EmptyGrid3();
    Load_EmptyGrid4();
    Load_EmptyGrid5();
}

// Returns true only when the list was filled and m_counts renewed, which is the caller's sign that
// the counts may be shown.
bool frm_LstBLFC01::Load_Grid1()
{
    // The four counts come from the same read, and show after the list.
    lead_grid::Filler filler(grid(1));
    // The leads go to the filler as they are read, while the counts come back as the result.
    const ReadResult<LeadSummaries> read = whileBusy([&] {
        return Lead_ListingWithSummaries(context().db, currentFilter(),
                                         [&filler](const LeadListRow &lead) { filler.add(lead); });
    });
    // A listing cut short by a failure is not shown as if it were whole.
    if (!gridsTakeRead(read.outcome()))
        return false;
    BusyCursor busy;
    filler.finish();
    // A read that succeeds but finds nothing clears the counts, so those of an earlier listing are
    // not shown under an empty list.
    m_counts = read.isFound() ? read.value() : LeadSummaries{};
    return true;
}

void frm_LstBLFC01::Load_EmptyGrid2()
{
    // The total is blank in this grid's empty row, where the other three count grids show "0".
    layOutSummary(grid(2), {"", "CONSULTANT", "STATUS", "TOTL NOS"}, {120, 2300, 2300, 1000}, {"", "", ""});
}

void frm_LstBLFC01::Load_EmptyGrid3()
{
    layOutSummary(grid(3), {"", "LEAD TYPE", "TOTLS NOS"}, {120, 2000, 1000}, {"", "0"});
}

void frm_LstBLFC01::Load_EmptyGrid4()
{
    layOutSummary(grid(4), {"", "TYPE", "REQUEST FOR", "TOTL NOS"}, {120, 800, 2500, 1000}, {"", "", "0"});
}

void frm_LstBLFC01::Load_EmptyGrid5()
{
    layOutSummary(grid(5), {"", "LEAD STATUS", "TOTL NOS"}, {120, 3000, 1500}, {"", "0"});
}

// Relies on m_counts from a Load_Grid1 that returned true. The cells of each group must follow the
// captions of its grid: for grid 4 that is type, request, then total.
void frm_LstBLFC01::Load_Summaries()
{
    Load_Grid2(m_counts.consultantStatus);
    Load_Grid3(m_counts.leadType);
    Load_Grid4(m_counts.relationRequest);
    Load_Grid5(m_counts.status);
}

void frm_LstBLFC01::Load_Grid2(const QList<LeadSummaryRow> &rows)
{
    // Laying the grid out again comes first, since fillSummary starts at row 1 and does not clear
    // rows itself. The three methods below keep the same order.
    Load_EmptyGrid2();
    fillSummary(grid(2), rows);
}

void frm_LstBLFC01::Load_Grid3(const QList<LeadSummaryRow> &rows)
{
    Load_EmptyGrid3();
    fillSummary(grid(3), rows);
}

void frm_LstBLFC01::Load_Grid4(const QList<LeadSummaryRow> &rows)
{
    Load_EmptyGrid4();
    fillSummary(grid(4), rows);
}

void frm_LstBLFC01::Load_Grid5(const QList<LeadSummaryRow> &rows)
{
    Load_EmptyGrid5();
    fillSummary(grid(5), rows);
}

void frm_LstBLFC01::showRecords()
{
    // One read fills the list and its four counts; they show together.
    if (Load_Grid1())
        Load_Summaries();
}
