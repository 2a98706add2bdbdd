/*
 * Searches leads by date range, status and one chosen option. Both Lead_Search forms run the same
 * query: the collecting one calls the sink one and gathers its rows. The role's bounds come from
 * Lead_ReadForRole, and this code supplies only the fields and the option's extra condition.
 */
#include "leads/lead_search.h"
#include "db/dialect.h"
#include "leads/lead_rows.h"

namespace {

const QList<LeadField> &searchFields()
{
    // Built once and shared by later searches; the order here is the order of the cells in each
    // row.
    static const QList<LeadField> fields =
        leadOpeningFields() + leadKindFields() + QList<LeadField>{{"T.DOC_DESC"}} + leadTourFields();
    return fields;
}

// The condition of the option chosen; false when its text matches nothing.
bool addOptionConditionLeadSearch(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter, QString &where,
                        QVariantList &values)
{
    switch (filter.option) {
    // The status condition is already in the role's part for every option, so nothing is added.
    case LeadSearchOption::Status: return true;
    case LeadSearchOption::Consultant: return addConsultantCondition(access, where, values, filter.consultantCode);
    case LeadSearchOption::FileNo:
        where += " AND " + dialect::likeNoCase(db, "T.FILENO", "?");
        // A prefix match: "AB12 " becomes "AB12%" and finds "AB123", while an empty box becomes
        // "%".
        values << filter.fileNo.trimmed() + "%";
        return true;
    case LeadSearchOption::LeadNo: return addNumberCondition(where, values, "T.DOC_NO", filter.leadNo);
    }
    return true;
}

} // namespace

ReadResult<QList<LeadListRow>> Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter)
{
    return Lead_CollectRows([&](const LeadRowSink &sink) { return Lead_Search(db, access, filter, sink); });
}

Outcome Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter, const LeadRowSink &sink)
{
    const LeadOptionCondition option = [&](QString &where, QVariantList &values) {
        return addOptionConditionLeadSearch(db, access, filter, where, values);
    };
    return Lead_ReadForRole(db, access, searchFields(), filter.from, filter.to, filter.status, option, sink);
}
