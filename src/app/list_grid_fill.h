#pragma once
#include "app/list_rows.h"
#include "app/vb_grid_model.h"
#include <vector>

class VbGrid;

// The empty layout of a list grid: the captions and row 1 with each column's
// empty text, no colour; the data columns aligned left and as `vertical` says.
void layOutList(VbGrid *grid, const QList<ListColumn> &columns, Qt::Alignment vertical = Qt::AlignBottom);

// Widens a shown column of dates to hold every date the workstation writes,
// whatever its width in twips gives in this screen's font; never narrows it.
void widenToHoldDates(VbGrid *grid, int col);

// Fills a totals grid laid out by layOutList() with `rows` after its
// caption row, in their colours, with one blank row after them; a cell of
// the first row without text shows its column's empty text. Without a row
// the grid keeps its empty layout.
void fillTotalRows(VbGrid *grid, const QList<ListColumn> &columns, QList<ListedTextRow> &&rows);

// Fills a laid-out list grid in one pass: add() takes each row as it is
// read and holds it packed as the grid keeps it (beside the rows the grid
// still shows, until the read is over); finish(), once the read succeeded
// and the grid is laid out anew, hands them to the grid whole after the
// caption row, in their colours, with one blank row after them. Without a
// row the grid keeps its empty layout. A read that failed never calls
// finish(): the grid shows what it showed before.
class ListFiller {
public:
    explicit ListFiller(VbGrid *grid) : m_grid(grid) {}
    void add(ListedTextRow &row);
    // The number of rows put in the grid.
    int finish();

private:
    VbGrid *m_grid;
    std::vector<VbGridModel::Row> m_rows;
};

