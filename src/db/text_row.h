#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// The texts of one row's cells in one string with the ends of its cells: a
// listing of 100,000 rows then takes one allocation a row instead of one a cell.
class TextRow {
public:
    TextRow() = default;
    // A row of these cells, kept in no more room than they need.
    explicit TextRow(const QStringList &cells);

    // Makes room for `cells` cells of `characters` characters in all.
    void reserve(qsizetype characters, int cells);
    // Adds the next cell at the end of the row.
    void append(QStringView text);
    // Adds the next cell, its text written by `write` onto the end of the
    // string it is handed, so that a reader can write a cell without a string
    // of its own.
    template <typename Write>
    void appendWith(Write write)
    {
        write(m_texts);
        m_ends.push_back(int(m_texts.size()));
    }
    // Adds the cells of `other` after this row's.
    void appendCells(const TextRow &other);
    // Puts a cell of `text` before cell `column` (at the end for cellCount()).
    void insertCell(int column, QStringView text);
    // Drops every cell, keeping the room.
    void clear();

    QString text(int column) const;
    // The text of a cell without a copy; valid while the row is unchanged.
    QStringView view(int column) const;
    void setText(int column, const QString &text);
    int cellCount() const { return int(m_ends.size()); }
    // The characters of all the cells.
    qsizetype characterCount() const { return m_texts.size(); }
    // The same, every cell's one after another, and where each cell ends in them.
    QStringView texts() const { return m_texts; }
    int endOf(int column) const { return m_ends[size_t(column)]; }
    // Drops the cells from `columns` on.
    void truncate(int columns);

private:
    int startOf(int column) const { return column == 0 ? 0 : m_ends[size_t(column) - 1]; }

    QString m_texts;
    std::vector<int> m_ends;
};

// Writes a whole number's decimal digits, as QString::number writes them, onto
// the end of `into` without a string of their own.
void appendDecimal(QString &into, qint64 value);

// Whether every byte is ASCII, which is its own Latin-1 and UTF-8 alike.
bool isAsciiBytes(QByteArrayView bytes);
// A UTF-8 text with every character it holds: QString::fromUtf8 drops a
// byte-order mark (U+FEFF) that opens the text, as the embedded engine's
// driver does not.
QString utf8Text(QByteArrayView text);
// The bytes after one U+FEFF that opens them, as QString::fromUtf8 reads them.
QByteArrayView afterLeadingMark(QByteArrayView text);
// A UTF-8 text written onto the end of `into`, as utf8Text reads it; ASCII is
// widened straight into place, without a string of its own.
void appendUtf8(QByteArrayView text, QString &into);
// A UTF-8 text with white space cut from both ends, as QString::trimmed
// cuts it; the bytes are cut first, so that the text is made once, unless a
// character beyond ASCII stands at an end.
QString trimmedUtf8(QByteArrayView text);
// The same written onto the end of `into`.
void appendTrimmedUtf8(QByteArrayView text, QString &into);

// A UTF-8 text with blanks (spaces alone) cut from both ends, written onto
// the end of `into`: a blank is one byte, never part of another character's.
void appendBlanksTrimmedUtf8(QByteArrayView text, QString &into);

// Text with its leading and trailing blanks removed (spaces alone, no other
// white space), as the lists show stored text.
QString trimBlanks(const QString &text);
// The same as a view of `text`, without a string of its own.
QStringView blanksTrimmed(QStringView text);
// The same for the part of `text` from `start` on, in place: a cell written
// onto the end of a row's string is trimmed without a string of its own.
void trimBlanksFrom(QString &text, qsizetype start);
