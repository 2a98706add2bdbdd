#pragma once
#include "registration/itinerary_lines.h"
#include <QList>
#include <QString>

class QFont;
class QTableView;
class VbGrid;

// The toolkit side of the itinerary grids: the one day grid that the header
// form and the day-line form both show, and rows sized to their wrapped text.

// Height in twips of a row whose text wraps at `widthTwips` in `font`: the
// wrapped text plus 50 twips, or 255 twips for a blank text.
int wrappedRowTwips(const QFont &font, int widthTwips, const QString &text);
void setRowHeightTwips(QTableView *grid, int row, int twips);

// The look every itinerary grid shares: Arial 8.25, light cyan cells, wrapped text.
void styleItineraryGrid(VbGrid *grid);

// Nine columns, the captions and one blank row.
void Load_EmptyDayGrid(VbGrid *grid);
// The lines in rows 1 to N, each as high as its description needs, then one blank row.
void Fill_DayGrid(VbGrid *grid, const QList<ItineraryLineRow> &lines);

inline constexpr int kDayGridSlnoColumn = 1;
inline constexpr int kDayGridDescriptionTwips = 5000;
