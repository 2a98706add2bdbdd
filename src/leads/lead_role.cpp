#include "leads/lead_role.h"
#include "db/sql.h"
#include <QSqlQuery>

ConsultantRole roleOf(const QString &trimmedRole)
{
    if (trimmedRole.isEmpty())
        return ConsultantRole::Blank;
    if (trimmedRole == "OPERATOR")
        return ConsultantRole::Operator;
    if (trimmedRole == "ADMIN")
        return ConsultantRole::Admin;
    return ConsultantRole::Other;
}

LeadAccess Lead_Access(QSqlDatabase db, qint64 userConsultantCode)
{
    LeadAccess access;
    access.ownCode = userConsultantCode;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, "SELECT TC_ROLE FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {userConsultantCode}) ||
        !query.next())
        return access;
    access.roleText = query.value(0).toString().trimmed();
    access.role = roleOf(access.roleText);
    return access;
}
