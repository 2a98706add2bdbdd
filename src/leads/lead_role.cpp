#include "leads/lead_role.h"
#include "db/sql_reads.h"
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
    const ReadResult<QString> role =
        sql::readOne(db, "SELECT TC_ROLE FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {userConsultantCode},
                     [](const QSqlQuery &query) { return query.value(0).toString().trimmed(); });
    if (role.isFailed())
        access.readError = role.error();
    if (!role.isFound())
        return access;
    access.roleText = role.value();
    access.role = roleOf(access.roleText);
    return access;
}
