/*
 * Prices a stay from the text of its boxes and formats the results for boxes and labels.
 * Calc_GrandTotal works on the caller's StayFigures in place, so the figures passed in must be the
 * ones now shown: whatever cannot be worked out keeps its old value there.
 */
#include "postings/hotel_advice/stay_pricing.h"

std::optional<Money> stayPartTotal(const QString &count, const QString &rate, qint64 nights)
{
    const std::optional<Money> units = Money::fromText(count);
    const std::optional<Money> perNight = Money::fromText(rate);
    if (!units || !perNight)
        return std::nullopt;
    // The rate over the nights is exact; multiplying by the count then rounds once.
    const std::optional<Money> overStay = perNight->times(nights);
    if (!overStay)
        return std::nullopt;
    // Count 1.5 at 33.33 for 1 night gives 49.995, which becomes 50.00; a negative half goes to
    // -50.00.
    return overStay->times(*units, 2, HalfRounding::AwayFromZero);
}

void Calc_GrandTotal(const StayInput &input, StayFigures &figures)
{
    if (input.checkIn.isValid() && input.checkOut.isValid())
        figures.tourDays = input.checkIn.daysTo(input.checkOut);
    figures.nights.fill(figures.tourDays);
    for (int part = 0; part < kStayParts; ++part)
        if (const std::optional<Money> total =
                stayPartTotal(input.counts[part], input.rates[part], figures.nights[part]))
            figures.totals[part] = *total;
    std::optional<Money> sum = Money();
    // Once an addition leaves the range, sum stays empty for the remaining parts and the old grand
    // total stands. A part skipped above still adds its earlier total.
    for (const Money &total : figures.totals)
        sum = sum ? sum->plus(total) : std::nullopt;
    if (sum)
        figures.grandTotal = *sum;
}

std::optional<QString> rateOnLeave(const QString &boxText)
{
    const QString text = boxText.trimmed().isEmpty() ? QStringLiteral("0") : boxText;
    const std::optional<Money> rate = Money::fromText(text);
    if (!rate)
        return std::nullopt;
    return rate->amountText();
}

std::optional<QString> countOnLeave(const QString &boxText)
{
    if (boxText.trimmed().isEmpty())
        return QStringLiteral("0");
    return std::nullopt;
}

QString nightsLabel(qint64 nights) { return " " + QString::number(nights); }

QString amountLabel(const Money &amount) { return " " + amount.amountText(); }
