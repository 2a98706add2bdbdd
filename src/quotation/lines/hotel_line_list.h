#pragma once
#include "quotation/lines/quotation_line_rows.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The quotation's saved hotel lines as the hotel line form lists and recalls
// them: each joined to its room type and meal plan (inner joins, so a line
// whose master row is gone is neither listed nor recalled).
namespace quotation_lines {

struct HotelListLine {
    QuotationLine line;
    QString roomTypeName;  // ROOM_TYPE of the room-type master
    QString mealPlanName;  // MEAL_PLAN of the meal-plan master
};

// Hotel lines of the quotation (trimmed number text), check-in ascending.
// A blank or non-numeric number gives an empty list.
ReadResult<QList<HotelListLine>> readHotelLines(const QSqlDatabase &db, const QString &docNo);

// One hotel line by its number, with the master names; not found when it is gone.
ReadResult<HotelListLine> readHotelLine(const QSqlDatabase &db, const QString &docNo, const QString &lineNo);

// Layout of the list: 33 columns (0 the narrow fixed one).
QStringList hotelListCaptions();
QList<int> hotelListWidths();
// Row 1 of the empty layout: "0.00" under rates and totals, "0" under counts
// and nights, empty elsewhere.
QStringList hotelListEmptyRow();
// The 33 cells of a filled row at `position` (1, 2, 3 ...).
QStringList hotelListCells(const HotelListLine &row, int position);

// A stored date as the workstation shows it: short date form, followed by the
// time when there is one.
QString dateTimeText(const QDateTime &value);

} // namespace quotation_lines
