#include "registration/address_book_rows.h"
#include "db/date_text.h"
#include "db/row_cursor.h"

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

AddressBookRowMaker::AddressBookRowMaker(const RowCursor &rows)
    : m_rows(rows), m_code(rows.columnOf("BUSINESS_CODE")), m_group(rows.columnOf("GROUP_NAME")),
      m_type(rows.columnOf("PARTY_TYPE")), m_name(rows.columnOf("BUSINESS_NAME")),
      m_person(rows.columnOf("CONT_NAME")), m_contact(rows.columnOf("MOBILE_NOS")),
      m_email(rows.columnOf("EMAIL_ADDRESS")), m_address(rows.columnOf("ADDRESS")),
      m_place(rows.columnOf("PLACE_NAME")), m_state(rows.columnOf("STATE_NAME")),
      m_country(rows.columnOf("COUNTRY_NAME")), m_createdBy(rows.columnOf("CREATED_BY")),
      m_createdOn(rows.columnOf("CREATED_ON")), m_updateBy(rows.columnOf("UPDATE_BY")),
      m_updateOn(rows.columnOf("UPDATE_ON"))
{
}

QString AddressBookRowMaker::text(int column) const
{
    return column < 0 ? QString() : m_rows.text(column).trimmed();
}

// "BY - ON": an empty half is left out, so two empty halves give " - ".
QString AddressBookRowMaker::byOn(int by, int on) const
{
    return text(by) + " - " + (on < 0 ? QString() : m_rows.dateTime(on, DateText::workstation()));
}

AddressBookRow AddressBookRowMaker::row() const
{
    AddressBookRow row;
    row.code = text(m_code);
    row.groupName = text(m_group);
    row.businessType = text(m_type);
    row.businessName = text(m_name);
    row.personName = text(m_person);
    row.contactNos = text(m_contact);
    row.email = text(m_email);
    row.address = text(m_address);
    row.place = text(m_place);
    row.state = text(m_state);
    row.country = text(m_country);
    row.createdByOn = byOn(m_createdBy, m_createdOn);
    row.updateByOn = byOn(m_updateBy, m_updateOn);
    return row;
}
