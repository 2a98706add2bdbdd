#pragma once
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

// What differs between the engines the program runs on. Every date reaches the
// database as text in one stored form, so ordering and comparison behave alike.
enum class Engine { SQLite, PostgreSQL, SqlServer };

namespace dialect {

Engine engineOf(const QSqlDatabase &db);

// SQL expression giving the server's current date and time in the stored form.
QString serverNow(const QSqlDatabase &db);

// "SELECT TOP n ..." differs by engine: returns the prefix placed after SELECT
// and the suffix placed at the end of the statement.
QString topPrefix(const QSqlDatabase &db, int n);
QString limitSuffix(const QSqlDatabase &db, int n);

// A read inside a write transaction that holds the rows it finds until the
// transaction ends, so that another workstation's write to them waits: SQL
// Server's hint follows the table's name, PostgreSQL's clause ends the
// statement. SQLite's write transaction holds the whole file already.
QString holdRowsHint(const QSqlDatabase &db);
QString holdRowsSuffix(const QSqlDatabase &db);
// The same, shared: other reads that share the rows go on together, while a
// write to them (or a read that holds them as above) waits for the end of
// every transaction that shares them.
QString shareRowsHint(const QSqlDatabase &db);
QString shareRowsSuffix(const QSqlDatabase &db);

// The start of an insert made inside a write transaction that ends the whole
// transaction when the row is refused, rather than the statement alone
// ("INSERT OR ROLLBACK" on SQLite, "INSERT" elsewhere): a statement that may
// end alone makes SQLite keep a journal of every page it changes, one in each
// of a table's indexes, as soon as the table has a trigger. The caller then
// stops and lets its transaction go, as it would on a server.
QString insertEndingTransaction(const QSqlDatabase &db);

// The server's time (serverNow) for a statement that would otherwise call no
// function: on SQLite, which runs on the workstation, its time as a bound
// value (a function call makes a write keep a journal of its pages, as above),
// appended to `values`; elsewhere serverNow itself.
QString serverNowBound(const QSqlDatabase &db, QVariantList &values);

// A case-insensitive LIKE of a column against a bound pattern.
QString likeNoCase(const QSqlDatabase &db, const QString &column, const QString &placeholder);

// The one stored form of dates and date-times: 'YYYY-MM-DD HH:MM:SS'.
QString toStored(const QDate &date);
QString toStored(const QDateTime &dateTime);
QString toStoredTime(const QTime &time);
// A date to bind: its stored form, or null when there is none.
QVariant storedOrNull(const QDate &date);
// Reads a stored value back, whatever the driver returned (text or a date-time).
QDateTime dateTimeFrom(const QVariant &value);
QDate dateFrom(const QVariant &value);
// A date typed day/month/year ("05/03/2024", as a masked date box holds it):
// invalid unless all eight digits are there and make a real date. Stored
// with toStored like any other date.
QDate dateFromDayMonthYear(const QString &typed);
// The stored form of the very end of a day, so that a "to" date covers the whole day.
QString endOfDay(const QDate &date);

} // namespace dialect
