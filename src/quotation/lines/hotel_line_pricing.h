#pragma once
#include "quotation/lines/line_entry.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// Pricing of one hotel stay and the reads the hotel line form makes of the
// masters: five priced groups (rooms, single rooms, extra beds, CWB, CNB),
// each count x rate x nights, the line total the sum of the group totals.
// A rate is reckoned as its column stores it, to two decimals, so that a
// stored line's totals always follow from its stored figures.
namespace quotation_lines {

// Counts and nights are read with wholeNumber() (app/number_text.h), rates
// with storedRate() (line_entry.h).

// Nights from check-in to check-out: the number of calendar-day boundaries.
qint64 nightsBetween(const QDate &checkIn, const QDate &checkOut);

// The check-out to use: the one given while it is after the check-in,
// otherwise the day after the check-in.
QDate checkOutAfter(const QDate &checkIn, const QDate &checkOut);

// rate x count x nights, exact; nothing when it overflows.
std::optional<Money> stayCost(const Money &rate, qint64 count, qint64 nights);

// count x rate x nights, the rate rounded to two decimals first; nothing when
// any of the three texts does not read as a number or the product overflows
// (the group then keeps the total it showed).
std::optional<Money> groupTotal(const QString &count, const QString &rate, const QString &nights);

// The line total: the sum of the group totals; nothing when it overflows.
std::optional<Money> hotelLineTotal(const QList<Money> &groupTotals);

// One group as the form holds it, for a save.
struct HotelGroupEntry {
    QString count;
    QString rate;
    QString name;       // "ROOM", "EXTRA BED" ...: names the figure in a refusal
    QString countField; // objectName of the count box
    QString rateField;  // objectName of the rate box
};

// The groups and the line total a save stores, every total reckoned from the
// count, the rate as stored and the stay's nights. Refused, with the box to
// focus, when a count or rate is no number or a figure is beyond what the
// amount columns hold.
struct HotelFigures {
    QList<HotelGroup> groups;
    Money total;
};
std::optional<LineRefusal> readHotelFigures(const QList<HotelGroupEntry> &entries, qint64 nights,
                                            HotelFigures *figures);

// A count or rate field once the focus leaves it: countOnLeave() and
// rateOnLeave() (line_entry.h).

// The latest check-out among the quotation's hotel lines: the proposed
// check-in of a new line. Not found when the quotation has none.
ReadResult<QDate> latestHotelCheckOut(const QSqlDatabase &db, const QString &docNo);

// The names of the room types and meal plans, ordered by name and trimmed.
ReadResult<QStringList> roomTypeNames(const QSqlDatabase &db);
ReadResult<QStringList> mealPlanNames(const QSqlDatabase &db);
// The code of the exact name; not found when there is none.
ReadResult<qint64> roomTypeCode(const QSqlDatabase &db, const QString &name);
ReadResult<qint64> mealPlanCode(const QSqlDatabase &db, const QString &name);

// A hotel as the line shows it: the party's name, and "STATE, PLACE".
struct HotelParty {
    QString name;
    QString destination;
};
// The party whose PARTY_CODE is the trimmed code, with its type, country,
// state and place rows all present; not found otherwise.
ReadResult<HotelParty> findHotelParty(const QSqlDatabase &db, const QString &code);

} // namespace quotation_lines
