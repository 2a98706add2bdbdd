#pragma once
#include "app/money.h"
#include "db/date_text.h"
#include "db/outcome.h"
#include "db/text_row.h"
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

class RowCursor;

// The rows of the long lists: the columns of a detail grid told as data
// (caption, width, what row 1 holds when nothing is listed, where a listed
// row takes its text from) and one reading of their rows through the row
// reader, with one set of rules for every list: blanks (spaces alone) cut
// from the ends of a text, a whole number without decimals, an amount with
// two, and row 1 keeping its column's empty text where it has no value.

enum class CellFormat {
    Serial,  // the running number of the row, from 1
    Text,    // the stored text, blanks at both ends removed
    Number,  // the stored number; a whole one without decimals
    Date,    // the workstation's short date, with the time when it has one
    Amount,  // two decimals, a leading zero, a minus sign, no separators
    Stamp,   // `field` (the user), " - ", `field2` (the date-time)
    Day,     // the workstation's short date alone
    OnBy,    // `field` (the date-time), " - ", `field2` (the user)
    Joined,  // `field`, ", ", `field2`, blanks cut from the ends of the whole
    Paired,  // `field`, " - ", `field2`, each a text with its blanks cut
    AmountOrText, // as Amount; the stored text, blanks cut, where it is no figure
    Figure,  // as Number, but empty for a text of white space alone, which Number shows as 0
};

// What a text cell, or the text part of a cell, has cut from its ends.
enum class CellTrim {
    Blanks,     // spaces alone
    WhiteSpace, // every white space, as QString::trimmed cuts it
};

struct ListColumn {
    QString caption;
    int width = 0;        // twips
    QString empty = {};   // the text of row 1 in the empty layout
    CellFormat format = CellFormat::Text;
    QString field = {};   // the result column it is filled from
    QString field2 = {};  // the second part of a stamp, an on-by or a joined cell
    CellTrim trim = CellTrim::Blanks; // of its texts, but for a joined cell's whole
};

// One listed row: the cells from column 1 on, in the columns' order. A null
// text leaves its cell as laid out (row 1 keeps its empty text).
struct ListedRow {
    QStringList cells;
    QColor back;  // invalid: the grid's own colour
};

struct ListRows {
    Outcome outcome;
    QList<ListedRow> rows;
};

// One listed row as a grid takes it: its cells from column 1 on in one
// string, a null cell of the first row already written as its column's empty
// text, and its colour.
struct ListedTextRow {
    TextRow cells;
    QColor back;
};
// Takes each listed row as it is read; it may move the cells away.
using ListRowSink = std::function<void(ListedTextRow &row)>;

// Rows in one string each as listed rows, an empty cell a null text.
QList<ListedRow> listedRowsOf(const QList<ListedTextRow> &rows);

// The row a list's read stands on, its values found by their result column's
// name (whatever its letter case; null for a name the read does not have).
class ListedValues {
public:
    explicit ListedValues(const RowCursor &rows) : m_rows(rows) {}
    QVariant value(const QString &name) const;
    QString text(const QString &name) const { return value(name).toString(); }
    const RowCursor &cursor() const { return m_rows; }

private:
    int columnOf(const QString &name) const;

    const RowCursor &m_rows;
    mutable std::vector<std::pair<QString, int>> m_columns; // the names asked for, with their result column
};

// Runs the statement through the row reader and makes one row per result
// row, its cells by `columns`. `colour` gives a row's back colour; `each` sees
// every row (for running totals) before it is kept. A fetch that fails ends
// the read with its error and without rows.
using RowColour = std::function<QColor(const ListedValues &row)>;
using RowSeen = std::function<void(const ListedValues &row)>;
ListRows readListRows(QSqlDatabase db, const QString &statement, const QVariantList &values,
                      const QList<ListColumn> &columns, const RowColour &colour, const RowSeen &each = {});

// What a read that fills a grid in one pass does with each row: `shown`
// tells the rows the grid lists (every row when empty), which alone are
// numbered and handed on; `each` sees every row read, shown or not, for the
// totals beside the list.
using RowShown = std::function<bool(const ListedValues &row)>;
struct ListReadHooks {
    RowColour colour;
    RowSeen each;
    RowShown shown;
};
// The rows handed to `sink` as they are read, each in one string. A failed
// fetch ends the read with its error, the rows already handed over kept by
// the sink.
Outcome readListRowsInto(QSqlDatabase db, const QString &statement, const QVariantList &values,
                         const QList<ListColumn> &columns, const ListReadHooks &hooks, const ListRowSink &sink);

// Writes the cells of `columns` of the row a read stands on, as a listed row
// has them; each column's result column is found by its name once, when the
// writer is made.
class ListedCells {
public:
    ListedCells(const RowCursor &rows, const QList<ListColumn> &columns);

    // The cells of the row numbered `serial`; a null text where a cell has no value.
    QStringList cells(int serial) const;
    // The same written into `into`, as a grid takes them: a cell of the first
    // row that has no value reads as its column's empty text.
    void write(int serial, TextRow &into) const;
    // The same added after the cells `into` holds.
    void writeAfter(int serial, TextRow &into) const;

private:
    // A stored date as it was last written, for one result column.
    struct WrittenDate {
        bool known = false;
        QByteArray stored;
        QString written;
    };

    bool append(int c, int serial, QString &into) const;
    void appendText(int at, CellTrim trim, QString &into) const;
    void appendDateTime(int at, QString &into) const;
    void appendDate(int at, bool withTime, QString &into) const;
    void appendNumber(int at, const ListColumn &column, QString &into) const;

    const RowCursor &m_rows;
    const QList<ListColumn> &m_columns;
    QList<int> m_at, m_at2;
    // The workstation's forms, read once for every list: a read makes a
    // writer for its rows and one for each totals grid.
    const DateText &m_dates = DateText::workstation();
    // By result column, the date alone and with its time.
    mutable std::vector<WrittenDate> m_writtenDates;
    mutable QString m_cell; // a cell written apart, its room kept from one to the next
};

// The amount in a cell of the row a read stands on, as Money::fromValue()
// reads the cell's value; a whole number is taken as it is, without a value
// of its own.
std::optional<Money> listedAmount(const RowCursor &rows, int column);

// The row colours: approved and cancelled rows everywhere, pending ("PND")
// only where a list says so.
QColor approvedCancelledColour(const QString &status, bool pendingToo = false);
// The same for a status read into a row's cell, without a string of its own.
QColor approvedCancelledColour(QStringView status, bool pendingToo = false);
// A row's colour by its DOC_STATUS, approved and cancelled alone.
QColor docStatusColour(const ListedValues &row);
