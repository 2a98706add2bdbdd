/*
 * Reads typed text as numbers, and rounds doubles on their decimal digits instead of in binary.
 * roundedText has roundedDigits round the value's digits as a string, then puts back the sign and
 * the point. The helpers that return a double parse that text again.
 */
#include "app/number_text.h"

#include <cmath>

namespace {

// "1" added to a string of decimal digits.
QString incremented(QString digits)
{
    int i = digits.size() - 1;
    while (i >= 0 && digits[i] == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
    }
    // The digits were all nines: 999 has become 000 and needs a leading 1.
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    else
        digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

// The digits of |value| * 10^decimals rounded to a whole number (at least "0").
QString roundedDigits(double value, int decimals, HalfRounding halves)
{
    const QString scientific = QString::number(std::fabs(value), 'e', 14);  // d.ddd...e+XX
    const int ePos = scientific.indexOf(QLatin1Char('e'));
    const QString mantissa = scientific.left(ePos).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(ePos + 1).toInt();
    // 1234.5 has exponent 3, so at no decimals 4 digits stay and the rest starts with the 5. Below
    // zero, the value is under a tenth of the last place and rounds to 0.
    const int keep = exponent + 1 + decimals;  // digits of the mantissa that stay

    QString kept;
    bool roundUp = false;
    if (keep >= mantissa.size()) {
        kept = mantissa + QString(keep - mantissa.size(), QLatin1Char('0'));
    } else if (keep >= 0) {
        kept = mantissa.left(keep);
        const QString rest = mantissa.mid(keep);
        const QChar first = rest[0];
        const bool restZero = rest.mid(1).count(QLatin1Char('0')) == rest.size() - 1;
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && !restZero))
            roundUp = true;
        else if (first == QLatin1Char('5')) {
            // With nothing kept, as for 0.5 at no decimals, the lower neighbour is 0, which is
            // even: Even gives 0, AwayFromZero gives 1.
            const int last = kept.isEmpty() ? 0 : kept.back().digitValue();
            roundUp = halves == HalfRounding::AwayFromZero || last % 2 == 1;
        }
    }
    if (kept.isEmpty())
        kept = QStringLiteral("0");
    if (roundUp)
        kept = incremented(kept);
    // Zero at two decimals arrives as 000; roundedText's sign test needs the single 0.
    while (kept.size() > 1 && kept[0] == QLatin1Char('0'))
        kept.remove(0, 1);
    return kept;
}

} // namespace

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<double> decimalNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString roundedText(double value, int decimals, HalfRounding halves)
{
    QString digits = roundedDigits(value, decimals, halves);
    // The sign is judged after rounding, so -0.001 at two decimals loses its minus.
    const bool negative = value < 0 && digits != QLatin1String("0");
    // 0.05 at two decimals arrives as 5 and becomes 005, which leaves a digit before the point.
    if (digits.size() < decimals + 1)
        digits.prepend(QString(decimals + 1 - digits.size(), QLatin1Char('0')));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

double roundHalfEven(double value, int decimals)
{
    return roundedText(value, decimals, HalfRounding::Even).toDouble();
}

double roundHalfAway(double value, int decimals)
{
    return roundedText(value, decimals, HalfRounding::AwayFromZero).toDouble();
}

QString amountText(double value)
{
    return roundedText(value, 2, HalfRounding::AwayFromZero);
}
