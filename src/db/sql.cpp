#include "db/sql.h"

namespace sql {

const char *const kBusyText = "THE DATABASE IS BUSY WITH ANOTHER WORKSTATION. PLEASE TRY AGAIN IN A MOMENT ....";

namespace {

// PostgreSQL reports its SQLSTATE; through ODBC the code may be the driver's
// own, so the message is read too. SQLite's messages are always in English.
Outcome::Fault faultOf(const QSqlError &error)
{
    const QString code = error.nativeErrorCode().trimmed();
    const QString text = error.databaseText() + ' ' + error.driverText();
    const auto either = [&](const char *state, const char *words) {
        return code == QLatin1String(state) || text.contains(QLatin1String(state)) ||
               text.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    if (either("23505", "duplicate key value") || text.contains("UNIQUE constraint failed"))
        return Outcome::Fault::DuplicateKey;
    // Deadlock, serialization failure, lock not available.
    if (either("40P01", "deadlock detected") || either("40001", "could not serialize") ||
        either("55P03", "could not obtain lock"))
        return Outcome::Fault::Locked;
    if (text.contains("database is locked") || text.contains("database table is locked"))
        return Outcome::Fault::Locked;
    return Outcome::Fault::Other;
}

} // namespace

QString errorText(const QSqlQuery &query) { return failure(query.lastError()).error; }

Outcome failure(const QSqlError &error)
{
    const Outcome::Fault fault = faultOf(error);
    if (fault == Outcome::Fault::Locked)
        return Outcome::failed(kBusyText, fault);
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    if (text.isEmpty())
        text = "The database did not accept the statement.";
    return Outcome::failed(text, fault);
}

Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return failure(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return failure(query.lastError());
    return Outcome::done();
}

Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    return run(query, statement, values);
}

QVariant scalar(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                Outcome *outcome)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Outcome result = run(query, statement, values);
    const bool row = result && query.next();
    // A fetch that failed is a failure, not an empty answer.
    if (result && !row && query.lastError().type() != QSqlError::NoError)
        result = failure(query.lastError());
    if (outcome)
        *outcome = result;
    return row ? query.value(0) : QVariant();
}

} // namespace sql
