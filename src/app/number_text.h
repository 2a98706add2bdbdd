#pragma once
#include <QString>
#include <optional>

// Numbers typed into boxes or shown in labels, and the forms they are shown in.
// Amounts, rates and totals are computed with Money (app/money.h), which
// applies the same two rounding rules exactly; these take doubles.

// A code or count typed as text: a whole number, or nothing when the text is
// empty, a lone "-" or holds anything else.
std::optional<qint64> wholeNumber(const QString &text);

// A rate, amount or percent typed or shown as text: the text less surrounding
// blanks as a finite number; nothing when blank, a lone "-", "inf" or anything
// else.
std::optional<double> decimalNumber(const QString &text);

// How an exact half is rounded.
enum class HalfRounding { Even, AwayFromZero };

// The value rounded to `decimals` places and written out with exactly that
// many decimals ("-0.13", "1234", never "-0.00"). Halves are judged on the
// value as written with 15 significant digits, so a product such as
// 12345 * 10 * 0.01 whose binary form lies a hair off 1234.5, or a typed 1.005,
// counts as the exact half it stands for.
QString roundedText(double value, int decimals, HalfRounding halves);

// An exact half goes to the even neighbour (1234.5 -> 1234, 1235.5 -> 1236).
double roundHalfEven(double value, int decimals = 0);

// An exact half goes away from zero (125.125 -> 125.13, -0.125 -> -0.13):
// amounts as stored and shown.
double roundHalfAway(double value, int decimals = 2);

// Amount form: rounded half away from zero to two decimals, "0.50" below one,
// leading minus, no separators ("1500.00", "-3.25", "0.00" for -0.001).
QString amountText(double value);
