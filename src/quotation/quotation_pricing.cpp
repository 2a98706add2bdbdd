#include "quotation/quotation_pricing.h"

#include <limits>

namespace pricing {

namespace {

// A field's figure; nothing when it is blank, no number or too large.
std::optional<Money> figure(const QString &text) { return Money::fromText(text); }

} // namespace

QString labelAmountText(const Money &value)
{
    return QLatin1Char(' ') + value.amountText();
}

QString percentText(const Money &value)
{
    return value.rounded(2, HalfRounding::Even).plainText();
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
    const std::optional<Money> total = figure(in.total);

    // 1. Markup: the percent gives the amount in whole rupees, or the amount
    // gives the percent. A percent of a total of 0 cannot be derived.
    switch (markupKindFrom(in.markupKind)) {
    case MarkupKind::Percent:
        if (const auto percent = figure(in.commPercent); percent && total)
            if (const auto amount = total->percent(*percent, 0, HalfRounding::Even))
                out.commAmount = amount->amountText();
        break;
    case MarkupKind::Amount:
        if (const auto amount = figure(in.commAmount); amount && total)
            if (const auto hundredfold = amount->times(100))
                if (const auto percent = hundredfold->dividedBy(*total, 2, HalfRounding::Even))
                    out.commPercent = percentText(*percent);
        break;
    case MarkupKind::None:
        break;
    }

    // 2. Total after markup.
    if (const auto markup = figure(out.commAmount); markup && total)
        if (const auto afterMarkup = total->plus(*markup))
            out.totalAfterMarkup = labelAmountText(*afterMarkup);

    // 3. Taxable amount: follows the total after markup unless the user has
    // typed a non-zero amount of his own.
    if (!in.taxableOwn || !isOwnTaxable(in.taxable)) {
        if (const auto afterMarkup = figure(out.totalAfterMarkup))
            out.taxable = afterMarkup->amountText();
    }

    // 4. Tax on the taxable amount, shown to two decimals.
    if (const auto taxPercent = figure(in.taxPercent))
        if (const auto taxable = figure(out.taxable))
            if (const auto tax = taxable->percent(*taxPercent, 2, HalfRounding::AwayFromZero))
                out.taxAmount = labelAmountText(*tax);

    // 5. Grand total in whole rupees, from the figures as shown.
    if (const auto afterMarkup = figure(out.totalAfterMarkup))
        if (const auto tax = figure(out.taxAmount))
            if (const auto grand = afterMarkup->plus(*tax))
                out.grandTotal = labelAmountText(grand->wholeRupees());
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
    if (const auto value = figure(text))
        return value->amountText();
    return text;
}

bool isOwnTaxable(const QString &text)
{
    const auto value = figure(text);
    if (!value)
        return false;
    const qint64 whole = value->wholeRupees().units() / Money::kScale;
    if (whole > std::numeric_limits<qint32>::max() || whole < std::numeric_limits<qint32>::min())
        return false;
    return whole != 0;
}

bool storedTaxableIsOwn(double storedTaxable, double storedTotalAfterMarkup)
{
    return isOwnTaxable(amountText(storedTaxable))
           && amountText(storedTaxable) != amountText(storedTotalAfterMarkup);
}

} // namespace pricing
