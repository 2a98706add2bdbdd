#include "db/schema_rights.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace {

// A file opened read-only (or one the user may not write) refuses any write;
// rewriting the header's user version with its own value is the smallest.
bool sqliteMayWrite(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec("PRAGMA user_version") || !query.next())
        return true;
    const int value = query.value(0).toInt();
    query.finish();
    if (query.exec(QString("PRAGMA user_version = %1").arg(value)))
        return true;
    return sqliteResultCode(query.lastError()) != kSqliteReadOnly;
}

} // namespace

int sqliteResultCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool mayChangeSchema(const QSqlDatabase &db)
{
    QString statement;
    switch (dialect::engineOf(db)) {
    case Engine::SQLite: return sqliteMayWrite(db);
    case Engine::PostgreSQL:
        // ALTER TABLE needs the table's owner (or a member of its role).
        statement = "SELECT CASE WHEN has_schema_privilege(current_schema(), 'CREATE') AND NOT EXISTS "
                    "(SELECT 1 FROM pg_tables WHERE schemaname = current_schema() "
                    "AND NOT pg_has_role(tableowner, 'USAGE')) THEN 1 ELSE 0 END";
        break;
    case Engine::SqlServer:
        statement = "SELECT CASE WHEN HAS_PERMS_BY_NAME(DB_NAME(), 'DATABASE', 'CREATE TABLE') = 1 AND "
                    "HAS_PERMS_BY_NAME(SCHEMA_NAME(), 'SCHEMA', 'ALTER') = 1 THEN 1 ELSE 0 END";
        break;
    }
    Outcome asked;
    const QVariant answer = sql::scalar(db, statement, {}, &asked);
    return !asked || answer.toInt() == 1;
}
