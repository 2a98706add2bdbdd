#pragma once
#include "app/list_grid_fill.h"
#include "app/listing_form.h"
#include "queries/list_columns.h"

class VbGrid;

// The look of the lists' grids: Arial 8.25 pt on &HFFFFC0, a narrow fixed
// first column, every other column left and bottom aligned.
void styleListGrid(VbGrid *grid);
// The listed rows from row 1 on in their colours and one blank row after
// them; a null cell of the first row keeps its empty text. Nothing listed
// keeps the empty layout.
void fillList(VbGrid *grid, const QList<ListColumn> &columns, QList<ListedRow> &&rows);
// The setup of a list of the queries menu that Esc closes, with `totalsGrids`
// totals grids beside its list.
ListingConfig escClosedList(const QString &objectName, const QString &caption, int totalsGrids);

// Row 1 of a totals grid written over its empty layout.
void writeTotalsRow(VbGrid *grid, const QStringList &cells);

class QGridLayout;
// Moves a totals grid out of the list frame into the filter band, right of the filters.
void placeBesideFilters(QGridLayout *filters, VbGrid *totals);
