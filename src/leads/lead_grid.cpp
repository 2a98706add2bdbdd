/*
 * Styles and lays out lead grids and turns leads into grid rows. A grid is laid out with one blank
 * row first; Filler then collects rows on its own and swaps them in with a single call.
 */
#include "leads/lead_grid.h"
#include "app/list_grid_look.h"
#include "app/vb_colour.h"
#include <QHeaderView>

namespace lead_grid {

QFont listFont() { return listGridFont(); }

void style(VbGrid *grid, bool wrap)
{
    applyListGridLook(grid);
    grid->setWordWrap(wrap);
    // Qt keeps a row from going below the header's minimum, which could stop a blank description's
    // row from shrinking to 255 twips, 17 pixels at 96 dpi.
    grid->verticalHeader()->setMinimumSectionSize(1);
}

VbRowHeights descriptionHeights(int column, bool wrap)
{
    return {column, wrap, twipsToPixels(50), twipsToPixels(255)};
}

void layOutBlank(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                 std::initializer_list<int> zeroColumns)
{
    grid->setLayout(captions, widths, 1);
    // Starts at 1 to leave the fixed column alone.
    for (int c = 1; c < grid->columnCount(); ++c)
        grid->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c : zeroColumns)
        grid->setTextMatrix(1, c, "0");
}

void layOutEmpty(VbGrid *grid)
{
    layOutBlank(grid, {"", "SLNO", "LEAD DT", "LEAD CODE", "FILE NO", "CONSULTANT", "ACTION TAKEN", "PARTY NAME",
                     "DESCRIPTION", "TYPE", "PARTY CODE", "LEAD TYPE", "REQUEST FOR", "PAX", "CHILD", "AGES",
                     "TOUR DT", "DAYS", "END DATE", "TOURIST NAME", "MOBILE NO", "E-MAIL ADD", "STATUS",
                     "CREATED BY - ON", "UPDATE BY - ON"},
                    {120, 700, 1200, 1200, 1200, 1200, 2000, 3000, 4000, 600, 1300, 2000, 2000, 900, 900, 2000, 1200,
                     900, 1200, 3000, 1500, 2000, 2500, 4500, 4500});
}

void Filler::add(const LeadListRow &lead)
{
    // The row written in the same room each time, the running number's digits
    // without a string of their own, then packed as the grid keeps it.
    m_cells.clear();
    m_cells.append(QString()); // the fixed column
    // Counted before the row is added, so the first lead gets 1.
    const qint64 number = qint64(m_rows.size()) + 1;
    m_cells.appendWith([number](QString &into) { appendDecimal(into, number); });
    m_cells.appendCells(lead.cells);
    VbGridModel::Row row(m_cells);
    row.back = lead.back;
    row.fore = lead.fore;
    m_rows.push_back(std::move(row));
}

int Filler::finish()
{
    const int count = m_grid->replaceBlankRow(std::move(m_rows));
    // A moved-from vector has no guaranteed content; emptying it makes numbering restart at 1 if
    // the filler is used again.
    m_rows = {};
    return count;
}

} // namespace lead_grid
