#include "queries/list_columns.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "app/number_text.h"
#include "app/vb_colour.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString blanksTrimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString numberText(const QVariant &value)
{
    bool whole = false;
    const qlonglong number = value.toLongLong(&whole);
    if (whole && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::QString)
        return QString::number(number);
    if (const std::optional<Money> money = Money::fromValue(value))
        return money->plainText();
    return blanksTrimmed(value.toString());
}

} // namespace

QString cellText(const DateText &dates, CellFormat format, const QVariant &value, const QVariant &second)
{
    if (format == CellFormat::Stamp) {
        const QString by = value.isNull() ? QString("") : blanksTrimmed(value.toString());
        const QString on = second.isNull() ? QString("") : blanksTrimmed(dates.dateTime(second));
        return by + " - " + on;
    }
    if (value.isNull())
        return QString();
    switch (format) {
    case CellFormat::Text:
        return blanksTrimmed(value.toString());
    case CellFormat::Number:
        return numberText(value);
    case CellFormat::Date:
        return blanksTrimmed(dates.dateTime(value));
    case CellFormat::Amount: {
        const std::optional<Money> money = Money::fromValue(value);
        return money ? money->amountText() : QString();
    }
    case CellFormat::Serial:
    case CellFormat::Stamp:
        break;
    }
    return QString();
}

ListRows readListRows(QSqlDatabase db, const QString &statement, const QVariantList &values,
                      const QList<ListColumn> &columns, const RowColour &colour, const RowSeen &each)
{
    ListRows read;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    read.outcome = sql::run(query, statement, values);
    if (!read.outcome)
        return read;
    // Where each column's values stand in the result, found once.
    const QSqlRecord record = query.record();
    QList<int> at, at2;
    for (const ListColumn &column : columns) {
        at << (column.field.isEmpty() ? -1 : record.indexOf(column.field));
        at2 << (column.field2.isEmpty() ? -1 : record.indexOf(column.field2));
    }
    const DateText dates;
    int serial = 0;
    while (query.next()) {
        ListedRow row;
        row.cells.reserve(columns.size());
        ++serial;
        for (int c = 0; c < columns.size(); ++c) {
            const ListColumn &column = columns[c];
            if (column.format == CellFormat::Serial)
                row.cells << QString::number(serial);
            else if (at[c] < 0)
                row.cells << QString();
            else
                row.cells << cellText(dates, column.format, query.value(at[c]),
                                      at2[c] < 0 ? QVariant() : query.value(at2[c]));
        }
        if (colour)
            row.back = colour(query);
        if (each)
            each(query, row);
        read.rows.append(std::move(row));
    }
    if (read.outcome = sql::fetchEnd(query); !read.outcome) {
        read.rows.clear();
    }
    return read;
}

QColor approvedCancelledColour(const QString &status, bool pendingToo)
{
    const QString s = blanksTrimmed(status);
    if (s == "APPRV")
        return vbColour(kApprovedColour);
    if (s == "CNCL")
        return vbColour(kCancelledColour);
    if (pendingToo && s == "PND")
        return vbColour(kPendingColour);
    return {};
}

QColor docStatusColour(const QSqlQuery &query)
{
    return approvedCancelledColour(query.value("DOC_STATUS").toString());
}

ListRows readGrandTotals(QSqlDatabase db, const QString &keys, const QString &from, const QString &where,
                         const QVariantList &values, const QString &order, const QList<ListColumn> &columns)
{
    const QString statement = "SELECT " + keys + ", COALESCE(" + Money::roundedSumSql("a.GRAND_TOTAL") +
                              ", 0) AS GRAND_TOTAL FROM " + from + " WHERE " + where + " GROUP BY " + keys +
                              " ORDER BY " + order;
    return readListRows(db, statement, values, columns, docStatusColour);
}

QColor cfaColour(const QString &status, const QString &cfa)
{
    const QString s = blanksTrimmed(status);
    if (s == "CNCL")
        return vbColour(kCancelledColour);
    if (s != "APPRV")
        return {};
    const QString flag = blanksTrimmed(cfa);
    if (flag == "N")
        return vbColour(kPendingColour);
    if (flag == "Y")
        return vbColour(kApprovedColour);
    return {};
}

QString listConditions(const ListFilter &filter, const QString &alias, const QString &docCode, QVariantList &values)
{
    const ListingRange range = listingRange(filter.from, filter.to);
    values << docCode << blanksTrimmed(filter.status) << range.from << range.to;
    const QString a = alias + ".";
    return a + "DOC_CODE = ? AND " + a + "DOC_STATUS = ? AND " + a + filter.dateColumn + " BETWEEN ? AND ?";
}

std::optional<qint64> typedWholeNumber(const QString &typed)
{
    return wholeNumber(blanksTrimmed(typed));
}
