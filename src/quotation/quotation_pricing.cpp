#include "quotation/quotation_pricing.h"

#include <cmath>
#include <limits>

namespace pricing {

QString labelAmountText(double value)
{
    return QLatin1Char(' ') + amountText(value);
}

QString percentText(double value)
{
    QString text = roundedText(value, 2, HalfRounding::Even);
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
    const std::optional<double> total = decimalNumber(in.total);

    // 1. Markup: the percent gives the amount in whole rupees, or the amount
    // gives the percent. A percent of a total of 0 cannot be derived.
    switch (markupKindFrom(in.markupKind)) {
    case MarkupKind::Percent:
        if (const auto percent = decimalNumber(in.commPercent); percent && total)
            out.commAmount = amountText(roundHalfEven(*percent * *total * 0.01));
        break;
    case MarkupKind::Amount:
        if (const auto amount = decimalNumber(in.commAmount); amount && total && *total != 0.0)
            out.commPercent = percentText(roundHalfEven(*amount / *total * 100.0, 2));
        break;
    case MarkupKind::None:
        break;
    }

    // 2. Total after markup.
    if (const auto markup = decimalNumber(out.commAmount); markup && total)
        out.totalAfterMarkup = labelAmountText(*total + *markup);

    // 3. Taxable amount: follows the total after markup unless the user has
    // typed a non-zero amount of his own.
    if (!in.taxableOwn || !isOwnTaxable(in.taxable)) {
        if (const auto afterMarkup = decimalNumber(out.totalAfterMarkup))
            out.taxable = amountText(*afterMarkup);
    }

    // 4. Tax on the taxable amount.
    if (const auto taxPercent = decimalNumber(in.taxPercent)) {
        if (const auto taxable = decimalNumber(out.taxable))
            out.taxAmount = labelAmountText(*taxPercent * *taxable * 0.01);
    }

    // 5. Grand total in whole rupees, from the figures as shown.
    if (const auto afterMarkup = decimalNumber(out.totalAfterMarkup)) {
        if (const auto tax = decimalNumber(out.taxAmount))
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
    if (const auto value = decimalNumber(text))
        return amountText(*value);
    return text;
}

bool isOwnTaxable(const QString &text)
{
    const auto value = decimalNumber(text);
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
