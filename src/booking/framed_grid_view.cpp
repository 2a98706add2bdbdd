/*
 * Fills a grid in one batch from framed rows, leaving out row 0 because the captions come from the
 * layout.
 */
#include "booking/framed_grid_view.h"
#include "app/vb_grid.h"
#include "booking/grid_frame.h"
#include <vector>

void showFramed(VbGrid *grid, const GridLayout &layout, const GridRows &records)
{
    const GridRows rows = grid_frame::framed(layout, records);
    grid->setLayout(layout.captions, layout.widths, 0);
    std::vector<VbGridModel::Row> data;
    data.reserve(size_t(rows.size()));
    for (qsizetype r = 1; r < rows.size(); ++r)
        data.emplace_back(rows[r]);
    grid->appendRows(std::move(data));
    // Starts at column 1, so column 0 keeps its own alignment.
    for (int col = 1; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignBottom);
}
