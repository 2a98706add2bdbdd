/*
 * Builds the pieces of SQL that change with the engine and converts dates to and from their stored
 * text form. Each SQL helper asks engineOf for the engine and returns a fragment for the caller to
 * place in its statement. The hint and suffix helpers return an empty string where the engine
 * needs nothing, so a caller can add both without testing the engine. The date functions need no
 * connection: some write the text, and dateTimeFrom reads it back.
 */
#include "db/dialect.h"
#include <QSqlDriver>

namespace dialect {

Engine engineOf(const QSqlDatabase &db)
{
    const QString driver = db.driverName();
    if (driver == "QSQLITE")
        return Engine::SQLite;
    if (driver == "QPSQL")
        return Engine::PostgreSQL;
    // A driver of another name, such as ODBC, is told by the DBMS it reports; an unknown one, or
    // no driver at all, counts as SQL Server.
    switch (db.driver() ? db.driver()->dbmsType() : QSqlDriver::UnknownDbms) {
    case QSqlDriver::PostgreSQL: return Engine::PostgreSQL;
    case QSqlDriver::SQLite: return Engine::SQLite;
    default: return Engine::SqlServer;
    }
}

QString serverNow(const QSqlDatabase &db)
{
    switch (engineOf(db)) {
    case Engine::SQLite: return "datetime('now','localtime')";
    case Engine::PostgreSQL: return "to_char(LOCALTIMESTAMP, 'YYYY-MM-DD HH24:MI:SS')";
    case Engine::SqlServer: return "CONVERT(VARCHAR(19), GETDATE(), 120)";
    }
    return {};
}

QString topPrefix(const QSqlDatabase &db, int n)
{
    return engineOf(db) == Engine::SqlServer ? QString("TOP %1 ").arg(n) : QString();
}

QString limitSuffix(const QSqlDatabase &db, int n)
{
    return engineOf(db) == Engine::SqlServer ? QString() : QString(" LIMIT %1").arg(n);
}

QString holdRowsHint(const QSqlDatabase &db)
{
    return engineOf(db) == Engine::SqlServer ? QString(" WITH (UPDLOCK, ROWLOCK)") : QString();
}

QString holdRowsSuffix(const QSqlDatabase &db)
{
    return engineOf(db) == Engine::PostgreSQL ? QString(" FOR UPDATE") : QString();
}

QString shareRowsHint(const QSqlDatabase &db)
{
    return engineOf(db) == Engine::SqlServer ? QString(" WITH (REPEATABLEREAD, ROWLOCK)") : QString();
}

QString shareRowsSuffix(const QSqlDatabase &db)
{
    return engineOf(db) == Engine::PostgreSQL ? QString(" FOR SHARE") : QString();
}

QString insertEndingTransaction(const QSqlDatabase &db)
{
    return engineOf(db) == Engine::SQLite ? QString("INSERT OR ROLLBACK") : QString("INSERT");
}

QString serverNowBound(const QSqlDatabase &db, QVariantList &values)
{
    if (engineOf(db) != Engine::SQLite)
        return serverNow(db);
    // Appended at the end of the list, so the call must come when the values of all earlier
    // placeholders are already in it.
    values << toStored(QDateTime::currentDateTime());
    return "?";
}

QString likeNoCase(const QSqlDatabase &db, const QString &column, const QString &placeholder)
{
    switch (engineOf(db)) {
    case Engine::PostgreSQL: return column + " ILIKE " + placeholder;
    // SQLite's LIKE ignores ASCII case; SQL Server follows its collation.
    default: return column + " LIKE " + placeholder;
    }
}

QString toStored(const QDate &date)
{
    return date.isValid() ? date.toString("yyyy-MM-dd") + " 00:00:00" : QString();
}

QVariant storedOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(toStored(date)) : QVariant();
}

QString toStored(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString("yyyy-MM-dd HH:mm:ss") : QString();
}

QString toStoredTime(const QTime &time)
{
    // A time is stored under a fixed day: 09:05 becomes "1900-01-01 09:05:00".
    return time.isValid() ? "1900-01-01 " + time.toString("HH:mm:ss") : QString();
}

QDateTime dateTimeFrom(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString().trimmed();
    // Cutting at 19 characters drops fractions of a second: "2024-03-05 14:30:00.123" reads as
    // 14:30:00. Text with a T between date and time falls to the ISO attempt, and a bare date to
    // the last one, at midnight; text that fits none gives an invalid value.
    QDateTime parsed = QDateTime::fromString(text.left(19), "yyyy-MM-dd HH:mm:ss");
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text.left(19), Qt::ISODate);
    if (!parsed.isValid())
        parsed = QDateTime(QDate::fromString(text.left(10), "yyyy-MM-dd"), QTime(0, 0));
    return parsed;
}

QDate dateFrom(const QVariant &value)
{
    return dateTimeFrom(value).date();
}

QDate dateFromDayMonthYear(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.size() != 10)
        return {};
    // Checked by position, slashes at 2 and 5 and digits elsewhere, so blanks left in a mask are
    // refused.
    for (int i = 0; i < text.size(); ++i) {
        const bool slash = i == 2 || i == 5;
        if (slash ? text[i] != QLatin1Char('/') : !text[i].isDigit())
            return {};
    }
    // The shape is right by now, but the calendar still decides: "31/02/2024" comes back invalid.
    return QDate::fromString(text, "dd/MM/yyyy");
}

QString endOfDay(const QDate &date)
{
    return date.isValid() ? date.toString("yyyy-MM-dd") + " 23:59:59" : QString();
}

} // namespace dialect
