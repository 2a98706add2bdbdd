#include "leads/lead_list.h"
#include "db/dialect.h"
#include "leads/lead_rows.h"
#include <optional>

namespace {

const QList<LeadField> &listFields()
{
    static const QList<LeadField> fields = QList<LeadField>{
        {"T.DOC_DATE", LeadCell::Date},
        {"T.DOC_NO"},
        {"T.FILENO"},
        {"C.CONSULTANT_NAME"},
        {"T.CONSUTLTANT_RESPONSETXT"},
        {"P.PARTY_NAME"},
        {"T.DOC_DESC"},
        {"P.BUSINESS_RELTYPE"},
        {"T.PARTY_CODE"},
        {"LT.LEAD_TYPE"},
        {"LN.LEADREQ_TYPE"},
    } + leadTourFields();
    return fields;
}

std::optional<int> colourPart(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    // Read as a number straight away; stored text may carry blanks around it.
    const bool number = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
    const int part = number ? value.toInt(&ok) : value.toString().trimmed().toInt(&ok);
    if (!ok || part < 0 || part > 255)
        return std::nullopt;
    return part;
}

} // namespace

QColor leadColour(const QVariant &red, const QVariant &green, const QVariant &blue)
{
    const auto r = colourPart(red), g = colourPart(green), b = colourPart(blue);
    if (!r || !g || !b)
        return {};
    return QColor(*r, *g, *b);
}

ReadResult<QList<LeadListRow>> Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter)
{
    QList<LeadListRow> rows;
    if (const Outcome read = Lead_List(db, access, filter, [&rows](const LeadListRow &row) { rows << row; }); !read)
        return ReadResult<QList<LeadListRow>>::failed(read);
    return ReadResult<QList<LeadListRow>>::found(rows);
}

Outcome Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter, const LeadRowSink &sink)
{
    if (!access.mayList())
        return Outcome::done();
    QVariantList values;
    QString where = leadRoleWhere(db, access, filter.from, filter.to, filter.status, values);
    switch (filter.option) {
    case LeadListOption::Status: break;
    case LeadListOption::Consultant:
        // An operator's consultant is already his own, whatever the box holds.
        if (access.seesAll() && !addNumberCondition(where, values, "T.CONSULTANT_CODE", filter.consultantCode))
            return Outcome::done();
        break;
    case LeadListOption::Party:
        if (!addNumberCondition(where, values, "T.PARTY_CODE", filter.partyCode))
            return Outcome::done();
        break;
    case LeadListOption::LeadNo:
        if (!addNumberCondition(where, values, "T.DOC_NO", filter.leadNo))
            return Outcome::done();
        break;
    case LeadListOption::MailAddress:
        where += " AND " + dialect::likeNoCase(db, "T.TOURIST_EMAIL", "?");
        values << filter.mailAddress.trimmed();
        break;
    }
    return Lead_ReadRows(db, listFields(), where, values, sink);
}
