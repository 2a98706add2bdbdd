#include "app/list_rows.h"
#include "app/money.h"
#include "app/money_text.h"
#include "app/vb_colour.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include <algorithm>

namespace {

QString numberText(const QVariant &value, const ListColumn &column)
{
    bool whole = false;
    const qlonglong number = value.toLongLong(&whole);
    if (whole && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::QString)
        return QString::number(number);
    if (column.format == CellFormat::Figure && value.toString().trimmed().isEmpty())
        return {};
    if (const std::optional<Money> money = Money::fromValue(value))
        return money->plainText();
    return column.trim == CellTrim::WhiteSpace ? value.toString().trimmed() : trimBlanks(value.toString());
}

// A figure the reader holds as a number of its own kind, as Money reads it:
// a server's decimal text counted as it stands, or SQLite's double.
std::optional<Money> heldFigure(const RowCursor &rows, int column)
{
    if (const std::optional<qint64> units = rows.decimalUnits(column, Money::kDecimals))
        return Money::fromUnits(*units);
    if (const std::optional<double> real = rows.realNumber(column))
        return Money::fromDouble(*real);
    return std::nullopt;
}

} // namespace

QVariant ListedValues::value(const QString &name) const
{
    const int column = columnOf(name);
    return column < 0 ? QVariant() : m_rows.value(column);
}

int ListedValues::columnOf(const QString &name) const
{
    // A read asks for a few names on every row, mostly by the same literal:
    // its text is found by its address before it is compared.
    for (const auto &[known, column] : m_columns)
        if (known.constData() == name.constData() && known.size() == name.size())
            return column;
    for (const auto &[known, column] : m_columns)
        if (known == name)
            return column;
    const int column = m_rows.columnOf(name);
    m_columns.emplace_back(name, column);
    return column;
}

ListedCells::ListedCells(const RowCursor &rows, const QList<ListColumn> &columns) : m_rows(rows), m_columns(columns)
{
    int last = -1;
    for (const ListColumn &column : columns) {
        m_at << (column.field.isEmpty() ? -1 : rows.columnOf(column.field));
        m_at2 << (column.field2.isEmpty() ? -1 : rows.columnOf(column.field2));
        last = std::max({last, m_at.last(), m_at2.last()});
    }
    m_writtenDates.resize(size_t(last + 1) * 2);
}

QStringList ListedCells::cells(int serial) const
{
    QStringList cells;
    cells.reserve(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c) {
        // Written where the room is kept, then copied at its length; an
        // empty cell stays null, as a cell with nothing written was.
        m_cell.resize(0);
        append(c, serial, m_cell);
        cells << (m_cell.isEmpty() ? QString() : QString(m_cell.constData(), m_cell.size()));
    }
    return cells;
}

void ListedCells::write(int serial, TextRow &into) const
{
    into.clear();
    writeAfter(serial, into);
}

void ListedCells::writeAfter(int serial, TextRow &into) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        into.appendWith([&](QString &cell) {
            // The first row keeps the layout's text where it has no value.
            if (!append(c, serial, cell) && serial == 1)
                cell += m_columns[c].empty;
        });
}

// Writes cell `c` onto the end of `into`; false, with nothing written, where
// the cell has no value (a null, or an amount that is no figure).
bool ListedCells::append(int c, int serial, QString &into) const
{
    const ListColumn &column = m_columns[c];
    const int at = m_at[c];
    switch (column.format) {
    case CellFormat::Serial:
        appendDecimal(into, serial);
        return true;
    case CellFormat::Stamp:
        appendText(at, column.trim, into);
        into += QLatin1StringView(" - ");
        appendDateTime(m_at2[c], into);
        return true;
    case CellFormat::OnBy:
        appendDateTime(at, into);
        into += QLatin1StringView(" - ");
        appendText(m_at2[c], column.trim, into);
        return true;
    case CellFormat::Paired:
        appendText(at, column.trim, into);
        into += QLatin1StringView(" - ");
        appendText(m_at2[c], column.trim, into);
        return true;
    case CellFormat::Joined: {
        const qsizetype start = into.size();
        if (at >= 0)
            m_rows.appendText(at, into);
        into += QLatin1StringView(", ");
        if (m_at2[c] >= 0)
            m_rows.appendText(m_at2[c], into);
        trimBlanksFrom(into, start);
        return true;
    }
    default:
        break;
    }
    if (at < 0 || m_rows.isNull(at))
        return false;
    switch (column.format) {
    case CellFormat::Text:
        appendText(at, column.trim, into);
        return true;
    case CellFormat::Number:
    case CellFormat::Figure:
        appendNumber(at, column, into);
        return true;
    case CellFormat::Date:
        appendDateTime(at, into);
        return true;
    case CellFormat::Day:
        appendDate(at, false, into);
        return true;
    case CellFormat::Amount:
    case CellFormat::AmountOrText: {
        const std::optional<Money> money = listedAmount(m_rows, at);
        if (money)
            appendMoneyText(into, *money, 2);
        else if (column.format == CellFormat::AmountOrText)
            appendText(at, column.trim, into);
        return money.has_value() || column.format == CellFormat::AmountOrText;
    }
    default:
        return false;
    }
}

