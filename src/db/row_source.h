#pragma once
#include "db/outcome.h"
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <optional>

class DateText;

// Where a RowCursor's rows come from: the embedded engine's own statement, an
// ODBC statement fetched in blocks, a PostgreSQL result read whole in text
// form, or a QSqlQuery. Each cell reads as
// QSqlQuery::value() would show it.
class RowSource {
public:
    enum class Reader { Engine, OdbcBlocks, PgText, Query };
    virtual ~RowSource() = default;
    virtual Reader reader() const = 0;
    // Moves to the next row; false at the end, with `end` set when a fetch failed.
    virtual bool next(Outcome &end) = 0;
    // Whether letting go of the rows asks nothing of the server: the reader
    // holds them itself, or has closed them on the server already.
    virtual bool letGoHeld() const { return false; }
    // The result's columns by the names the engine gives them, in order.
    virtual QStringList columnNames() const = 0;
    virtual bool isNull(int column) const = 0;
    virtual QString text(int column) const = 0;
    virtual QString trimmed(int column) const { return text(column).trimmed(); }
    virtual QVariant value(int column) const = 0;
    // The cell when it holds a whole number as value() would give it (an
    // integer, signed or not, that a qint64 holds); nothing for any other value.
    virtual std::optional<qint64> wholeNumber(int column) const
    {
        const QVariant cell = value(column);
        if (cell.isNull())
            return std::nullopt;
        switch (cell.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt: return cell.toLongLong();
        case QMetaType::ULongLong:
            if (cell.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
                return cell.toLongLong();
            return std::nullopt;
        default: return std::nullopt;
        }
    }
    // The cell when value() would give a double; nothing for any other value.
    virtual std::optional<double> realNumber(int column) const
    {
        const QVariant cell = value(column);
        if (cell.isNull() || cell.typeId() != QMetaType::Double)
            return std::nullopt;
        return cell.toDouble();
    }
    // A text cell's UTF-8 bytes as the reader holds them, without a copy,
    // valid until the next row; nothing where it holds the cell otherwise
    // (or it is null), and the caller reads text().
    virtual std::optional<QByteArrayView> utf8(int) const { return std::nullopt; }
    // The cell counted in 10^-decimals, where the engine hands it over as an
    // exact decimal text of at most that many places; nothing otherwise, and
    // the caller reads value().
    virtual std::optional<qint64> decimalUnits(int, int) const { return std::nullopt; }
    virtual QString date(int column, const DateText &dates) const = 0;
    virtual QString dateTime(int column, const DateText &dates) const = 0;
    // The text, the trimmed text, the date and the date-time written onto the
    // end of `into`.
    virtual void appendText(int column, QString &into) const { into += text(column); }
    virtual void appendTrimmed(int column, QString &into) const { into += trimmed(column); }
    // The text with blanks (spaces alone) cut from both ends.
    virtual void appendBlanksTrimmed(int column, QString &into) const;
    virtual void appendDate(int column, const DateText &dates, QString &into) const { into += date(column, dates); }
    virtual void appendDateTime(int column, const DateText &dates, QString &into) const
    {
        into += dateTime(column, dates);
    }
};
