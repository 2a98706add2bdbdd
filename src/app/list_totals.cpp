#include "app/list_totals.h"
#include "db/row_cursor.h"
#include <algorithm>

Outcome NameOrder::read(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
{
    m_texts.clear();
    m_byText.clear();
    m_nullPlace = 0;
    RowCursor rows(db);
    if (const Outcome ran =
            rows.run("SELECT DISTINCT " + nameColumn + " FROM " + table + " ORDER BY " + nameColumn);
        !ran)
        return ran;
    qint64 place = 0;
    while (rows.next()) {
        ++place;
        if (rows.isNull(0)) {
            m_nullPlace = place;
            continue;
        }
        const qsizetype start = m_texts.size();
        if (const std::optional<QByteArrayView> utf8 = rows.utf8(0))
            m_texts.append(utf8->data(), utf8->size());
        else
            m_texts.append(rows.text(0).toUtf8());
        m_byText.push_back({start, m_texts.size() - start, place});
    }
    const auto textOf = [this](const Placed &placed) {
        return QByteArrayView(m_texts.constData() + placed.start, placed.size);
    };
    std::sort(m_byText.begin(), m_byText.end(),
              [&](const Placed &a, const Placed &b) { return textOf(a).compare(textOf(b)) < 0; });
    return rows.end();
}

qint64 NameOrder::placeOfUtf8(QByteArrayView name) const
{
    const auto found =
        std::lower_bound(m_byText.begin(), m_byText.end(), name, [this](const Placed &placed, QByteArrayView text) {
            return QByteArrayView(m_texts.constData() + placed.start, placed.size).compare(text) < 0;
        });
    if (found == m_byText.end() || QByteArrayView(m_texts.constData() + found->start, found->size) != name)
        return 0;
    return found->place;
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
