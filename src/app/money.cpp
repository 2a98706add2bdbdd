#include "app/money.h"
#include "app/money_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Products and quotients of two 64-bit amounts are worked out in 128 bits
// (GCC and Clang's built-in type), so that nothing is lost before the one
// rounding each operation makes.
using Wide = __int128;

constexpr Wide power10(int exponent)
{
    Wide value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// numerator / denominator to a whole number, an exact half as told.
Wide roundedQuotient(Wide numerator, Wide denominator, HalfRounding halves)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const Wide n = numerator < 0 ? -numerator : numerator;
    const Wide d = denominator < 0 ? -denominator : denominator;
    Wide quotient = n / d;
    const Wide twiceRest = (n % d) * 2;
    if (twiceRest > d || (twiceRest == d && (halves == HalfRounding::AwayFromZero || quotient % 2 == 1)))
        ++quotient;
    return negative ? -quotient : quotient;
}

bool inRange(Wide units) { return units <= Money::kMaxUnits && units >= -Money::kMaxUnits; }

// `value` counts units of 10^-scale (scale 4 or more); the answer counts
// units of 10^-4, rounded once to `decimals` places (0 to 4).
std::optional<Money> moneyFrom(Wide value, int scale, int decimals, HalfRounding halves)
{
    decimals = std::clamp(decimals, 0, Money::kDecimals);
    const Wide atDecimals = roundedQuotient(value, power10(scale - decimals), halves);
    const Wide units = atDecimals * power10(Money::kDecimals - decimals);
    if (!inRange(units))
        return std::nullopt;
    return Money::fromUnits(static_cast<qint64>(units));
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A plain decimal text to units of 10^-4 (beyond the fourth decimal rounded
// half away from zero); `limit` bounds the magnitude.
MoneyParse parseWithin(const QString &typed, qint64 limit)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {std::nullopt, MoneyError::Blank};

    int i = 0;
    bool negative = false;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    Wide whole = 0;
    int wholeDigits = 0;
    bool tooLarge = false;
    for (; i < text.size() && isDigit(text[i]); ++i, ++wholeDigits) {
        if (whole > Wide(limit))  // stop growing; the text is still read to its end
            tooLarge = true;
        else
            whole = whole * 10 + text[i].digitValue();
    }
    Wide fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits) {
            if (fractionDigits < Money::kDecimals)
                fraction = fraction * 10 + text[i].digitValue();
            else if (fractionDigits == Money::kDecimals)
                roundUp = text[i].digitValue() >= 5;
        }
    }
    if (i != text.size() || wholeDigits + fractionDigits == 0)
        return {std::nullopt, MoneyError::NotANumber};
    if (tooLarge)
        return {std::nullopt, MoneyError::TooLarge};

    const int padded = std::min(fractionDigits, Money::kDecimals);
    Wide units = whole * Money::kScale + fraction * power10(Money::kDecimals - padded) + (roundUp ? 1 : 0);
    if (units > Wide(limit))
        return {std::nullopt, MoneyError::TooLarge};
    if (negative)
        units = -units;
    return {Money::fromUnits(static_cast<qint64>(units)), MoneyError::None};
}

} // namespace

std::optional<Money> Money::fromUnits(qint64 units)
{
    if (!inRange(units))
        return std::nullopt;
    return Money(units);
}

std::optional<Money> Money::fromWhole(qint64 whole)
{
    const Wide units = Wide(whole) * kScale;
    if (!inRange(units))
        return std::nullopt;
    return Money(static_cast<qint64>(units));
}

std::optional<Money> Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Most amounts are the double nearest a figure of at most four decimals,
    // which is then what fifteen significant digits write: below 10^11 the
    // figure lies on their grid, and the double lies nearer to it than half
    // a step of that grid. It is found without writing the digits.
    if (std::fabs(value) < 1e11) {
        const double units = std::nearbyint(value * double(kScale));
        if (units / double(kScale) == value)
            return Money(static_cast<qint64>(units));
    }
    // d.dddddddddddddde+XX: fifteen significant digits and an exponent,
    // written without a string of its own (a list reads 100,000 amounts).
    char scientific[32];
    const char *end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific, 14)
                          .ptr;
    const char *ePos = std::find(static_cast<const char *>(scientific), end, 'e');
    int exponent = 0;
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), end, exponent);
    if (exponent > 15)
        return std::nullopt;
    const bool negative = scientific[0] == '-';
    Wide mantissa = 0;
    for (const char *digit = scientific; digit < ePos; ++digit)
        if (*digit >= '0' && *digit <= '9')
            mantissa = mantissa * 10 + (*digit - '0');
    // mantissa x 10^(exponent - 14) counted in units of 10^-4.
    const int shift = exponent - 14 + kDecimals;
    Wide units = 0;
    if (shift >= 0)
        units = mantissa * power10(shift);
    else if (shift > -30)
        units = roundedQuotient(mantissa, power10(-shift), HalfRounding::Even);
    if (!inRange(units))
        return std::nullopt;
    return Money(static_cast<qint64>(negative ? -units : units));
}

