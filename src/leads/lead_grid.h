#pragma once
#include "leads/lead_list.h"
#include <functional>
#include <initializer_list>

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
// The look of every lead grid: the list font on &HFFFFC0, rows as low as an
// empty description's 255 twips; `wrap` wraps the cells' texts.
void style(VbGrid *grid, bool wrap);
// Lays a grid out with its captions and widths and one blank row whose
// `zeroColumns` read "0".
void layOutBlank(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                 std::initializer_list<int> zeroColumns = {});
// Lays the grid out empty: captions, widths, one blank row.
void layOutEmpty(VbGrid *grid);
// Row height in pixels for a description wrapped at `widthPx` in `font`: the
// wrapped height plus 50 twips, or 255 twips for an empty description.
int rowHeight(const QFont &font, int widthPx, const QString &description);
// Writes the rows after the caption row, each with its running number in
// column 1, its cells from column 2 on in its status colours, and as tall as
// `height` says; ends with one blank row.
using RowHeight = std::function<int(const LeadListRow &lead)>;
void fillRows(VbGrid *grid, const QList<LeadListRow> &rows, const RowHeight &height);
// fillRows with each row as tall as its description wrapped in its column;
// the last lead stays current, so Enter in the list picks it at once.
void fill(VbGrid *grid, const QList<LeadListRow> &rows);

} // namespace lead_grid
