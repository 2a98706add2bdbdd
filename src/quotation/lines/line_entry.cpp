/*
 * Turns the texts of the count and rate boxes into the figures a line stores, and stored values
 * back into box, list and question texts. A rate is rounded to its stored form before it is
 * multiplied, so the amount shown while typing and the amount saved start from the same rate. Null
 * values give empty list cells, not zeros.
 */
#include "quotation/lines/line_entry.h"
#include "app/number_text.h"
#include "db/sql_reads.h"
#include <QLocale>
#include <QSqlQuery>

namespace quotation_lines {

std::optional<Money> storedRate(const QString &rateText)
{
    const std::optional<Money> rate = Money::fromText(rateText);
    if (!rate)
        return std::nullopt;
    return rate->amount();
}

std::optional<LineRefusal> readLineFigures(const QString &countText, const QString &rateText,
                                           const LineFigureRefusals &refusals, LineFigures *figures)
{
    const auto count = wholeNumber(countText);
    if (!count)
        return refusals.badCount;
    const MoneyParse rate = Money::parse(rateText);
    if (rate.error == MoneyError::TooLarge)
        return LineRefusal{Money::tooLargeMessage(refusals.rateName), refusals.badRate.focus};
    if (!rate)
        return refusals.badRate;
    // The rate is rounded before the multiplication: 3 at 10.005 stores a rate of 10.01 and a
    // total of 30.03, where the unrounded rate would give 30.015.
    const Money stored = rate.value->amount();
    const std::optional<Money> total = stored.times(*count);
    // Covers both a product that overflows and one the amount column cannot hold; the focus goes
    // to the count box.
    if (!total || !total->isStorable())
        return LineRefusal{Money::tooLargeMessage("TOTAL AMOUNT"), refusals.badCount.focus};
    if (figures)
        *figures = {*count, stored, *total};
    return std::nullopt;
}

std::optional<Money> countTimesRate(const QString &countText, const QString &rateText)
{
    // Read as Money, not as a whole number, so a count of 1.5 still shows an amount here although
    // readLineFigures refuses it. At a rate of 10.01 that is 15.015, shown as 15.02.
    const auto count = Money::fromText(countText);
    const auto rate = storedRate(rateText);
    if (!count || !rate)
        return std::nullopt;
    return count->times(*rate, 2, HalfRounding::AwayFromZero);
}

QString countOnLeave(const QString &text)
{
    return text.trimmed().isEmpty() ? QString("0") : text;
}

QString rateOnLeave(const QString &text)
{
    if (text.trimmed().isEmpty())
        return "0.00";
    const std::optional<Money> value = Money::fromText(text);
    return value ? value->amountText() : text;
}

QString proceedQuestion(const QStringList &lines)
{
    return (lines + QStringList{" ARE YOU SURE WANT TO PROCEED (Y/N) ?"}).join("\r\n");
}

QString shortDateText(const QDate &date)
{
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

QString listCellText(const QVariant &value) { return value.isNull() ? QString() : value.toString().trimmed(); }

QString listAmountText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    const std::optional<Money> amount = Money::fromValue(value);
    return amount ? amount->amountText() : value.toString().trimmed();
}

ReadResult<QStringList> listedNames(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    return sql::readTexts(db, statement, values);
}

} // namespace quotation_lines
