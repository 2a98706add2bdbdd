#include "leads/lead_list.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "leads/lead_record.h"
#include <QSqlQuery>

namespace {

const char *kColumns =
    "SELECT T.DOC_DATE, T.DOC_NO, T.FILENO, C.CONSULTANT_NAME, T.CONSUTLTANT_RESPONSETXT, P.PARTY_NAME, T.DOC_DESC, "
    "P.BUSINESS_RELTYPE, T.PARTY_CODE, LT.LEAD_TYPE, LN.LEADREQ_TYPE, T.NOOF_PAX, T.NOOF_CHILD, T.CHILD_AGES, "
    "T.START_DT, T.TOUR_DAYS, T.END_DT, T.TOURIST_NAME, T.TOURIST_MOBNO, T.TOURIST_EMAIL, S.LEAD_STATUS, "
    "T.CREATED_BY, T.CREATED_ON, T.UPDATE_BY, T.UPDATE_ON, S.L_RED, S.L_GREEN, S.L_BLUE, S.L_F_RED, S.L_F_GREEN, "
    "S.L_F_BLUE FROM ";

// Positions in kColumns.
enum { DocDate, DocDesc = 6, StartDt = 14, EndDt = 16, CreatedBy = 21, Colours = 25 };

std::optional<int> colourPart(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const int part = value.toString().trimmed().toInt(&ok);
    if (!ok || part < 0 || part > 255)
        return std::nullopt;
    return part;
}

LeadListRow rowFrom(const QSqlQuery &query)
{
    LeadListRow row;
    for (int i = 0; i < CreatedBy; ++i) {
        const QVariant v = query.value(i);
        row.cells << ((i == DocDate || i == StartDt || i == EndDt) ? leadDateText(v) : v.toString().trimmed());
    }
    row.cells << leadStampText(query.value(CreatedBy), query.value(CreatedBy + 1))
              << leadStampText(query.value(CreatedBy + 2), query.value(CreatedBy + 3));
    row.description = query.value(DocDesc).toString().trimmed();
    row.back = leadColour(query.value(Colours), query.value(Colours + 1), query.value(Colours + 2));
    row.fore = leadColour(query.value(Colours + 3), query.value(Colours + 4), query.value(Colours + 5));
    return row;
}

} // namespace

QColor leadColour(const QVariant &red, const QVariant &green, const QVariant &blue)
{
    const auto r = colourPart(red), g = colourPart(green), b = colourPart(blue);
    if (!r || !g || !b)
        return {};
    return QColor(*r, *g, *b);
}

QList<LeadListRow> Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter)
{
    QList<LeadListRow> rows;
    if (!access.mayList())
        return rows;
    QString where = "T.DOC_CODE = ? AND T.DOC_DATE >= ? AND T.DOC_DATE <= ? AND " +
                    dialect::likeNoCase(db, "S.LEAD_STATUS", "?");
    QVariantList values{QString(kLeadCode), dialect::toStored(filter.from), dialect::endOfDay(filter.to),
                        filter.status.trimmed()};
    if (access.ownLeadsOnly()) {
        where += " AND T.CONSULTANT_CODE = ?";
        values << access.ownCode;
    }
    auto byNumber = [&](const QString &column, const QString &typed) {
        const auto number = wholeNumber(typed.trimmed());
        if (!number)
            return false;
        where += " AND " + column + " = ?";
        values << *number;
        return true;
    };
    switch (filter.option) {
    case LeadListOption::Status: break;
    case LeadListOption::Consultant:
        // An operator's consultant is already his own, whatever the box holds.
        if (access.seesAll() && !byNumber("T.CONSULTANT_CODE", filter.consultantCode))
            return rows;
        break;
    case LeadListOption::Party:
        if (!byNumber("T.PARTY_CODE", filter.partyCode))
            return rows;
        break;
    case LeadListOption::LeadNo:
        if (!byNumber("T.DOC_NO", filter.leadNo))
            return rows;
        break;
    case LeadListOption::MailAddress:
        where += " AND " + dialect::likeNoCase(db, "T.TOURIST_EMAIL", "?");
        values << filter.mailAddress.trimmed();
        break;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, kColumns + leadJoins() + " WHERE " + where + " ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC",
                  values))
        return rows;
    while (query.next())
        rows << rowFrom(query);
    return rows;
}
