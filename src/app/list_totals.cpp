/*
 * Sums a list's totals grids while the list's own rows are read, then orders the groups as the
 * engine orders text. A master's names are read first and given places; each row's code then leads
 * to a group number, under which its amount is summed. Names, cells and sums sit in shared buffers
 * reached by offset or index. At the end the group numbers are sorted and the grid's rows written
 * in that order.
 */
#include "app/list_totals.h"
#include "app/money_text.h"
#include "db/row_cursor.h"
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

Outcome NameOrder::read(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
{
    // The keys of m_places are views into m_texts, so a second read must drop both together.
    m_texts.clear();
    m_read.clear();
    m_places.clear();
    m_nullPlace = 0;
    RowCursor rows(db);
    if (const Outcome ran =
            rows.run("SELECT DISTINCT " + nameColumn + " FROM " + table + " ORDER BY " + nameColumn);
        !ran)
        return ran;
    qint64 place = 0;
    while (rows.next()) {
        ++place;
        // A null uses up a place wherever the engine sorts it: rows of null, A, B give the null 1,
        // A 2 and B 3.
        if (rows.isNull(0)) {
            m_nullPlace = place;
            continue;
        }
        // An offset, not a pointer, since a later append may move the buffer.
        const size_t start = m_texts.size();
        if (const std::optional<QByteArrayView> utf8 = rows.utf8(0)) {
            m_texts.append(utf8->data(), size_t(utf8->size()));
        } else {
            const QByteArray text = rows.text(0).toUtf8();
            m_texts.append(text.constData(), size_t(text.size()));
        }
        m_read.push_back({start, m_texts.size() - start, place});
    }
    return rows.end();
}

qint64 NameOrder::placeOfUtf8(QByteArrayView name) const
{
    // Built at the first lookup and kept until the next read. This const method writes it, so two
    // threads must not look up at once.
    if (m_places.isEmpty() && !m_read.empty()) {
        m_places.reserve(qsizetype(m_read.size()));
        for (const Placed &read : m_read) {
            // A name met again keeps its first place (places count from 1).
            qint64 &first = m_places[textOf(read)];
            if (first == 0)
                first = read.place;
        }
    }
    return m_places.value(name, 0);
}

qint64 NameOrder::placeOf(const QVariant &name) const
{
    return name.isNull() ? m_nullPlace : placeOfUtf8(name.toString().toUtf8());
}

qint64 NameOrder::placeOf(const RowCursor &rows, int column) const
{
    if (rows.isNull(column))
        return m_nullPlace;
    if (const std::optional<QByteArrayView> utf8 = rows.utf8(column))
        return placeOfUtf8(*utf8);
    return placeOfUtf8(rows.text(column).toUtf8());
}

// The hash holds the names asked for, as the caller's views, which must stay valid until the
// return. With A, B and C read as 1, 2 and 3, asking for C, a null and X gives 3, the null's place
// and 0.
std::vector<qint64> NameOrder::placesOf(const std::vector<std::optional<QByteArrayView>> &names) const
{
    QHash<QByteArrayView, qint64> wanted;
    wanted.reserve(qsizetype(names.size()));
    for (const std::optional<QByteArrayView> &name : names)
        if (name)
            wanted.insert(*name, 0);
    for (const Placed &read : m_read) {
        const auto found = wanted.find(textOf(read));
        if (found != wanted.end() && *found == 0)
            *found = read.place;
    }
    std::vector<qint64> places;
    places.reserve(names.size());
    for (const std::optional<QByteArrayView> &name : names)
        places.push_back(name ? wanted.value(*name) : m_nullPlace);
    return places;
}

// The next call overwrites the key returned, so one to be kept must be copied. A whole number 7, a
// null and the text numbered 3 have kinds 1, 0 and 2: parts[0] is 1 + (2 << 4) = 33, then come 7,
// 0 and 3. The kinds keep a null apart from a whole 0.
const CellsKey::Key &CellsKey::of(const RowCursor &rows, std::initializer_list<int> columns)
{
    Q_ASSERT(columns.size() <= kMostCells);
    m_key.parts.fill(0);
    int cell = 0;
    for (const int column : columns) {
        Kind kind = Null;
        qint64 number = 0;
        if (const std::optional<qint64> whole = rows.wholeNumber(column)) {
            kind = Whole;
            number = *whole;
        } else if (!rows.isNull(column)) {
            kind = Text;
            // The last text is kept by the cell's position in the list, so the shortcut pays when
            // calls name their columns in the same order.
            number = textNumber(rows, column, m_lastTexts[size_t(cell)]);
        }
        m_key.parts[0] |= kind << (2 * cell);
        m_key.parts[size_t(cell) + 1] = number;
        ++cell;
    }
    return m_key;
}

qint64 CellsKey::textNumber(const RowCursor &rows, int column, LastText &last)
{
    if (const std::optional<QByteArrayView> utf8 = rows.utf8(column))
        return utf8Number(*utf8, last);
    m_text.resize(0); // clear() would give the room back
    rows.appendText(column, m_text);
    // Rows mostly repeat the text of the row before in the same cell (one
    // status over the window): that is compared before the texts are looked up.
    if (last.number >= 0 && m_text == last.text)
        return last.number;
    auto found = m_texts.constFind(m_text);
    if (found == m_texts.constEnd())
        // A copy of its own: the text's string is written over for the next cell.
        found = m_texts.insert(QString(m_text.constData(), m_text.size()), m_textsMet++);
    last.text = found.key();
    last.number = *found;
    return *found;
}

qint64 CellsKey::utf8Number(QByteArrayView text, LastText &last)
{
    // Numbers start at 0, so -1 marks a position with no text yet; without this check an empty
    // text would match the initial empty bytes.
    if (last.utf8Number >= 0 && QByteArrayView(last.utf8) == text)
        return last.utf8Number;
    // Looked up by the reader's own bytes, copied only for a text not met before.
    auto found = m_utf8Texts.constFind(QByteArray::fromRawData(text.data(), text.size()));
    if (found == m_utf8Texts.constEnd())
        found = m_utf8Texts.insert(text.toByteArray(), m_textsMet++);
    last.utf8 = found.key();
    last.utf8Number = *found;
    return *found;
}

namespace {

// A totals grid's columns as its first row writes them: its number and its
// sum are written when the rows are made, so their cells are not.
QList<ListColumn> firstRowColumnsOf(QList<ListColumn> columns)
{
    // The columns lose their source but stay in the list, so that a group keeps one cell for each
    // column and rowOf() can count on it.
    for (ListColumn &column : columns)
        if (column.format == CellFormat::Serial || column.field == QLatin1StringView("GRAND_TOTAL")) {
            column.format = CellFormat::Text;
            column.field.clear();
        }
    return columns;
}

} // namespace

// m_cells keeps a reference to m_firstRowColumns, which must therefore be declared before it and
// stay in place.
TotalGroups::TotalGroups(const RowCursor &rows, const QList<ListColumn> &columns)
    : m_columns(columns), m_firstRowColumns(firstRowColumnsOf(columns)), m_cells(rows, m_firstRowColumns)
{
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].field == QLatin1StringView("DOC_STATUS"))
            m_statusColumn = c;
}

