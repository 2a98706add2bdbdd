#pragma once
#include "db/read_result.h"
#include "quotation/quotation_grids.h"
#include <QSqlDatabase>

// What the booking form's "&QUOTATION" tab shows of the quotation being booked:
// its hotel, vehicle and other-charge lines and the totals by kind of line.
// Widget-free: the form lays the grids out and writes these rows; the height
// of a line's row comes from its remarks, which the form measures.
namespace booking_grids {

// Row heights, in twips: a line without remarks, and the room added to the
// height of wrapped remarks.
inline constexpr int kPlainRowTwips = 255;
inline constexpr int kRemarksPaddingTwips = 50;
// The "REMARKS" column of each line grid (all three 3500 twips wide).
inline constexpr int kHotelRemarksColumn = 4;
inline constexpr int kLineRemarksColumn = 5;

GridLayout hotelLayout();        // GridHotel, 24 columns
GridLayout vehicleLayout();      // GridVeh, 10 columns
GridLayout otherChargeLayout();  // GridOthrChrg, 10 columns
GridLayout summaryLayout();      // GridSumm, 4 columns

// A line grid's layout without one column (the sales desk's grids have no
// remarks: 23 hotel columns, 9 vehicle and other-charge columns), and a
// line's cells without the same column.
GridLayout withoutColumn(GridLayout layout, int column);
QStringList withoutCell(QStringList cells, int column);

// One line of the quotation: its cells from column 0 (blank) on, numbered
// 1, 2, 3 in column 1, and its remarks, trimmed, for the row's height.
struct LineRow {
    QStringList cells;
    QString remarks;
};
using LineRows = QList<LineRow>;

// The quotation's lines of one kind, whatever their status, joined inner to
// their masters (a line whose room type, meal plan, brand or charge head has
// no master row is left out). Hotel and vehicle lines come latest date first.
ReadResult<LineRows> hotelLines(const QSqlDatabase &db, qint64 quotationNo);
ReadResult<LineRows> vehicleLines(const QSqlDatabase &db, qint64 quotationNo);
ReadResult<LineRows> otherChargeLines(const QSqlDatabase &db, qint64 quotationNo);

// One row per kind of line present ("HOTEL", "OTHRCHRG", "VEHICLE", in that
// order) with the sum of its lines' totals; every line counts.
ReadResult<GridRows> summaryRows(const QSqlDatabase &db, qint64 quotationNo);

} // namespace booking_grids
