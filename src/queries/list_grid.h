#pragma once
#include "app/vb_grid_model.h"
#include "queries/list_columns.h"
#include <vector>

class VbGrid;

// The look of the lists' grids: Arial 8.25 pt on &HFFFFC0, a narrow fixed
// first column, every other column left and bottom aligned.
void styleListGrid(VbGrid *grid);
// The empty layout: the captions and row 1 with each column's empty text, no colour.
void layOutList(VbGrid *grid, const QList<ListColumn> &columns);
// The listed rows from row 1 on in their colours and one blank row after
// them; a null cell of the first row keeps its empty text. Nothing listed
// keeps the empty layout.
void fillList(VbGrid *grid, const QList<ListColumn> &columns, QList<ListedRow> &&rows);
// Fills a laid-out list grid in one pass: add() takes each row as it is
// read; finish() puts them after the caption row in their colours, with one
// blank row after them. Without a row the grid keeps its empty layout.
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

// Row 1 of a totals grid written over its empty layout.
void writeTotalsRow(VbGrid *grid, const QStringList &cells);

class QGridLayout;
// Moves a totals grid out of the list frame into the filter band, right of the filters.
void placeBesideFilters(QGridLayout *filters, VbGrid *totals);