int TotalGroups::open()
{
    // Cells and sum must be added together: a group's number is its index in m_sums and, times the
    // column count, its first cell in m_written. With 5 columns, group 2 starts at cell 10.
    m_cells.writeAfter(0, m_written);
    m_sums.emplace_back();
    return count() - 1;
}

void TotalGroups::add(int group, Money amount)
{
    Money &sum = m_sums[size_t(group)];
    sum = sum.plus(amount).value_or(sum);
}

// Serials follow the rows handed back: an order of 2, 0 numbers group 2 as 1 and group 0 as 2.
QList<ListedTextRow> TotalGroups::rows(const std::vector<int> &order) const
{
    QList<ListedTextRow> rows;
    rows.reserve(count());
    if (order.empty())
        for (int group = 0; group < count(); ++group)
            rows << rowOf(group, group + 1);
    else
        for (const int group : order)
            rows << rowOf(group, int(rows.size()) + 1);
    return rows;
}

ListedTextRow TotalGroups::rowOf(int group, int serial) const
{
    const int first = group * int(m_columns.size());
    qsizetype kept = 0;
    for (int c = 0; c < m_columns.size(); ++c)
        kept += m_written.view(first + c).size();
    ListedTextRow row;
    // Room for the cells kept, a number and a sum, and a grid's fixed column.
    row.cells.reserve(kept + 32, int(m_columns.size()) + 1);
    for (int c = 0; c < m_columns.size(); ++c) {
        const ListColumn &column = m_columns[c];
        if (column.format == CellFormat::Serial)
            row.cells.appendWith([serial](QString &into) { appendDecimal(into, serial); });
        else if (column.field == QLatin1StringView("GRAND_TOTAL"))
            row.cells.appendWith([&](QString &into) { appendMoneyText(into, m_sums[size_t(group)], 2); });
        else
            row.cells.append(m_written.view(first + c));
    }
    // Without a DOC_STATUS column the colour stays invalid, which leaves the grid's own.
    if (m_statusColumn >= 0)
        row.back = approvedCancelledColour(row.cells.view(m_statusColumn));
    return row;
}

int CodeGroups::groupOf(qint64 code, int within, const RowCursor &rows, int name, TotalGroups &groups)
{
    // A new entry starts at 0, so numbers are stored one higher: group 0 is kept as 1 and returned
    // as 0.
    int &found = m_groups[{code, within}];
    if (found == 0) {
        const int group = groups.open();
        Opened opened{code, within, group, rows.isNull(name), m_nameTexts.size(), 0};
        if (!opened.nullName) {
            if (const std::optional<QByteArrayView> utf8 = rows.utf8(name)) {
                m_nameTexts.append(utf8->data(), size_t(utf8->size()));
            } else {
                const QByteArray text = rows.text(name).toUtf8();
                m_nameTexts.append(text.constData(), size_t(text.size()));
            }
        }
        // This is 0 for a null name and an empty one alike; nullName tells them apart.
        opened.nameSize = m_nameTexts.size() - opened.nameStart;
        m_opened.push_back(opened);
        found = group + 1;
    }
    return found - 1;
}

// The names must have been read, and `rankOf` needs an entry for each group within that was used.
// A name not read has place 0 and sorts first. With A at 1 and B at 2, codes 4 (B), 9 (A) and 2
// (B) come out as 9, 2, 4.
std::vector<int> CodeGroups::ordered(const std::vector<int> &rankOf) const
{
    std::vector<std::optional<QByteArrayView>> names;
    names.reserve(m_opened.size());
    for (const Opened &group : m_opened)
        names.push_back(group.nullName ? std::nullopt
                                       : std::optional(QByteArrayView(m_nameTexts.data() + group.nameStart,
                                                                      qsizetype(group.nameSize))));
    const std::vector<qint64> places = m_names.placesOf(names);
    using Key = std::tuple<qint64, qint64, int>;
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(m_opened.size());
    for (size_t g = 0; g < m_opened.size(); ++g) {
        const Opened &group = m_opened[g];
        keyed.push_back({{places[g], group.code, rankOf[size_t(group.within)]}, group.group});
    }
    // Equal keys fall back on the group number, the second of the pair, and so keep the order
    // opened.
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto &[key, group] : keyed)
        order.push_back(group);
    return order;
}
