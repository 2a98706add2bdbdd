#include "registration/name_match.h"
#include "db/dialect.h"

QString sameName(const QString &column)
{
    return "UPPER(" + trimmedText(column) + ") = UPPER(?)";
}

QString matchesPattern(const QSqlDatabase &db, const QString &expression)
{
    // PostgreSQL takes a backslash in a LIKE pattern as an escape unless told
    // otherwise; the other engines have no escape character by default.
    if (dialect::engineOf(db) == Engine::PostgreSQL)
        return dialect::likeNoCase(db, expression, "?") + " ESCAPE ''";
    return dialect::likeNoCase(db, expression, "?");
}

QString trimmedText(const QString &column)
{
    return "LTRIM(RTRIM(COALESCE(" + column + ", '')))";
}

QString joinedWithBlanks(const QSqlDatabase &db, const QStringList &expressions)
{
    const QString glue = dialect::engineOf(db) == Engine::SqlServer ? " + ' ' + " : " || ' ' || ";
    return "(" + expressions.join(glue) + ")";
}
