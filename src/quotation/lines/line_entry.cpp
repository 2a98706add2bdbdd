#include "quotation/lines/line_entry.h"
#include "app/number_text.h"
#include "db/sql.h"
#include <QLocale>
#include <QSqlQuery>

namespace quotation_lines {

std::optional<LineRefusal> readLineFigures(const QString &countText, const QString &rateText,
                                           const LineRefusal &badCount, const LineRefusal &badRate,
                                           LineFigures *figures)
{
    const auto count = wholeNumber(countText);
    if (!count)
        return badCount;
    const auto rate = decimalNumber(rateText);
    if (!rate)
        return badRate;
    if (figures) {
        figures->count = *count;
        figures->rate = roundHalfAway(*rate);
        figures->total = roundHalfAway(double(*count) * figures->rate);
    }
    return std::nullopt;
}

std::optional<double> countTimesRate(const QString &countText, const QString &rateText)
{
    const auto count = decimalNumber(countText);
    const auto rate = decimalNumber(rateText);
    if (!count || !rate)
        return std::nullopt;
    return *count * *rate;
}

QString countOnLeave(const QString &text)
{
    return text.trimmed().isEmpty() ? QString("0") : text;
}

QString rateOnLeave(const QString &text)
{
    if (text.trimmed().isEmpty())
        return "0.00";
    const std::optional<double> value = decimalNumber(text);
    return value ? amountText(*value) : text;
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

QString listAmountText(const QVariant &value) { return value.isNull() ? QString() : amountText(value.toDouble()); }

QStringList listedNames(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QStringList names;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, statement, values))
        return names;
    while (query.next())
        names << query.value(0).toString().trimmed();
    return names;
}

} // namespace quotation_lines