MoneyParse Money::parse(const QString &text) { return parseWithin(text, kLargestFigureUnits); }

std::optional<Money> Money::fromText(const QString &text) { return parse(text).value; }

std::optional<Money> Money::fromValue(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return Money();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return fromWhole(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong: {
        const qulonglong whole = value.toULongLong();
        if (whole > qulonglong(kMaxUnits / kScale))
            return std::nullopt;
        return fromWhole(qint64(whole));
    }
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return Money();
    if (const MoneyParse exact = parseWithin(text, kMaxUnits))
        return exact.value;
    // A driver may write a double in exponent form ("1.5e+06").
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? fromDouble(number) : std::nullopt;
}

QVariant Money::toValue() const { return text(kDecimals); }

bool Money::isStorable() const { return m_units <= kLargestFigureUnits && m_units >= -kLargestFigureUnits; }

std::optional<Money> Money::plus(Money other) const
{
    const Wide sum = Wide(m_units) + other.m_units;
    if (!inRange(sum))
        return std::nullopt;
    return Money(static_cast<qint64>(sum));
}

std::optional<Money> Money::minus(Money other) const { return plus(other.negated()); }

std::optional<Money> Money::times(qint64 count) const
{
    const Wide product = Wide(m_units) * count;
    if (!inRange(product))
        return std::nullopt;
    return Money(static_cast<qint64>(product));
}

std::optional<Money> Money::times(Money factor, int decimals, HalfRounding halves) const
{
    return moneyFrom(Wide(m_units) * factor.m_units, 2 * kDecimals, decimals, halves);
}

std::optional<Money> Money::percent(Money percent, int decimals, HalfRounding halves) const
{
    // x 0.01 adds two decimals to the exact product.
    return moneyFrom(Wide(m_units) * percent.m_units, 2 * kDecimals + 2, decimals, halves);
}

std::optional<Money> Money::dividedBy(Money divisor, int decimals, HalfRounding halves) const
{
    if (divisor.m_units == 0)
        return std::nullopt;
    // (a / 10^4) / (b / 10^4) = a / b: the quotient is taken at `decimals`
    // places at once, so it is rounded only once.
    decimals = std::clamp(decimals, 0, kDecimals);
    const Wide quotient = roundedQuotient(Wide(m_units) * power10(decimals), divisor.m_units, halves);
    return moneyFrom(quotient, decimals, decimals, halves);
}

Money Money::rounded(int decimals, HalfRounding halves) const
{
    // An amount that has no more places than asked for has nothing to round:
    // a list writes 100,000 of them, mostly whole.
    if (m_units % static_cast<qint64>(power10(kDecimals - std::clamp(decimals, 0, kDecimals))) == 0)
        return *this;
    // Within the range the result stays within it: the range's ends are whole.
    return moneyFrom(m_units, kDecimals, decimals, halves).value_or(*this);
}

QString Money::text(int decimals, HalfRounding halves) const
{
    QString written;
    appendMoneyText(written, *this, decimals, halves);
    return written;
}

void appendMoneyText(QString &into, const Money &money, int decimals, HalfRounding halves)
{
    decimals = std::clamp(decimals, 0, Money::kDecimals);
    const qint64 units = money.rounded(decimals, halves).units();
    const qint64 magnitude = units < 0 ? -units : units;
    // The digits are written backwards from the last decimal, at least one before the point.
    char digits[32];
    int at = int(sizeof digits);
    qint64 rest = magnitude / static_cast<qint64>(power10(Money::kDecimals - decimals));
    for (int written = 0; written <= decimals || rest > 0; ++written) {
        if (written == decimals && decimals > 0)
            digits[--at] = '.';
        digits[--at] = char('0' + rest % 10);
        rest /= 10;
    }
    if (units < 0)
        digits[--at] = '-';
    into += QLatin1StringView(digits + at, qsizetype(sizeof digits) - at);
}

QString Money::plainText() const
{
    QString written;
    appendPlainMoneyText(written, *this);
    return written;
}

void appendPlainMoneyText(QString &into, const Money &money)
{
    const qsizetype start = into.size();
    appendMoneyText(into, money, Money::kDecimals);
    // Four decimals always write a point, which stops the cut.
    qsizetype end = into.size();
    while (end > start && into[end - 1] == QLatin1Char('0'))
        --end;
    if (end > start && into[end - 1] == QLatin1Char('.'))
        --end;
    into.truncate(end);
}

QString Money::roundedSumSql(const QString &column) { return QStringLiteral("ROUND(SUM(%1), 2)").arg(column); }

QString Money::largestFigureText() { return Money(kLargestFigureUnits).amountText(); }

QString Money::tooLargeMessage(const QString &field)
{
    return QStringLiteral("%1 IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS %2 ....")
        .arg(field.trimmed(), largestFigureText());
}
