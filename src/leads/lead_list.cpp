/*
 * Reads the lead list for one role and filter. The field list, date range, status and chosen
 * option's condition go to Lead_ReadForRole, which feeds each lead to a sink; the other overload
 * collects those rows into a list.
 */
#include "leads/lead_list.h"
#include "db/dialect.h"
#include "leads/lead_rows.h"
#include <optional>

namespace {

const QList<LeadField> &listFields()
{
    // This order is the grid's column order from column 2 on: the opening fields have to fill
    // columns 2 to 6 for the description to land in column 8, kDescriptionColumn.
    static const QList<LeadField> fields = leadOpeningFields() +
                                           QList<LeadField>{{"P.PARTY_NAME"}, {"T.DOC_DESC"}} + leadKindFields() +
                                           leadTourFields();
    return fields;
}

// Accepts 0 to 255: " 200 " gives 200, while NULL, "256" or text that is no number gives no value.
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

// The condition of the option chosen; false when its text matches nothing.
bool addOptionCondition(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter, QString &where,
                        QVariantList &values)
{
    switch (filter.option) {
    case LeadListOption::Status: return true;
    case LeadListOption::Consultant: return addConsultantCondition(access, where, values, filter.consultantCode);
    case LeadListOption::Party: return addNumberCondition(where, values, "T.PARTY_CODE", filter.partyCode);
    case LeadListOption::LeadNo: return addNumberCondition(where, values, "T.DOC_NO", filter.leadNo);
    // No wildcards are added, so the typed text alone sets the pattern. Its value must be appended
    // in step with the "?" it fills.
    case LeadListOption::MailAddress:
        where += " AND " + dialect::likeNoCase(db, "T.TOURIST_EMAIL", "?");
        values << filter.mailAddress.trimmed();
        return true;
    }
    return true;
}

} // namespace

QColor leadColour(const QVariant &red, const QVariant &green, const QVariant &blue)
{
    const auto r = colourPart(red), g = colourPart(green), b = colourPart(blue);
    // One unusable part voids the whole colour: the result is an invalid QColor, which differs
    // from black, the valid 0, 0, 0.
    if (!r || !g || !b)
        return {};
    return QColor(*r, *g, *b);
}

ReadResult<QList<LeadListRow>> Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter)
{
    return Lead_CollectRows([&](const LeadRowSink &sink) { return Lead_List(db, access, filter, sink); });
}

Outcome Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter, const LeadRowSink &sink)
{
    // Captures the arguments by reference, so it must not outlive this call.
    const LeadOptionCondition option = [&](QString &where, QVariantList &values) {
        return addOptionCondition(db, access, filter, where, values);
    };
    return Lead_ReadForRole(db, access, listFields(), filter.from, filter.to, filter.status, option, sink);
}
