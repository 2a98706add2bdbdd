#include "db/sql.h"
#include <QSqlError>

namespace sql {

QString errorText(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    if (text.isEmpty())
        text = "The database did not accept the statement.";
    return text;
}

Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return Outcome::failed(errorText(query));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return Outcome::failed(errorText(query));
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
    if (outcome)
        *outcome = result;
    if (!result || !query.next())
        return {};
    return query.value(0);
}

} // namespace sql
