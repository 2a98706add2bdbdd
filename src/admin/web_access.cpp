#include "admin/web_access.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace web_access {

Shown find(QSqlDatabase db, const QString &typedId)
{
    Shown shown;
    bool numeric = false;
    const qint64 id = typedId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return shown;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, "SELECT FULL_NAME, Web_Access FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {id}) ||
        !query.next())
        return shown;
    shown.found = true;
    shown.loginId = id;
    shown.fullName = query.value(0).toString().trimmed();
    shown.flag = query.value(1).toString().trimmed();
    return shown;
}

Outcome save(QSqlDatabase db, qint64 loginId, const QString &flag)
{
    QSqlQuery query(db);
    const Outcome result =
        sql::run(query, "UPDATE MST_LOGINDETAILS SET Web_Access = ? WHERE LOGIN_ID = ?", {flag.trimmed(), loginId});
    if (result && query.numRowsAffected() == 0)
        return Outcome::failed(QString("The login %1 no longer exists; nothing was saved.").arg(loginId));
    return result;
}

} // namespace web_access
