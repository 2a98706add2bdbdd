#pragma once
#include "db/outcome.h"
#include "quotation/lines/line_itinerary_days.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

class QWidget;
class VbGrid;

// The read-only day-by-day view of the quotation's itinerary copy that the
// hotel and vehicle line forms show beside their fields (grid `GridHotelItn`
// in both). Day and date follow the row's position in serial order, not any
// stored day column, so gaps in the serials never show as gaps in dates.
namespace quotation_lines {

// Makes the grid with objectName "GridHotelItn" and the line dialogs' look
// (cells on &HFFFFC0, Arial 8.25 pt, read only).
VbGrid *makeItineraryGrid(QWidget *parent);

// The look the grids of the three line dialogs share: cell background
// &HFFFFC0, Arial 8.25 pt, no editing. Call once after making the grid.
void applyLineGridLook(VbGrid &grid);

// Bottom-left alignment on columns 1.. of every row, as the line dialogs'
// grids show their cells. Call after filling.
void alignLineGridCells(VbGrid &grid);

// Layout: columns "", "DAY", "DATE", "PLACES" (120, 600, 1800, 5500 twips),
// the caption row and one empty row.
void layOutEmptyItineraryGrid(VbGrid &grid);

// Lays the grid out empty, then writes one row per day line from row 1 and
// leaves one empty row at the end. Shows the hourglass while reading; a failed
// read leaves the grid empty and is handed back for the dialog to show.
Outcome fillItineraryGrid(VbGrid &grid, const QSqlDatabase &db, const QString &itineraryNo,
                          const QString &quotationNo, const QDate &journeyStart);

} // namespace quotation_lines
