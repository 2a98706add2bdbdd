#pragma once
#include "quotation/quotation_grids.h"

class VbGrid;

// Shows a list of the grid frame (grid_frame.h) on a grid: the empty layout,
// then the records from row 1 with one blank row after them. Every data
// column is aligned at the left and the bottom of its cells.
void showFramed(VbGrid *grid, const GridLayout &layout, const GridRows &records = {});
