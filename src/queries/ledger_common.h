#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "db/row_cursor.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <type_traits>
#include <utility>

// What the ledgers and the balance queries share.

// The rows of a listing read so far, and the database's text when the read
// failed, before the first row or part-way: a form then shows none of them.
template <typename T>
struct LedgerRows {
    QList<T> rows;
    QString error;
    Outcome::Fault fault = Outcome::Fault::None;
    bool failed() const { return !error.isEmpty(); }
    bool cancelled() const { return fault == Outcome::Fault::Cancelled; }
    Outcome outcome() const { return failed() ? Outcome::failed(error, fault) : Outcome::done(); }
    void fail(const Outcome &failure)
    {
        error = failure.error;
        fault = failure.fault;
    }
};

// Reads the rows of a ledger query through the row reader, `rowOf` making
// each listed row from the row the reader stands on.
template <typename Row, typename RowOf>
LedgerRows<Row> readLedgerRows(QSqlDatabase db, const QString &statement, const QVariantList &values, RowOf rowOf)
{
    LedgerRows<Row> result;
    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, values); !ran) {
        result.fail(ran);
        return result;
    }
    while (rows.next())
        result.rows.append(rowOf(std::as_const(rows)));
    if (const Outcome ended = rows.end(); !ended)
        result.fail(ended);
    return result;
}

// The first row of a ledger query, made by `rowOf` from the row the reader
// stands on; not found when there is none. Through the row reader a read of
// one row costs one round trip to a server.
template <typename RowOf>
auto readLedgerRow(QSqlDatabase db, const QString &statement, const QVariantList &values, RowOf rowOf)
{
    using Row = std::decay_t<std::invoke_result_t<RowOf, const RowCursor &>>;
    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, values); !ran)
        return ReadResult<Row>::failed(ran);
    if (!rows.next()) {
        if (const Outcome ended = rows.end(); !ended)
            return ReadResult<Row>::failed(ended);
        return ReadResult<Row>::notFound();
    }
    return ReadResult<Row>::found(rowOf(std::as_const(rows)));
}

// A column's text with the white space at its ends removed.
inline QString ledgerText(const RowCursor &rows, int column) { return rows.text(column).trimmed(); }

// The stored bounds of a period: the from day at 00:00:00 through the whole
// to day, so that a posting stamped on the to day with a time counts.
struct LedgerPeriod {
    QString from;
    QString to;
};
LedgerPeriod ledgerPeriod(const QDate &from, const QDate &to);
// The end of the to day: a balance "as at" a day takes the whole day.
QString ledgerAsAt(const QDate &to);

// The party code or consultant code typed into a box: a whole number, or nothing.
std::optional<qint64> ledgerCode(const QString &typed);

// A summed amount read back from any engine, at two decimals; null reads as 0.
Money ledgerAmount(const QVariant &value);
// A sum of whole paise (as the database keeps its sums) read back as money.
Money ledgerPaise(qint64 paise);

// SQL of a rounded sum of an amount column, 0 when there is nothing to sum.
// `column` is a column name written by the program.
QString ledgerSumSql(const QString &column);

// The party's name for a typed code; not found for a code that is no whole number.
ReadResult<QString> Ledger_PartyName(QSqlDatabase db, const QString &typedCode);
// The tour consultant's name for a typed code.
ReadResult<QString> Ledger_ConsultantName(QSqlDatabase db, const QString &typedCode);
