#include "leads/lead_listing.h"
#include "db/dialect.h"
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
        {"P.BUSINESS_RELTYPE"},
        {"T.PARTY_CODE"},
        {"LT.LEAD_TYPE"},
        {"LN.LEADREQ_TYPE"},
        {"T.DOC_DESC"},
    } + leadTourFields();
    return fields;
}

} // namespace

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
    QList<LeadListRow> rows;
    if (const Outcome read = Lead_Listing(db, filter, [&rows](const LeadListRow &row) { rows << row; }); !read)
        return ReadResult<QList<LeadListRow>>::failed(read);
    return ReadResult<QList<LeadListRow>>::found(rows);
}

Outcome Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter, const LeadRowSink &sink)
{
    QVariantList values;
    const auto where = leadListingWhere(db, filter, values);
    if (!where)
        return Outcome::done();
    return Lead_ReadRows(db, listingFields(), *where, values, sink);
}
