/*
 * Answers lookups on the tables a lead points to, with at most one query for each call. Master
 * names and codes are served by two functions that take their table and columns from columnsOf and
 * splice them into the SQL, while values from callers are bound. Codes typed as text go through
 * wholeNumber first, and text without a whole number is answered without asking the database.
 */
#include "leads/lead_lookups.h"
#include "app/number_text.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// These strings become part of the SQL text, so they must stay fixed identifiers and never carry
// user input. The sort column is separate from the name because statuses are listed by LEAD_SLNO.
struct MasterColumns {
    const char *table, *code, *name, *order;
};

MasterColumns columnsOf(LeadMaster master)
{
    switch (master) {
    case LeadMaster::LeadType: return {"M_TBL_LEADTYPE", "LEADTYPE_CODE", "LEAD_TYPE", "LEAD_TYPE"};
    case LeadMaster::LeadRequest: return {"M_TBL_LEADNATURE", "LEADREQ_CODE", "LEADREQ_TYPE", "LEADREQ_TYPE"};
    // Statuses leave the switch for the return below it, which gives the function a result on
    // every path.
    case LeadMaster::LeadStatus: break;
    }
    return {"M_TBL_LEADSTATUS", "LEADSTATUS_CODE", "LEAD_STATUS", "LEAD_SLNO"};
}

} // namespace

ReadResult<QStringList> Lead_MasterNames(QSqlDatabase db, LeadMaster master, bool withLocking)
{
    const MasterColumns m = columnsOf(master);
    QString statement = QString("SELECT %1 FROM %2").arg(m.name, m.table);
    // A status without a lock flag is not a locking one.
    if (master == LeadMaster::LeadStatus && !withLocking)
        statement += " WHERE LEAD_LOCK IS NULL OR LEAD_LOCK <> 'Y'";
    statement += QString(" ORDER BY %1").arg(m.order);
    return sql::readTexts(db, statement);
}

ReadResult<qint64> Lead_MasterCode(QSqlDatabase db, LeadMaster master, const QString &name)
{
    const MasterColumns m = columnsOf(master);
    // Only the typed name is trimmed; the column is compared as stored.
    return sql::readOne(db, QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(m.code, m.table, m.name), {name.trimmed()},
                        [](const QSqlQuery &query) { return query.value(0).toLongLong(); });
}

ReadResult<QString> Lead_ConsultantName(QSqlDatabase db, const QString &codeText)
{
    const auto code = wholeNumber(codeText.trimmed());
    if (!code)
        return ReadResult<QString>::notFound();
    return sql::readOne(db, "SELECT CONSULTANT_NAME FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {*code},
                        [](const QSqlQuery &query) { return query.value(0).toString().trimmed(); });
}

ReadResult<bool> Lead_ConsultantExists(QSqlDatabase db, const QString &codeText)
{
    const auto code = wholeNumber(codeText.trimmed());
    // Unlike the name lookup, this answers a plain false, so after ruling out a failure the caller
    // can read the value directly.
    if (!code)
        return ReadResult<bool>::found(false);
    return sql::readExists(db, "SELECT 1 FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {*code});
}

ReadResult<LeadParty> Lead_PartyDetails(QSqlDatabase db, const QString &codeText)
{
    const auto code = wholeNumber(codeText.trimmed());
    if (!code)
        return ReadResult<LeadParty>::notFound();
    return sql::readOne(db,
                        "SELECT P.PARTY_NAME, P.BUSINESS_RELTYPE FROM M_TBL_PARTY P INNER JOIN M_TBL_PARTYTYPE PT "
                        "ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE WHERE P.PARTY_CODE = ?",
                        {*code}, [](const QSqlQuery &query) {
                            return LeadParty{query.value(0).toString().trimmed(), query.value(1).toString().trimmed()};
                        });
}

ReadResult<bool> Lead_IsLockingStatus(QSqlDatabase db, qint64 statusCode)
{
    return sql::readExists(db, "SELECT 1 FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = ? AND LEAD_LOCK = 'Y'",
                           {statusCode});
}
