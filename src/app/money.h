#pragma once
#include "app/number_text.h"
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

struct MoneyParse;

// An amount, rate or percent in fixed point: a 64-bit count of
// ten-thousandths (four decimals), as the older desktop currency type.
// Every computation of money goes through it, so sums are exact: 0.10 added
// ten thousand times is 1000.0000, and a balance that should be zero is zero.
//
// The range is ±900 000 000 000 000.0000, a little inside the 64-bit limit
// so that rounding never leaves it. Arithmetic that would leave the range
// answers nothing instead of a wrong figure.
class Money {
public:
    static constexpr int kDecimals = 4;
    static constexpr qint64 kScale = 10000;
    static constexpr qint64 kMaxUnits = 9'000'000'000'000'000'000;
    // The largest figure a form takes or stores: 9999999999999.99. The amount
    // columns are NUMERIC(18,2) on a server, but SQLite keeps NUMERIC as a
    // double, which holds 15 significant digits exactly; within this limit
    // every engine gives back what was stored.
    static constexpr qint64 kLargestFigureUnits = 99'999'999'999'999'900;

    constexpr Money() = default;

    // Nothing when the value lies outside the range.
    static std::optional<Money> fromUnits(qint64 units);
    static std::optional<Money> fromWhole(qint64 whole);
    // A double as written with 15 significant digits (what a NUMERIC or REAL
    // column of SQLite, or a double from a driver, stands for), rounded to
    // four decimals half to even. Nothing for infinity, NaN or out of range.
    static std::optional<Money> fromDouble(double value);

    // What the user typed: blanks around it, an optional sign, digits with at
    // most one decimal point ("12.5", "-500", ".5", "5."). No exponents, no
    // separators. Decimals beyond the fourth are rounded half away from zero.
    // Beyond the largest figure a form takes, the answer is TooLarge.
    static MoneyParse parse(const QString &text);
    // The value of parse(), or nothing for any refusal (blank included).
    static std::optional<Money> fromText(const QString &text);

    // A value read from a query on any engine: integer, double or text (a
    // NUMERIC of SQLite may come back as any of the three; PostgreSQL through
    // ODBC or QPSQL as text or double). Null and empty text read as 0;
    // anything else that is no number within the range gives nothing.
    static std::optional<Money> fromValue(const QVariant &value);
    // The value to bind: its exact decimal text, which every engine converts
    // to the column's type without passing through a double.
    QVariant toValue() const;

    qint64 units() const { return m_units; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    // Within the largest figure a form takes or an amount column stores.
    bool isStorable() const;

    auto operator<=>(const Money &) const = default;

    Money negated() const { return Money(-m_units); }
    std::optional<Money> plus(Money other) const;
    std::optional<Money> minus(Money other) const;
    // Exact: a count of units, rooms, nights.
    std::optional<Money> times(qint64 count) const;
    // The exact product rounded once to `decimals` places (0 to 4).
    std::optional<Money> times(Money factor, int decimals = kDecimals,
                               HalfRounding halves = HalfRounding::AwayFromZero) const;
    // percent % of this amount (this x percent x 0.01), rounded once to `decimals` places.
    std::optional<Money> percent(Money percent, int decimals = kDecimals,
                                 HalfRounding halves = HalfRounding::AwayFromZero) const;
    // The exact quotient rounded once to `decimals` places; nothing for a divisor of 0.
    std::optional<Money> dividedBy(Money divisor, int decimals = kDecimals,
                                   HalfRounding halves = HalfRounding::AwayFromZero) const;

    // Rounded to `decimals` places (0 to 4).
    Money rounded(int decimals, HalfRounding halves) const;
    // As amounts are stored and shown: two decimals, an exact half away from zero.
    Money amount() const { return rounded(2, HalfRounding::AwayFromZero); }
    // Whole rupees: an exact half goes to the even neighbour (1234.5 -> 1234).
    Money wholeRupees() const { return rounded(0, HalfRounding::Even); }

    // Rounded to `decimals` places and written with exactly that many
    // ("-0.13", "1234"; never "-0.00"), no separators.
    QString text(int decimals, HalfRounding halves = HalfRounding::AwayFromZero) const;
    // The amount form: "1500.00", "0.50", "-3.25".
    QString amountText() const { return text(2); }
    // Whole rupees as text: "1234" for 1234.5.
    QString wholeText() const { return text(0, HalfRounding::Even); }
    // Every decimal it holds, without trailing zeros: "4.17", "12.5", "10".
    QString plainText() const;

    // The SUM of an amount column rounded to two decimals in the statement
    // itself ("ROUND(SUM(TOTAL_AMOUNT), 2)"): SQLite adds its doubles, and
    // the rounding makes a balance of zero read as zero. `column` is a column
    // name written by the program, never typed text.
    static QString roundedSumSql(const QString &column);

    // The message for a figure beyond the largest one, naming the field.
    static QString tooLargeMessage(const QString &field);
    // The largest figure as text: "9999999999999.99".
    static QString largestFigureText();

private:
    constexpr explicit Money(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

// Why a text is no amount.
enum class MoneyError { None, Blank, NotANumber, TooLarge };

struct MoneyParse {
    std::optional<Money> value;
    MoneyError error = MoneyError::None;
    explicit operator bool() const { return value.has_value(); }
};
