/*
 * Serves the credit and the debit list of miscellaneous notes from one class, told apart by a
 * small set-up record with names, document code and search caller. A showing reads the notes into
 * grid 1 and keeps the read in m_read, from which grid 2 takes its party totals without a second
 * query. Grid 1 therefore has to be loaded before grid 2.
 */
#include "queries/frm_LstANCP08.h"
#include "app/busy_cursor.h"
#include "app/vb_grid.h"
#include "queries/list_ancp08_rows.h"
#include "queries/list_form_filter.h"
#include "queries/list_grids.h"
#include "queries/list_party_search.h"
#include "queries/list_tab_order.h"
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <optional>

namespace {

struct Setup {
    QString objectName, caption, code;
    int partyCaller;
};

// The one place where the two lists differ in names and numbers. It is asked again for each value
// needed, since the base class must have its configuration before m_code exists.
Setup setupOf(MiscNoteList which)
{
    if (which == MiscNoteList::Credit)
        return {"frm_LstANCP08", "LIST OF ADVICE NOTE CREDIT POSTING - MISC ( ANCP08 )", "ANCP08", 37};
    return {"frm_LstANDP08", "LIST OF ADVICE NOTE DEBIT POSTING - (ANDP08)", "ANDP08", 39};
}

ListingConfig miscNotesConfig(MiscNoteList which)
{
    ListingConfig config;
    config.objectName = setupOf(which).objectName;
    config.caption = setupOf(which).caption;
    config.exportCaption = "E&xcel Export";
    config.totalsGrids = 1;
    config.escCloses = true;
    return config;
}

} // namespace

frm_LstANCP08::frm_LstANCP08(AppContext &context, MiscNoteList which, QWidget *parent)
    : ListingForm(context, miscNotesConfig(which), parent), m_code(setupOf(which).code)
{
    addStatusFilter(1);
    addOptions(1, 5, {{"FOR &ALL RECORDS", ListingBox::None}, {"FOR PARTY &CODE", ListingBox::PartyCode}},
               listPartyBox(context, setupOf(which).partyCaller));
    list_grids::style(grid(1), true);
    list_grids::growRowsBy(grid(1), list_ancp08::kDescriptionColumn);
    list_grids::style(grid(2));
    Load_Status();
    Load_EmptyGrid1();
    Load_EmptyGrid2();
    // Both lists share the tab order up to the party code and part after it: credit goes on to the
    // buttons and then the grids, debit to the grids first. The names are object names, so
    // renaming a control means changing them here too.
    const QStringList filters = {"txt_FrmDate", "txt_ToDate", "Cmb_Status", "Option1", "Option2", "txt_PartyCode"};
    if (which == MiscNoteList::Credit)
        orderTabs(this, filters + QStringList{"Cmd_SrcParty", "Cmd_Show", "Cmd_ExpXls", "Grid1", "Grid2"});
    else
        orderTabs(this, filters + QStringList{"Grid1", "Grid2", "Cmd_ExpXls", "Cmd_Show", "Cmd_SrcParty"});
    findChild<QDateEdit *>("txt_FrmDate")->setFocus();
}

void frm_LstANCP08::Load_Status() { loadStatus(m_code); }

void frm_LstANCP08::Load_EmptyGrid1()
{
    // The blank column counts as 0, which puts AMOUNT at 6 and DESCRIPTION at 7; the column
    // constants of list_ancp08 used here and in the constructor have to stay on those places.
    list_grids::layOutEmpty(grid(1),
                            {"", "SLNO", "DOCUMNT DT", "DOCUMNT NO", "PARTY CODE", "PARTY NAME", "AMOUNT /-",
                             "DESCRIPTION", "STATUS", "CREATED BY - ON", "CNCL BY - ON"},
                            {120, 500, 1200, 1500, 1300, 2500, 1800, 3000, 1000, 4500, 4500},
                            {{list_ancp08::kAmountColumn, "0.00"}});
}

void frm_LstANCP08::Load_EmptyGrid2()
{
    list_grids::layOutEmpty(grid(2), {"", "SLNO", "CODE", "PARTY NAME", "AMOUNT"}, {120, 500, 1300, 2500, 2500},
                            {{4, "0.00"}});
}

DocumentListFilter frm_LstANCP08::currentFilter() const
{
    const DocumentListFilter filter = datedFilter(*this, m_code, statusBox()->currentText());
    // Only option 2 narrows the list; a party code left in the box has no effect under option 1.
    return chosenOption() == 2 ? narrowed(filter, ListNarrowing::Party, boxText(ListingBox::PartyCode)) : filter;
}

void frm_LstANCP08::Load_Grid1()
{
    const std::optional<int> listed = readIntoGrid1(m_read, [this](const ListRowSink &sink) {
        return list_ancp08::read(context().db, currentFilter(), sink);
    });
    // No count means the read was not taken, and zero that nothing was listed; in both cases grid
    // 2 is not filled here.
    if (!listed || *listed == 0)
        return;
    BusyCursor busy;
    // The count serves as a row number, because the heading is row 0: with 12 notes the current
    // cell goes to row 12, the last note.
    grid(1)->setCurrentCell(*listed, 1);
    Load_Grid2();
}

// The totals come from the list's own read.
void frm_LstANCP08::Load_Grid2()
{
    Load_EmptyGrid2();
    list_grids::fillTotals(
        grid(2), m_read.byParty,
        [](const DocumentTotal &total, int n) { return QStringList{QString::number(n), total.code, total.name, total.amount}; },
        list_grids::approvedOrCancelled);
}
