#include "leads/lead_listing_summary.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace {

const char *kColours = "S.L_RED, S.L_GREEN, S.L_BLUE, S.L_F_RED, S.L_F_GREEN, S.L_F_BLUE";

struct SummaryQuery {
    QString shown;   // the shown columns, the count last
    QString joins;   // after the lead T; the status S is always joined for the status filter
    QString groupBy; // besides the shown names
    QString orderBy;
    bool coloured = false;
};

SummaryQuery queryOf(LeadSummary summary)
{
    const QString status = " INNER JOIN M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE";
    switch (summary) {
    case LeadSummary::ConsultantStatus:
        return {"C.CONSULTANT_NAME, S.LEAD_STATUS, COUNT(S.LEAD_STATUS)",
                " INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = T.CONSULTANT_CODE" + status,
                QString("T.CONSULTANT_CODE, C.CONSULTANT_NAME, S.LEAD_STATUS, ") + kColours,
                "C.CONSULTANT_NAME, S.LEAD_STATUS", true};
    case LeadSummary::LeadType:
        return {"LT.LEAD_TYPE, COUNT(LT.LEAD_TYPE)",
                " INNER JOIN M_TBL_LEADTYPE LT ON LT.LEADTYPE_CODE = T.LEADTYPE_CODE" + status,
                "T.LEADTYPE_CODE, LT.LEAD_TYPE", "LT.LEAD_TYPE"};
    case LeadSummary::RelationRequest:
        return {"P.BUSINESS_RELTYPE, LN.LEADREQ_TYPE, COUNT(LN.LEADREQ_TYPE)",
                " INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE"
                " INNER JOIN M_TBL_LEADNATURE LN ON LN.LEADREQ_CODE = T.LEADREQ_CODE" +
                    status,
                "T.LEADREQ_CODE, P.BUSINESS_RELTYPE, LN.LEADREQ_TYPE", "P.BUSINESS_RELTYPE, LN.LEADREQ_TYPE"};
    case LeadSummary::Status:
        return {"S.LEAD_STATUS, COUNT(S.LEAD_STATUS)", status,
                QString("T.LEADSTATUS_CODE, S.LEAD_STATUS, ") + kColours, "S.LEAD_STATUS", true};
    }
    return {};
}

} // namespace

QList<LeadSummaryRow> Lead_Summary(QSqlDatabase db, LeadSummary summary, const LeadListingFilter &filter)
{
    QVariantList values;
    const auto where = leadListingWhere(db, filter, values);
    if (!where)
        return {};
    const SummaryQuery q = queryOf(summary);
    const int shown = q.shown.count(',') + 1;
    QString select = "SELECT " + q.shown;
    if (q.coloured)
        select += QString(", ") + kColours;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query,
                  select + " FROM M_TBL_TRANSACTION T" + q.joins + " WHERE " + *where + " GROUP BY " + q.groupBy +
                      " ORDER BY " + q.orderBy,
                  values))
        return {};
    QList<LeadSummaryRow> rows;
    while (query.next()) {
        LeadSummaryRow row;
        for (int i = 0; i < shown; ++i)
            row.cells << query.value(i).toString().trimmed();
        if (q.coloured) {
            row.back = leadColour(query.value(shown), query.value(shown + 1), query.value(shown + 2));
            row.fore = leadColour(query.value(shown + 3), query.value(shown + 4), query.value(shown + 5));
        }
        rows << row;
    }
    return rows;
}
