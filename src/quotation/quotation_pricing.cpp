#include "quotation/quotation_pricing.h"

#include <cmath>
#include <limits>

namespace pricing {
namespace {

// A value rounded to `decimals` places, as the digits of value * 10^decimals
// (no sign) and whether it is negative. The value is first written with 15
// significant digits, so a product such as 12345 * 10 * 0.01 whose binary
// form lies a hair off 1234.5 is judged as the exact half it stands for.
struct Rounded {
    bool negative = false;
    QString digits;  // the whole number value * 10^decimals, at least "0"
};

QString incremented(QString digits)
{
    int i = digits.size() - 1;
    while (i >= 0 && digits[i] == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    else
        digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

Rounded roundDecimal(double value, int decimals, bool halfEven)
{
    Rounded result;
    result.negative = value < 0;
    const QString scientific = QString::number(std::fabs(value), 'e', 14);  // d.ddd...e+XX
    const int ePos = scientific.indexOf(QLatin1Char('e'));
    const QString mantissa = scientific.left(ePos).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(ePos + 1).toInt();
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
            const int last = kept.isEmpty() ? 0 : kept.back().digitValue();
            roundUp = !halfEven || last % 2 == 1;
        }
    }
    if (kept.isEmpty())
        kept = QStringLiteral("0");
    if (roundUp)
        kept = incremented(kept);
    while (kept.size() > 1 && kept[0] == QLatin1Char('0'))
        kept.remove(0, 1);
    result.digits = kept;
    if (kept == QLatin1String("0"))
        result.negative = false;
    return result;
}

QString fixedText(const Rounded &rounded, int decimals)
{
    QString digits = rounded.digits;
    if (digits.size() < decimals + 1)
        digits.prepend(QString(decimals + 1 - digits.size(), QLatin1Char('0')));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return rounded.negative ? QLatin1Char('-') + digits : digits;
}

} // namespace

std::optional<double> readNumber(const QString &text)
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

double roundHalfEven(double value, int decimals)
{
    return fixedText(roundDecimal(value, decimals, true), decimals).toDouble();
}

double roundHalfAway(double value, int decimals)
{
    return fixedText(roundDecimal(value, decimals, false), decimals).toDouble();
}

QString amountText(double value)
{
    return fixedText(roundDecimal(value, 2, false), 2);
}

QString labelAmountText(double value)
{
    return QLatin1Char(' ') + amountText(value);
}

QString percentText(double value)
{
    QString text = fixedText(roundDecimal(value, 2, true), 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

MarkupKind markupKindFrom(const QString &text)
{
    const QString kind = text.trimmed();
    if (kind == QLatin1String("%"))
        return MarkupKind::Percent;
    if (kind == QLatin1String("A"))
        return MarkupKind::Amount;
    return MarkupKind::None;
}

PricingResult price(const PricingInput &in)
{
    PricingResult out{in.commPercent, in.commAmount, in.totalAfterMarkup,
                      in.taxable,     in.taxAmount,  in.grandTotal};
    const std::optional<double> total = readNumber(in.total);

    // 1. Markup: the percent gives the amount in whole rupees, or the amount
    // gives the percent. A percent of a total of 0 cannot be derived.
    switch (markupKindFrom(in.markupKind)) {
    case MarkupKind::Percent:
        if (const auto percent = readNumber(in.commPercent); percent && total)
            out.commAmount = amountText(roundHalfEven(*percent * *total * 0.01));
        break;
    case MarkupKind::Amount:
        if (const auto amount = readNumber(in.commAmount); amount && total && *total != 0.0)
            out.commPercent = percentText(roundHalfEven(*amount / *total * 100.0, 2));
        break;
    case MarkupKind::None:
        break;
    }

    // 2. Total after markup.
    if (const auto markup = readNumber(out.commAmount); markup && total)
        out.totalAfterMarkup = labelAmountText(*total + *markup);

    // 3. Taxable amount: follows the total after markup unless the user has
    // typed a non-zero amount of his own.
    if (!in.taxableOwn || !isOwnTaxable(in.taxable)) {
        if (const auto afterMarkup = readNumber(out.totalAfterMarkup))
            out.taxable = amountText(*afterMarkup);
    }

    // 4. Tax on the taxable amount.
    if (const auto taxPercent = readNumber(in.taxPercent)) {
        if (const auto taxable = readNumber(out.taxable))
            out.taxAmount = labelAmountText(*taxPercent * *taxable * 0.01);
    }

    // 5. Grand total in whole rupees, from the figures as shown.
    if (const auto afterMarkup = readNumber(out.totalAfterMarkup)) {
        if (const auto tax = readNumber(out.taxAmount))
            out.grandTotal = labelAmountText(roundHalfEven(*afterMarkup + *tax));
    }
    return out;
}

QString validatedPercentText(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

QString validatedAmountText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("0.00");
    if (const auto value = readNumber(text))
        return amountText(*value);
    return text;
}

bool isOwnTaxable(const QString &text)
{
    const auto value = readNumber(text);
    if (!value)
        return false;
    const double whole = roundHalfEven(*value);
    if (whole > std::numeric_limits<qint32>::max() || whole < std::numeric_limits<qint32>::min())
        return false;
    return whole != 0.0;
}

bool storedTaxableIsOwn(double storedTaxable, double storedTotalAfterMarkup)
{
    return isOwnTaxable(amountText(storedTaxable))
           && amountText(storedTaxable) != amountText(storedTotalAfterMarkup);
}

} // namespace pricing
