/*
 * Converts database values into the text that printed documents show.
 */
#include "reports/printed_text.h"
#include "app/query_cells.h"
#include "db/dialect.h"
#include <QLocale>
#include <QSqlQuery>

namespace printed_text {

QString value(const QSqlQuery &row, const char *column)
{
    return cellText(row, column);
}

QString date(const QVariant &value)
{
    const QDate date = dialect::dateFrom(value);
    // The default QLocale decides the order of day and month, so output differs between
    // workstations.
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString statusMessage(const QString &status)
{
    if (status == "CNCL")
        return "CANCELLED VOUCHER";
    if (status == "NC")
        return "PENDING VOUCHER";
    // Other statuses, an empty one included, give no stamp.
    return QString();
}

} // namespace printed_text
