#pragma once
#include "db/outcome.h"
#include "db/text_row.h"
#include <QColor>
#include <QHash>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class DateText;
class RowCursor;

// What the lists of bookings, receipts, payments and advice notes share: the
// columns of a detail grid told as data (caption, width, what row 1 holds when
// nothing is listed, where a listed row takes its text from), the reading of
// their rows, and the filter every list applies.

enum class CellFormat {
    Serial,  // the running number of the row, from 1
    Text,    // the stored text, blanks at both ends removed
    Number,  // the stored number; a whole one without decimals
    Date,    // the workstation's short date, with the time when it has one
    Amount,  // two decimals, a leading zero, a minus sign, no separators
    Stamp,   // `field` (the user), " - ", `field2` (the date-time)
};

struct ListColumn {
    QString caption;
    int width = 0;        // twips
    QString empty;        // the text of row 1 in the empty layout
    CellFormat format = CellFormat::Text;
    QString field;        // the result column it is filled from
    QString field2;       // the date-time of a stamp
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
    mutable QHash<QString, int> m_columns;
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

// The cells of `columns` of the row a read stands on, as a listed row has
// them (a running number written as `serial`).
QStringList listedCells(const ListedValues &row, const QList<ListColumn> &columns, int serial);

// The row colours: approved and cancelled rows everywhere, pending ("PND")
// only where a list says so.
QColor approvedCancelledColour(const QString &status, bool pendingToo = false);
// A row's colour by its DOC_STATUS, approved and cancelled alone.
QColor docStatusColour(const ListedValues &row);
// The advice-note lists: an approved note by its supplier's CFA flag, "N" or
// "Y" exactly as stored once its blanks are removed; a cancelled note orange.
QColor cfaColour(const QString &status, const QString &cfa);

// The sums of GRAND_TOTAL of the rows `a` of `from` that `where` selects,
// grouped by `keys` (the first result columns) and ordered by `order`; rows
// coloured by their status.
ListRows readGrandTotals(QSqlDatabase db, const QString &keys, const QString &from, const QString &where,
                         const QVariantList &values, const QString &order, const QList<ListColumn> &columns);

// The filter of a list: the dates bound `dateColumn`, one status, and at
// most one option with its typed whole number or chosen name.
struct ListFilter {
    QDate from, to;
    QString dateColumn = QStringLiteral("DOC_DATE");
    QString status;
};

// The shared conditions on the rows `alias`: the date range (the to day
// counts whole), the code and the status; values appended in order.
QString listConditions(const ListFilter &filter, const QString &alias, const QString &docCode, QVariantList &values);

// A typed party code, booking or quotation number: nothing when the box is
// empty or holds no whole number, and then the list shows nothing.
std::optional<qint64> typedWholeNumber(const QString &typed);
