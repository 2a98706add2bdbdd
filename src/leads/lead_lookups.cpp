#include "leads/lead_lookups.h"
#include "app/number_text.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace {

struct MasterColumns {
    const char *table, *code, *name, *order;
};

MasterColumns columnsOf(LeadMaster master)
{
    switch (master) {
    case LeadMaster::LeadType: return {"M_TBL_LEADTYPE", "LEADTYPE_CODE", "LEAD_TYPE", "LEAD_TYPE"};
    case LeadMaster::LeadRequest: return {"M_TBL_LEADNATURE", "LEADREQ_CODE", "LEADREQ_TYPE", "LEADREQ_TYPE"};
    case LeadMaster::LeadStatus: break;
    }
    return {"M_TBL_LEADSTATUS", "LEADSTATUS_CODE", "LEAD_STATUS", "LEAD_SLNO"};
}

} // namespace

QStringList Lead_MasterNames(QSqlDatabase db, LeadMaster master, bool withLocking)
{
    const MasterColumns m = columnsOf(master);
    QString statement = QString("SELECT %1 FROM %2").arg(m.name, m.table);
    // A status without a lock flag is not a locking one.
    if (master == LeadMaster::LeadStatus && !withLocking)
        statement += " WHERE LEAD_LOCK IS NULL OR LEAD_LOCK <> 'Y'";
    statement += QString(" ORDER BY %1").arg(m.order);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QStringList names;
    if (!sql::run(query, statement))
        return names;
    while (query.next())
        names << query.value(0).toString().trimmed();
    return names;
}

qint64 Lead_MasterCode(QSqlDatabase db, LeadMaster master, const QString &name)
{
    const MasterColumns m = columnsOf(master);
    const QVariant code =
        sql::scalar(db, QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(m.code, m.table, m.name), {name.trimmed()});
    return code.isValid() ? code.toLongLong() : 0;
}

QString Lead_ConsultantName(QSqlDatabase db, const QString &codeText)
{
    const auto code = wholeNumber(codeText.trimmed());
    if (!code)
        return {};
    return sql::scalar(db, "SELECT CONSULTANT_NAME FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {*code})
        .toString()
        .trimmed();
}

bool Lead_ConsultantExists(QSqlDatabase db, const QString &codeText)
{
    const auto code = wholeNumber(codeText.trimmed());
    return code && sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {*code})
                           .toLongLong() > 0;
}

LeadParty Lead_PartyDetails(QSqlDatabase db, const QString &codeText)
{
    LeadParty party;
    const auto code = wholeNumber(codeText.trimmed());
    if (!code)
        return party;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (sql::run(query,
                 "SELECT P.PARTY_NAME, P.BUSINESS_RELTYPE FROM M_TBL_PARTY P INNER JOIN M_TBL_PARTYTYPE PT "
                 "ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE WHERE P.PARTY_CODE = ?",
                 {*code}) &&
        query.next()) {
        party.name = query.value(0).toString().trimmed();
        party.relationType = query.value(1).toString().trimmed();
    }
    return party;
}

bool Lead_IsLockingStatus(QSqlDatabase db, qint64 statusCode)
{
    return sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = ? AND LEAD_LOCK = 'Y'",
                       {statusCode})
               .toLongLong() > 0;
}