// A text with its ends cut; nothing for a null.
void ListedCells::appendText(int at, CellTrim trim, QString &into) const
{
    if (at < 0 || m_rows.isNull(at))
        return;
    if (trim == CellTrim::WhiteSpace)
        m_rows.appendTrimmed(at, into);
    else
        m_rows.appendBlanksTrimmed(at, into);
}

void ListedCells::appendDateTime(int at, QString &into) const
{
    if (at >= 0 && !m_rows.isNull(at))
        appendDate(at, true, into);
}

// The stored date of a cell that has one, with its blanks cut. The rows of a
// list mostly repeat the date of the row before: a date the reader holds as
// text is written again from the text it was last written as.
void ListedCells::appendDate(int at, bool withTime, QString &into) const
{
    const std::optional<QByteArrayView> stored = m_rows.utf8(at);
    WrittenDate &last = m_writtenDates[size_t(at) * 2 + (withTime ? 1 : 0)];
    if (stored && last.known && QByteArrayView(last.stored) == *stored) {
        into += last.written;
        return;
    }
    const qsizetype start = into.size();
    if (withTime)
        m_rows.appendDateTime(at, m_dates, into);
    else
        m_rows.appendDate(at, m_dates, into);
    trimBlanksFrom(into, start);
    if (!stored)
        return;
    // Written over in place, keeping the room.
    last.known = true;
    last.stored.resize(stored->size());
    std::copy(stored->begin(), stored->end(), last.stored.begin());
    last.written.resize(0);
    last.written += QStringView(into).sliced(start);
}

// A whole number as its digits, and a figure the reader holds as one
// without its trailing zeros, each without a value or a string of its own.
void ListedCells::appendNumber(int at, const ListColumn &column, QString &into) const
{
    if (const std::optional<qint64> whole = m_rows.wholeNumber(at)) {
        appendDecimal(into, *whole);
        return;
    }
    if (const std::optional<Money> figure = heldFigure(m_rows, at)) {
        appendPlainMoneyText(into, *figure);
        return;
    }
    const QVariant value = m_rows.value(at);
    const int type = value.typeId();
    if (type == QMetaType::LongLong || type == QMetaType::Int)
        appendDecimal(into, value.toLongLong());
    else
        into += numberText(value, column);
}

Outcome readListRowsInto(QSqlDatabase db, const QString &statement, const QVariantList &values,
                         const QList<ListColumn> &columns, const ListReadHooks &hooks, const ListRowSink &sink)
{
    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, values); !ran)
        return ran;
    const ListedCells cells(rows, columns);
    const ListedValues seen(rows);
    ListedTextRow row;
    int serial = 0;
    while (rows.next()) {
        if (hooks.each)
            hooks.each(seen);
        if (hooks.shown && !hooks.shown(seen))
            continue;
        cells.write(++serial, row.cells);
        row.back = hooks.colour ? hooks.colour(seen) : QColor();
        sink(row);
    }
    return rows.end();
}

ListRows readListRows(QSqlDatabase db, const QString &statement, const QVariantList &values,
                      const QList<ListColumn> &columns, const RowColour &colour, const RowSeen &each)
{
    ListRows read;
    RowCursor rows(db);
    read.outcome = rows.run(statement, values);
    if (!read.outcome)
        return read;
    const ListedCells cells(rows, columns);
    const ListedValues seen(rows);
    int serial = 0;
    while (rows.next()) {
        ListedRow row{cells.cells(++serial), {}};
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

QList<ListedRow> listedRowsOf(const QList<ListedTextRow> &rows)
{
    QList<ListedRow> listed;
    listed.reserve(rows.size());
    for (const ListedTextRow &row : rows) {
        QStringList cells;
        cells.reserve(row.cells.cellCount());
        for (int c = 0; c < row.cells.cellCount(); ++c) {
            const QStringView cell = row.cells.view(c);
            cells << (cell.isEmpty() ? QString() : cell.toString());
        }
        listed << ListedRow{cells, row.back};
    }
    return listed;
}

std::optional<Money> listedAmount(const RowCursor &rows, int column)
{
    // A server's decimal text is counted as it stands, without a double.
    if (const std::optional<qint64> units = rows.decimalUnits(column, Money::kDecimals))
        return Money::fromUnits(*units);
    if (const std::optional<qint64> whole = rows.wholeNumber(column))
        return Money::fromWhole(*whole);
    // SQLite keeps an amount with paise as a double.
    if (const std::optional<double> real = rows.realNumber(column))
        return Money::fromDouble(*real);
    return Money::fromValue(rows.value(column));
}

QColor approvedCancelledColour(const QString &status, bool pendingToo)
{
    return approvedCancelledColour(QStringView(status), pendingToo);
}

QColor approvedCancelledColour(QStringView status, bool pendingToo)
{
    const QStringView s = blanksTrimmed(status);
    if (s == u"APPRV")
        return vbColour(kApprovedColour);
    if (s == u"CNCL")
        return vbColour(kCancelledColour);
    if (pendingToo && s == u"PND")
        return vbColour(kPendingColour);
    return {};
}

QColor docStatusColour(const ListedValues &row) { return approvedCancelledColour(row.text(QStringLiteral("DOC_STATUS"))); }

