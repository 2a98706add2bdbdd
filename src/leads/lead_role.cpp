/*
 * Turns a login into lead rights: the login's consultant code is read afresh, then that
 * consultant's role, and any failure on the way ends with the default role, which lists and saves
 * nothing.
 */
#include "leads/lead_role.h"
#include "app/logon_logic.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

ConsultantRole roleOf(const QString &trimmedRole)
{
    if (trimmedRole.isEmpty())
        return ConsultantRole::Blank;
    if (trimmedRole == "OPERATOR")
        return ConsultantRole::Operator;
    // The match is case sensitive: "Admin" falls through to Other and so reaches its own leads
    // only.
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
    // A failed read ends here too, with readError set and the role still NoConsultant.
    if (!role.isFound())
        return access;
    access.roleText = role.value();
    access.role = roleOf(access.roleText);
    return access;
}

LeadAccess Lead_AccessOfLogin(QSqlDatabase db, LoginValues *login)
{
    if (!login)
        return Lead_Access(db, 0);
    // The role is not looked up under a consultant code that could not be refreshed.
    if (const ReadResult<bool> link = logon::rereadConsultant(db, *login); link.isFailed()) {
        LeadAccess none;
        none.ownCode = login->User_ConsultantCode;
        none.readError = link.error();
        return none;
    }
    return Lead_Access(db, login->User_ConsultantCode);
}
