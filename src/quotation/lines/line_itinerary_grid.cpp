/*
 * Builds and fills the itinerary grid, and gives the other line grids the same look and alignment.
 * Filling starts by laying the grid out empty, so that rows of an earlier reading do not remain,
 * and then writes the days that readItineraryGridDays returns.
 */
#include "quotation/lines/line_itinerary_grid.h"
#include "app/busy_cursor.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QFont>

namespace quotation_lines {

void applyLineGridLook(VbGrid &grid)
{
    grid.setFont(QFont("Arial", 8));
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid.setPalette(palette);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void alignLineGridCells(VbGrid &grid)
{
    // Column 0, the narrow one without a caption, keeps its alignment.
    for (int c = 1; c < grid.columnCount(); ++c)
        grid.setColumnAlignment(c, Qt::AlignLeft | Qt::AlignBottom);
}

VbGrid *makeItineraryGrid(QWidget *parent)
{
    auto *grid = new VbGrid(parent);
    grid->setObjectName("GridHotelItn");
    applyLineGridLook(*grid);
    layOutEmptyItineraryGrid(*grid);
    return grid;
}

void layOutEmptyItineraryGrid(VbGrid &grid)
{
    grid.setLayout({QString(), "DAY", "DATE", "PLACES"}, {120, 600, 1800, 5500}, 1);
    for (int c = 1; c <= 3; ++c)
        grid.setTextMatrix(1, c, QString());
    alignLineGridCells(grid);
}

Outcome fillItineraryGrid(VbGrid &grid, const QSqlDatabase &db, const QString &itineraryNo,
                       const QString &quotationNo, const QDate &journeyStart)
{
    layOutEmptyItineraryGrid(grid);
    const auto days = whileBusy([&] { return readItineraryGridDays(db, itineraryNo, quotationNo, journeyStart); });
    if (days.isFailed())
        return days.outcome();
    for (const ItineraryGridDay &day : days.value()) {
        // The day number doubles as the row number, which works because days count from 1 without
        // gaps and an empty row is waiting for each: two days fill rows 1 and 2 and leave row 3
        // empty.
        grid.setTextMatrix(day.day, 1, QString::number(day.day));
        grid.setTextMatrix(day.day, 2, itineraryGridDateText(day.date));
        grid.setTextMatrix(day.day, 3, day.place);
        const int blank = grid.addRow();
        for (int c = 1; c <= 3; ++c)
            grid.setTextMatrix(blank, c, QString());
    }
    alignLineGridCells(grid);
    return Outcome::done();
}

} // namespace quotation_lines
