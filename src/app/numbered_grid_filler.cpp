/*
 * Gathers numbered rows in memory and gives them to the grid in one call, so the numbers follow
 * the order of add().
 */
#include "app/numbered_grid_filler.h"
#include "app/vb_grid.h"

void NumberedGridFiller::add(const QStringList &cells, const QColor &back)
{
    VbGridModel::Row row(QStringList{QString(), QString::number(m_rows.size() + 1)} + cells);
    row.back = back;
    m_rows.push_back(std::move(row));
}

int NumberedGridFiller::finish()
{
    const int count = m_grid->replaceBlankRow(std::move(m_rows));
    // A moved-from vector has no promised content; the reset makes numbering start at 1 again.
    m_rows = {};
    return count;
}
