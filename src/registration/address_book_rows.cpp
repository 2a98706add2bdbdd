#include "registration/address_book_rows.h"
#include "registration/registration_common.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

QString addressBookFrom(WithGroup group)
{
    QString from = " FROM M_TBL_ADDRESSBOOK a "
                   "INNER JOIN M_TBL_PARTYTYPE b ON b.PARTYTYPE_CODE = a.BUSINESS_TYPECODE "
                   "INNER JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = a.COUNTRY_CODE "
                   "INNER JOIN M_TBL_CSP_STATE d ON d.STATE_CODE = a.STATE_CODE AND d.COUNTRY_CODE = c.COUNTRY_CODE "
                   "INNER JOIN M_TBL_CSP_PLACE e ON e.PLACE_CODE = a.PLACE_CODE AND e.STATE_CODE = d.STATE_CODE "
                   "AND e.COUNTRY_CODE = d.COUNTRY_CODE ";
    if (group == WithGroup::Yes)
        from += "INNER JOIN M_TBL_PARTYGROUP g ON g.GROUP_CODE = a.GROUP_CODE ";
    return from;
}

namespace {

// "BY - ON": an empty half is left out, so two empty halves give " - ".
QString byOn(const QSqlQuery &query, const char *by, const char *on)
{
    return query.value(by).toString().trimmed() + " - " + dateTimeText(query.value(on));
}

} // namespace

AddressBookRow addressBookRowFrom(const QSqlQuery &query)
{
    const auto text = [&query](const char *column) { return query.value(column).toString().trimmed(); };
    AddressBookRow row;
    row.code = text("BUSINESS_CODE");
    if (query.record().contains("GROUP_NAME"))
        row.groupName = text("GROUP_NAME");
    row.businessType = text("PARTY_TYPE");
    row.businessName = text("BUSINESS_NAME");
    row.personName = text("CONT_NAME");
    row.contactNos = text("MOBILE_NOS");
    row.email = text("EMAIL_ADDRESS");
    row.address = text("ADDRESS");
    row.place = text("PLACE_NAME");
    row.state = text("STATE_NAME");
    row.country = text("COUNTRY_NAME");
    row.createdByOn = byOn(query, "CREATED_BY", "CREATED_ON");
    row.updateByOn = byOn(query, "UPDATE_BY", "UPDATE_ON");
    return row;
}
