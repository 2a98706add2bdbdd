#pragma once
#include "db/outcome.h"
#include "db/row_source.h"
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

class DateText;

// Steps through the rows of one read, for the long lists. A list asks for
// each cell several times: the questions are answered in line, straight by
// the reader.
//
// On the embedded database it reads the engine's own values, through ODBC
// it fetches blocks of rows into bound buffers, and through Qt's PostgreSQL
// driver it reads the client library's result: a QSqlQuery turns every cell
// into a QVariant, through ODBC asks the driver for each cell apart, and on
// PostgreSQL takes one result a row, so a listing of 100,000 leads spent more
// time on that than the engine took to find its rows. Other drivers, and
// values of a kind these three leave to Qt, read through a QSqlQuery. Either way each cell reads as QSqlQuery::value()
// would show it.
class RowCursor {
public:
    explicit RowCursor(const QSqlDatabase &db);
    ~RowCursor();
    RowCursor(const RowCursor &) = delete;
    RowCursor &operator=(const RowCursor &) = delete;

    // Prepares and runs the statement with every value bound as a parameter.
    Outcome run(const QString &statement, const QVariantList &values = {});
    // Moves to the next row; false when there is none or a fetch failed.
    bool next();
    // After next() answered false: a failure when a fetch failed.
    Outcome end() const;
    // How the rows of the last run are read; none before a run or after a failed one.
    std::optional<RowSource::Reader> reader() const;

    // The result column of that name, whatever its letter case; -1 when there is none.
    int columnOf(const QString &name) const;
    bool isNull(int column) const { return !m_rows || m_rows->isNull(column); }
    // The cell as QSqlQuery::value(column).toString() writes it.
    QString text(int column) const;
    // The same with blanks at both ends removed.
    QString trimmed(int column) const;
    // The cell as QSqlQuery::value(column) holds it.
    QVariant value(int column) const { return m_rows ? m_rows->value(column) : QVariant(); }
    // The cell when value() would give a whole number, signed or not, that a
    // qint64 holds; nothing otherwise.
    std::optional<qint64> wholeNumber(int column) const
    {
        return m_rows ? m_rows->wholeNumber(column) : std::nullopt;
    }
    // The cell when value() would give a double; nothing otherwise.
    std::optional<double> realNumber(int column) const
    {
        return m_rows ? m_rows->realNumber(column) : std::nullopt;
    }
    // A text cell's UTF-8 bytes where the reader holds them so, valid until
    // the next row; nothing otherwise (read text()).
    std::optional<QByteArrayView> utf8(int column) const { return m_rows ? m_rows->utf8(column) : std::nullopt; }
    // A decimal cell counted in 10^-decimals, when the reader has it as exact
    // text of at most that many places; nothing otherwise (read value()).
    std::optional<qint64> decimalUnits(int column, int decimals) const
    {
        return m_rows ? m_rows->decimalUnits(column, decimals) : std::nullopt;
    }
    // A stored date or date-time, written by `dates` ("" for NULL).
    QString date(int column, const DateText &dates) const;
    QString dateTime(int column, const DateText &dates) const;
    // The text, the trimmed text, the date and the date-time written onto the
    // end of `into`, as a listing that keeps a row in one string writes its cells.
    void appendText(int column, QString &into) const
    {
        if (m_rows)
            m_rows->appendText(column, into);
    }
    void appendTrimmed(int column, QString &into) const;
    // The text with blanks (spaces alone) cut from both ends, as the lists
    // write a cell, onto the end of `into`.
    void appendBlanksTrimmed(int column, QString &into) const
    {
        if (m_rows)
            m_rows->appendBlanksTrimmed(column, into);
    }
    void appendDate(int column, const DateText &dates, QString &into) const
    {
        if (m_rows)
            m_rows->appendDate(column, dates, into);
    }
    void appendDateTime(int column, const DateText &dates, QString &into) const
    {
        if (m_rows)
            m_rows->appendDateTime(column, dates, into);
    }

private:
    // The rows of a read not read to its end are let go of on the server too.
    void letGo();

    QSqlDatabase m_db;
    std::unique_ptr<RowSource> m_rows; // null before a run, or after one that failed
    unsigned m_counting = 0;           // the waiter's count of rows, while this read counts them
    mutable std::optional<QStringList> m_columnNames; // the result's, asked for once a read
    Outcome m_end;
};
