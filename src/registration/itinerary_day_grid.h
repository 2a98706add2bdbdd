#pragma once
#include "registration/itinerary_lines.h"
#include <QList>
#include <QString>

class QTableView;
class VbGrid;

// The toolkit side of the itinerary grids: the one day grid that the header
// form and the day-line form both show, and rows sized to their wrapped text.

// Sets a row as high as its text wrapped at `widthTwips` in the grid's font
// needs, plus 50 twips; 255 twips for a blank text.
void setWrappedRowHeight(QTableView *grid, int row, int widthTwips, const QString &text);

// The look every itinerary grid shares: Arial 8.25, light cyan cells, wrapped text.
void styleItineraryGrid(VbGrid *grid);

// Nine columns, the captions and one blank row.
void Load_EmptyDayGrid(VbGrid *grid);
// The lines in rows 1 to N, each as high as its description needs, then one blank row.
void Fill_DayGrid(VbGrid *grid, const QList<ItineraryLineRow> &lines);

inline constexpr int kDayGridSlnoColumn = 1;
inline constexpr int kDayGridDescriptionTwips = 5000;
