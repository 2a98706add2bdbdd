#include "registration/party_rows.h"
#include <QSqlQuery>
#include <QVariant>

const char *const kPartyWithMasters =
    " FROM M_TBL_PARTY a "
    "INNER JOIN M_TBL_PARTYTYPE b ON b.PARTYTYPE_CODE = a.PARTYTYPE_CODE "
    "INNER JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = a.COUNTRY_CODE "
    "INNER JOIN M_TBL_CSP_STATE d ON d.COUNTRY_CODE = a.COUNTRY_CODE AND d.STATE_CODE = a.STATE_CODE "
    "INNER JOIN M_TBL_CSP_PLACE e ON e.COUNTRY_CODE = a.COUNTRY_CODE AND e.STATE_CODE = a.STATE_CODE "
    "AND e.PLACE_CODE = a.PLACE_CODE ";

PartyRow partyRowFrom(const QSqlQuery &query)
{
    const auto text = [&query](const char *column) { return query.value(column).toString().trimmed(); };
    PartyRow row;
    row.code = text("PARTY_CODE");
    row.partyType = text("PARTY_TYPE");
    row.name = text("PARTY_NAME");
    row.contactPerson = text("PERSON_NAME");
    row.mobileNos = text("MOBILE_NOS");
    row.email = text("EMAIL_ADD");
    row.place = text("PLACE_NAME");
    row.state = text("STATE_NAME");
    row.country = text("COUNTRY_NAME");
    return row;
}
