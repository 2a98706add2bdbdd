#include "leads/lead_listing.h"
#include "db/dialect.h"
#include "db/date_text.h"
#include "leads/lead_rows.h"

namespace {

const QList<LeadField> &listingFields()
{
    static const QList<LeadField> fields = QList<LeadField>{
        {"T.DOC_DATE", LeadCell::Date},
        {"T.DOC_NO"},
        {"T.UPDATE_ON", LeadCell::DateTime},
        {"T.FILENO"},
        {"C.CONSULTANT_NAME"},
        {"T.CONSUTLTANT_RESPONSETXT"},
        {"P.PARTY_NAME"},
    } + leadKindFields() + QList<LeadField>{{"T.DOC_DESC"}} + leadTourFields();
    return fields;
}

// The listing's masters joined outer, so that the read also holds the leads
// the listing leaves out for a missing row, which its counts still count. Every
// master is keyed by its code: a join adds no rows.
const char *kOuterJoins = "M_TBL_TRANSACTION T "
                          "INNER JOIN M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE "
                          "LEFT JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                          "LEFT JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
                          "LEFT JOIN M_TBL_LEADNATURE LN ON LN.LEADREQ_CODE = T.LEADREQ_CODE "
                          "LEFT JOIN M_TBL_LEADTYPE LT ON LT.LEADTYPE_CODE = T.LEADTYPE_CODE "
                          "LEFT JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = T.CONSULTANT_CODE";

// After the colours: whether every master row was found (the listing shows
// the lead), then the codes the counts group by, in lead_listing::Code's order.
const char *kCountColumns =
    "CASE WHEN P.PARTY_CODE IS NULL OR PT.PARTYTYPE_CODE IS NULL OR LN.LEADREQ_CODE IS NULL "
    "OR LT.LEADTYPE_CODE IS NULL OR C.CONSULTANT_CODE IS NULL THEN 0 ELSE 1 END, "
    "T.CONSULTANT_CODE, T.LEADTYPE_CODE, T.LEADREQ_CODE, T.LEADSTATUS_CODE, "
    "CASE WHEN P.PARTY_CODE IS NULL THEN 0 ELSE 1 END, P.BUSINESS_RELTYPE";

} // namespace

std::optional<QString> leadListingStatement(QSqlDatabase db, const LeadListingFilter &filter, QVariantList &values)
{
    const auto where = leadListingWhere(db, filter, values);
    if (!where)
        return std::nullopt;
    return "SELECT " + leadSelectList(listingFields()) + ", " + kCountColumns + " FROM " + kOuterJoins + " WHERE " +
           *where + " ORDER BY " + kLeadOrder;
}

std::optional<QString> leadListingWhere(QSqlDatabase db, const LeadListingFilter &filter, QVariantList &values)
{
    QString where = leadDateRange(filter.from, filter.to, values);
    auto byNumber = [&](const QString &column, const QString &typed) -> std::optional<QString> {
        if (!addNumberCondition(where, values, column, typed))
            return std::nullopt;
        return where;
    };
    switch (filter.option) {
    case LeadListingOption::Consultant: return byNumber("T.CONSULTANT_CODE", filter.consultantCode);
    case LeadListingOption::Party: return byNumber("T.PARTY_CODE", filter.partyCode);
    case LeadListingOption::Status: break;
    }
    values << filter.status.trimmed();
    return where + " AND " + dialect::likeNoCase(db, "S.LEAD_STATUS", "?");
}

ReadResult<QList<LeadListRow>> Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter)
{
    return Lead_CollectRows([&](const LeadRowSink &sink) { return Lead_Listing(db, filter, sink); });
}

Outcome Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter, const LeadRowSink &sink,
                    const LeadListingCounter &count)
{
    QVariantList values;
    const auto statement = leadListingStatement(db, filter, values);
    if (!statement)
        return Outcome::done();
    RowCursor rows(db);
    if (const Outcome ran = rows.run(*statement, values); !ran)
        return ran;
    // The shown flag and the codes follow the row's own columns and colours.
    const int shownColumn = leadColumnCount(listingFields());
    const DateText dates;
    LeadListRow row;
    while (rows.next()) {
        if (count)
            count(rows, shownColumn + 1);
        if (sink && rows.value(shownColumn).toInt() == 1) {
            leadRowFrom(rows, listingFields(), dates, row);
            sink(row);
        }
    }
    return rows.end();
}
