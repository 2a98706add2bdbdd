/*
 * Holds a row's cells as one run of text with the end of each cell, and turns database bytes into
 * text to fill it. A cell starts where the one before it ends, so a change in one cell's length
 * must move its end and all later ones. The free functions decode UTF-8 and trim it, with a short
 * path for plain ASCII; several append straight to the caller's string to spare a temporary one.
 */
#include "db/text_row.h"
#include <charconv>
#include <cstring>

TextRow::TextRow(const QStringList &cells)
{
    // The lengths are added up first, so that the text is given its room once and not as it grows.
    qsizetype length = 0;
    for (const QString &cell : cells)
        length += cell.size();
    reserve(length, int(cells.size()));
    for (const QString &cell : cells)
        append(cell);
}

void TextRow::reserve(qsizetype characters, int cells)
{
    m_texts.reserve(characters);
    m_ends.reserve(size_t(cells));
}

void TextRow::append(QStringView text)
{
    m_texts += text;
    // Cells "ab", "" and "c" give the ends 2, 2 and 3: an empty cell repeats the end before it.
    m_ends.push_back(int(m_texts.size()));
}

void TextRow::appendCells(const TextRow &other)
{
    // Taken before the text grows: after 3 characters, the other row's ends 2 and 5 become 5 and
    // 8.
    const int shift = int(m_texts.size());
    m_texts += other.m_texts;
    for (int end : other.m_ends)
        m_ends.push_back(end + shift);
}

void TextRow::insertCell(int column, QStringView text)
{
    const int start = startOf(column);
    if (!text.isEmpty())
        m_texts.insert(start, text);
    const int shift = int(text.size());
    // The cells from `column` on move before the new end goes in among them: "xyz" put in at
    // column 1 of ends 2, 5 gives 2, 8 and then 2, 5, 8.
    for (size_t c = size_t(column); c < m_ends.size(); ++c)
        m_ends[c] += shift;
    m_ends.insert(m_ends.begin() + column, start + shift);
}

void TextRow::clear()
{
    m_texts.resize(0); // clear() would give the room back
    m_ends.clear();
}

QString TextRow::text(int column) const
{
    return view(column).toString();
}

// The view points into the row's own text and holds only until the row is changed. A column
// outside the row gives an empty one.
QStringView TextRow::view(int column) const
{
    if (column < 0 || column >= cellCount())
        return {};
    const int start = startOf(column);
    return QStringView(m_texts).mid(start, m_ends[size_t(column)] - start);
}

void TextRow::setText(int column, const QString &text)
{
    // A column past the end is reached by adding empty cells up to it.
    while (cellCount() <= column)
        append(QString());
    const int start = startOf(column);
    // Negative when the text gets shorter: one character over the middle cell of ends 2, 5, 6
    // gives -2 and the ends 2, 3, 4. The replace needs the old end, so the ends move after it.
    const int shift = int(text.size()) - (m_ends[size_t(column)] - start);
    m_texts.replace(start, m_ends[size_t(column)] - start, text);
    for (size_t c = size_t(column); c < m_ends.size(); ++c)
        m_ends[c] += shift;
}

void TextRow::truncate(int columns)
{
    if (columns >= cellCount())
        return;
    m_texts.truncate(startOf(columns));
    m_ends.resize(size_t(columns));
}

bool isAsciiBytes(QByteArrayView bytes)
{
    // Eight bytes at a time: a list checks every text cell it reads.
    constexpr quint64 kHighBits = 0x8080808080808080ull;
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    for (; end - at >= 8; at += 8) {
        quint64 word;
        // Copied because the bytes may start at any address, where reading a quint64 directly is
        // not allowed.
        std::memcpy(&word, at, sizeof word);
        if (word & kHighBits)
            return false;
    }
    for (; at < end; ++at)
        if (uchar(*at) >= 0x80)
            return false;
    return true;
}

namespace {

bool opensWithMark(QByteArrayView text)
{
    return text.size() >= 3 && uchar(text[0]) == 0xEF && uchar(text[1]) == 0xBB && uchar(text[2]) == 0xBF;
}

} // namespace

// Drops one mark at most; a second one stays as text.
QByteArrayView afterLeadingMark(QByteArrayView text)
{
    return opensWithMark(text) ? text.sliced(3) : text;
}

QString utf8Text(QByteArrayView text)
{
    if (!opensWithMark(text))
        return QString::fromUtf8(text);
    // Each mark in turn: QString::fromUtf8 would drop the one the rest opens with.
    QString marks;
    // Two marks before "A" thus give three characters, none lost.
    while (opensWithMark(text)) {
        marks += QChar(0xFEFF);
        text = text.sliced(3);
    }
    return marks + QString::fromUtf8(text);
}

void appendUtf8(QByteArrayView text, QString &into)
{
    // ASCII reads the same as Latin-1, so it is appended without decoding into a string of its
    // own.
    if (isAsciiBytes(text))
        into += QLatin1StringView(text);
    else
        into += utf8Text(text);
}

QString trimmedUtf8(QByteArrayView text)
{
    const QByteArrayView cut = text.trimmed();
    // The byte trim knows only ASCII spaces. A wider one, such as a no-break space, can stand at
    // an edge only if the byte there is 0x80 or above, so only then is the decoded text trimmed
    // again.
    if (!cut.isEmpty() && (uchar(cut.front()) >= 0x80 || uchar(cut.back()) >= 0x80))
        return utf8Text(cut).trimmed();
    return utf8Text(cut);
}

void appendTrimmedUtf8(QByteArrayView text, QString &into)
{
    const QByteArrayView cut = text.trimmed();
    if (isAsciiBytes(cut))
        into += QLatin1StringView(cut);
    else
        into += trimmedUtf8(text);
}

// Cuts spaces alone, where trimmed() would take tabs and line ends too.
void appendBlanksTrimmedUtf8(QByteArrayView text, QString &into)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    appendUtf8(text.sliced(first, last - first), into);
}

void appendDecimal(QString &into, qint64 value)
{
    // The longest qint64 takes 20 characters with its sign, so the digits always fit. to_chars
    // writes no closing zero; the length comes from where it stopped.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    into += QLatin1StringView(digits, written.ptr - digits);
}

QStringView blanksTrimmed(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.sliced(first, last - first);
}

QString trimBlanks(const QString &text)
{
    const QStringView cut = blanksTrimmed(text);
    // With nothing to cut, the string itself is returned and shares its data instead of being
    // copied.
    return cut.size() == text.size() ? text : cut.toString();
}

// Trims only what stands from `start` on, as after an append: "AB  C " from 2 becomes "ABC", and
// blanks before `start` stay. The end is cut first, so the removal in front has less to move.
void trimBlanksFrom(QString &text, qsizetype start)
{
    qsizetype last = text.size();
    while (last > start && text[last - 1] == QLatin1Char(' '))
        --last;
    text.truncate(last);
    qsizetype first = start;
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    if (first > start)
        text.remove(start, first - start);
}
