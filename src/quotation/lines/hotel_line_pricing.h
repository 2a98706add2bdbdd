#pragma once
#include "quotation/lines/line_entry.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// Pricing of one hotel stay and the reads the hotel line form makes of the
// masters: five priced groups (rooms, single rooms, extra beds, CWB, CNB),
// each count x rate x nights rounded to two decimals, the line total the sum
// of the rounded group totals.
namespace quotation_lines {

// Counts are read with wholeNumber(), rates, nights and amounts with
// decimalNumber() (app/number_text.h).

// Nights from check-in to check-out: the number of calendar-day boundaries.
qint64 nightsBetween(const QDate &checkIn, const QDate &checkOut);

// The check-out to use: the one given while it is after the check-in,
// otherwise the day after the check-in.
QDate checkOutAfter(const QDate &checkIn, const QDate &checkOut);

// count x rate x nights, rounded half away from zero to two decimals; nothing
// when any of the three texts does not read as a number (the group then keeps
// the total it showed).
std::optional<double> groupTotal(const QString &count, const QString &rate, const QString &nights);

// The line total: the sum of the group totals as shown, rounded to two decimals.
double hotelLineTotal(const QList<double> &groupTotals);

// A count or rate field once the focus leaves it: countOnLeave() and
// rateOnLeave() (line_entry.h).

// The latest check-out among the quotation's hotel lines: the proposed
// check-in of a new line. Nothing when the quotation has none or the read fails.
std::optional<QDate> latestHotelCheckOut(const QSqlDatabase &db, const QString &docNo);

// The names of the room types and meal plans, ordered by name and trimmed.
QStringList roomTypeNames(const QSqlDatabase &db);
QStringList mealPlanNames(const QSqlDatabase &db);
// The code of the exact name, or 0 when there is none.
qint64 roomTypeCode(const QSqlDatabase &db, const QString &name);
qint64 mealPlanCode(const QSqlDatabase &db, const QString &name);

// A hotel as the line shows it: the party's name, and "STATE, PLACE".
struct HotelParty {
    QString name;
    QString destination;
};
// The party whose PARTY_CODE is the trimmed code, with its type, country,
// state and place rows all present; nothing otherwise.
std::optional<HotelParty> findHotelParty(const QSqlDatabase &db, const QString &code);

} // namespace quotation_lines
