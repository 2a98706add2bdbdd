#include "leads/lead_search.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "leads/lead_rows.h"

namespace {

const QList<LeadField> &searchFields()
{
    static const QList<LeadField> fields = {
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
        {"T.NOOF_PAX"},
        {"T.NOOF_CHILD"},
        {"T.CHILD_AGES"},
        {"T.START_DT", LeadCell::Date},
        {"T.TOUR_DAYS"},
        {"T.END_DT", LeadCell::Date},
        {"T.TOURIST_NAME"},
        {"T.TOURIST_MOBNO"},
        {"T.TOURIST_EMAIL"},
        {"S.LEAD_STATUS"},
        {"T.CREATED_BY", LeadCell::Stamp, "T.CREATED_ON"},
        {"T.UPDATE_BY", LeadCell::Stamp, "T.UPDATE_ON"},
    };
    return fields;
}

} // namespace

QList<LeadListRow> Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter)
{
    if (!access.mayList())
        return {};
    QVariantList values;
    QString where = leadDateRange(filter.from, filter.to, values);
    where += " AND " + dialect::likeNoCase(db, "S.LEAD_STATUS", "?");
    values << filter.status.trimmed();
    if (access.ownLeadsOnly()) {
        where += " AND T.CONSULTANT_CODE = ?";
        values << access.ownCode;
    }
    auto byNumber = [&](const QString &column, const QString &typed) {
        const auto number = wholeNumber(typed);
        if (!number)
            return false;
        where += " AND " + column + " = ?";
        values << *number;
        return true;
    };
    switch (filter.option) {
    case LeadSearchOption::Status: break;
    case LeadSearchOption::Consultant:
        // An operator's consultant is already his own, whatever the box holds.
        if (access.seesAll() && !byNumber("T.CONSULTANT_CODE", filter.consultantCode))
            return {};
        break;
    case LeadSearchOption::FileNo:
        where += " AND " + dialect::likeNoCase(db, "T.FILENO", "?");
        values << filter.fileNo.trimmed() + "%";
        break;
    case LeadSearchOption::LeadNo:
        if (!byNumber("T.DOC_NO", filter.leadNo))
            return {};
        break;
    }
    return Lead_ReadRows(db, searchFields(), where, values);
}
