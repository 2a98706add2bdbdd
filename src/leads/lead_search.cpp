#include "leads/lead_search.h"
#include "db/dialect.h"
#include "leads/lead_rows.h"

namespace {

const QList<LeadField> &searchFields()
{
    static const QList<LeadField> fields = QList<LeadField>{
        {"T.DOC_DATE", LeadCell::Date},
        {"T.DOC_NO"},
        {"T.FILENO"},
        {"C.CONSULTANT_NAME"},
        {"T.CONSUTLTANT_RESPONSETXT"},
        {"P.BUSINESS_RELTYPE"},
        {"T.PARTY_CODE"},
        {"LT.LEAD_TYPE"},
        {"LN.LEADREQ_TYPE"},
        {"T.DOC_DESC"},
    } + leadTourFields();
    return fields;
}

} // namespace

ReadResult<QList<LeadListRow>> Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter)
{
    QList<LeadListRow> rows;
    if (const Outcome read = Lead_Search(db, access, filter, [&rows](const LeadListRow &row) { rows << row; }); !read)
        return ReadResult<QList<LeadListRow>>::failed(read);
    return ReadResult<QList<LeadListRow>>::found(rows);
}

Outcome Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter, const LeadRowSink &sink)
{
    if (!access.mayList())
        return Outcome::done();
    QVariantList values;
    QString where = leadRoleWhere(db, access, filter.from, filter.to, filter.status, values);
    switch (filter.option) {
    case LeadSearchOption::Status: break;
    case LeadSearchOption::Consultant:
        // An operator's consultant is already his own, whatever the box holds.
        if (access.seesAll() && !addNumberCondition(where, values, "T.CONSULTANT_CODE", filter.consultantCode))
            return Outcome::done();
        break;
    case LeadSearchOption::FileNo:
        where += " AND " + dialect::likeNoCase(db, "T.FILENO", "?");
        values << filter.fileNo.trimmed() + "%";
        break;
    case LeadSearchOption::LeadNo:
        if (!addNumberCondition(where, values, "T.DOC_NO", filter.leadNo))
            return Outcome::done();
        break;
    }
    return Lead_ReadRows(db, searchFields(), where, values, sink);
}
