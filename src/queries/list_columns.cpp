#include "queries/list_columns.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "app/number_text.h"
#include "app/vb_colour.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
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

QVariant ListedValues::value(const QString &name) const
{
    const int column = columnOf(name);
    return column < 0 ? QVariant() : m_rows.value(column);
}

int ListedValues::columnOf(const QString &name) const
{
    auto found = m_columns.constFind(name);
    if (found == m_columns.constEnd())
        found = m_columns.insert(name, m_rows.columnOf(name));
    return *found;
}

namespace {

// Writes the listed cells of the row a cursor stands on, each column's value
// found once by its name.
class CellWriter {
public:
    CellWriter(const RowCursor &rows, const QList<ListColumn> &columns) : m_rows(rows), m_columns(columns)
    {
        for (const ListColumn &column : columns) {
            m_at << (column.field.isEmpty() ? -1 : rows.columnOf(column.field));
            m_at2 << (column.field2.isEmpty() ? -1 : rows.columnOf(column.field2));
        }
    }

    // The text of cell `c` of the row numbered `serial`, null where
    // cellText() gives a null text.
    QString cell(int c, int serial) const
    {
        const ListColumn &column = m_columns[c];
        const int at = m_at[c];
        switch (column.format) {
        case CellFormat::Serial:
            return QString::number(serial);
        case CellFormat::Stamp: {
            const QString by = at < 0 || m_rows.isNull(at) ? QString("") : blanksTrimmed(m_rows.text(at));
            const int at2 = m_at2[c];
            const QString on = at2 < 0 || m_rows.isNull(at2) ? QString("") : blanksTrimmed(m_rows.dateTime(at2, m_dates));
            return by + " - " + on;
        }
        default:
            break;
        }
        if (at < 0 || m_rows.isNull(at))
            return QString();
        switch (column.format) {
        case CellFormat::Text:
            return blanksTrimmed(m_rows.text(at));
        case CellFormat::Number:
            return numberText(m_rows.value(at));
        case CellFormat::Date:
            return blanksTrimmed(m_rows.dateTime(at, m_dates));
        case CellFormat::Amount: {
            const std::optional<Money> money = Money::fromValue(m_rows.value(at));
            return money ? money->amountText() : QString();
        }
        default:
            return QString();
        }
    }

    int count() const { return int(m_columns.size()); }
    const ListColumn &column(int c) const { return m_columns[c]; }

private:
    const RowCursor &m_rows;
    const QList<ListColumn> &m_columns;
    QList<int> m_at, m_at2;
    const DateText m_dates;
};

} // namespace

Outcome readListRowsInto(QSqlDatabase db, const QString &statement, const QVariantList &values,
                         const QList<ListColumn> &columns, const ListReadHooks &hooks, const ListRowSink &sink)
{
    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, values); !ran)
        return ran;
    const CellWriter writer(rows, columns);
    const ListedValues seen(rows);
    ListedTextRow row;
    int serial = 0;
    while (rows.next()) {
        if (hooks.each)
            hooks.each(seen);
        if (hooks.shown && !hooks.shown(seen))
            continue;
        ++serial;
        row.cells.clear();
        for (int c = 0; c < writer.count(); ++c) {
            const QString text = writer.cell(c, serial);
            // The first row keeps the layout's text where it has no value.
            row.cells.append(serial == 1 && text.isNull() ? QStringView(writer.column(c).empty) : QStringView(text));
        }
        row.back = hooks.colour ? hooks.colour(seen) : QColor();
        sink(row);
    }
    return rows.end();
}

QStringList listedCells(const ListedValues &row, const QList<ListColumn> &columns, int serial)
{
    const CellWriter writer(row.cursor(), columns);
    QStringList cells;
    cells.reserve(writer.count());
    for (int c = 0; c < writer.count(); ++c)
        cells << writer.cell(c, serial);
    return cells;
}

ListRows readListRows(QSqlDatabase db, const QString &statement, const QVariantList &values,
                      const QList<ListColumn> &columns, const RowColour &colour, const RowSeen &each)
{
    ListRows read;
    RowCursor rows(db);
    read.outcome = rows.run(statement, values);
    if (!read.outcome)
        return read;
    const CellWriter writer(rows, columns);
    const ListedValues seen(rows);
    int serial = 0;
    while (rows.next()) {
        ListedRow row;
        row.cells.reserve(columns.size());
        ++serial;
        for (int c = 0; c < writer.count(); ++c)
            row.cells << writer.cell(c, serial);
        if (colour)
            row.back = colour(seen);
        if (each)
            each(seen);
        read.rows.append(std::move(row));
    }
    read.outcome = rows.end();
    if (!read.outcome)
        read.rows.clear();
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

QColor docStatusColour(const ListedValues &row) { return approvedCancelledColour(row.text("DOC_STATUS")); }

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
