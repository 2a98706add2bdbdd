#pragma once
#include "leads/lead_list.h"

class QLabel;
class VbGrid;
class QFont;

// The lead list's grid: 25 columns with the running number in column 1, each
// lead's cells painted in its status colours and as tall as its wrapped description.
namespace lead_grid {

inline constexpr int kDescriptionColumn = 8;
inline constexpr int kLeadCodeColumn = 3;

// The list's font, Arial 8.25 point.
QFont listFont();
// Lays the grid out empty: captions, widths, one blank row.
void layOutEmpty(VbGrid *grid);
// Row height in pixels for a description wrapped at `widthPx` in `font`: the
// wrapped height plus 50 twips, or 255 twips for an empty description.
int rowHeight(const QFont &font, int widthPx, const QString &description);
// Writes the rows after the caption row and ends with one blank row.
void fill(VbGrid *grid, const QList<LeadListRow> &rows);

} // namespace lead_grid
