#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the line dialogs share in their logic: the figures a save stores, the
// boxes' texts when the focus leaves them, the questions' closing line and
// the cells of their lists, the names of their list boxes.
namespace quotation_lines {

// Why a save is refused: the message and the control to focus.
struct LineRefusal {
    QString message;
    QString focus;  // objectName of the control
};

// The count, rate and amount a vehicle or other-charge save stores.
struct LineFigures {
    qint64 count = 0;
    Money rate;   // rounded to two decimals, as its column keeps it
    Money total;  // count x the rate as stored
};

// A rate as its column stores it: two decimals, an exact half away from
// zero. Nothing when the text is no number or beyond the largest figure.
std::optional<Money> storedRate(const QString &rateText);

// How a save refuses figures it cannot store.
struct LineFigureRefusals {
    LineRefusal badCount;  // the count is no whole number
    LineRefusal badRate;   // the rate is no number
    QString rateName;      // the rate's name in the message for a figure too large
};

// A whole count and a rate that is a number, read for a save. The stored
// amount must be what the stored count and rate give, so a box that does not
// read as a number stops the save (with the caller's refusal) instead of
// keeping whatever amount was shown; so does a rate or an amount beyond what
// the amount columns hold. On success `figures` holds what is stored.
std::optional<LineRefusal> readLineFigures(const QString &countText, const QString &rateText,
                                           const LineFigureRefusals &refusals, LineFigures *figures);

// count x rate while typing: the count read as a number, the rate as it will
// be stored; nothing when either is not a number or the product overflows.
std::optional<Money> countTimesRate(const QString &countText, const QString &rateText);

// What a count or rate box holds once the focus leaves it: a blank count
// becomes "0"; a blank rate "0.00", a numeric rate two decimals, any other
// text stays as typed.
QString countOnLeave(const QString &text);
QString rateOnLeave(const QString &text);

// A question of the vehicle and other-charge dialogs: its lines followed by
// " ARE YOU SURE WANT TO PROCEED (Y/N) ?", joined by CR LF.
QString proceedQuestion(const QStringList &lines);

// A date in the workstation's short form; empty for no date.
QString shortDateText(const QDate &date);

// A stored value as a list cell: trimmed text, or amount form; empty for null.
QString listCellText(const QVariant &value);
QString listAmountText(const QVariant &value);

// The first column of every row the statement selects, trimmed, in the
// statement's order: the names a dialog's list box offers.
ReadResult<QStringList> listedNames(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

} // namespace quotation_lines
