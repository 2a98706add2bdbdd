/*
 * Supplies the joins that tie a party to its type, country, state and place, and builds display
 * rows from a cursor over such a statement. The maker looks up its columns once by name, and row()
 * then reads by position.
 */
#include "registration/party_rows.h"
#include "db/row_cursor.h"

// The blanks at both ends let it stand between a column list and a WHERE clause; callers rely on
// the aliases a to e.
const char *const kPartyWithMasters =
    " FROM M_TBL_PARTY a "
    "INNER JOIN M_TBL_PARTYTYPE b ON b.PARTYTYPE_CODE = a.PARTYTYPE_CODE "
    "INNER JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = a.COUNTRY_CODE "
    "INNER JOIN M_TBL_CSP_STATE d ON d.COUNTRY_CODE = a.COUNTRY_CODE AND d.STATE_CODE = a.STATE_CODE "
    "INNER JOIN M_TBL_CSP_PLACE e ON e.COUNTRY_CODE = a.COUNTRY_CODE AND e.STATE_CODE = a.STATE_CODE "
    "AND e.PLACE_CODE = a.PLACE_CODE ";

PartyRowMaker::PartyRowMaker(const RowCursor &rows)
    : m_rows(rows), m_code(rows.columnOf("PARTY_CODE")), m_type(rows.columnOf("PARTY_TYPE")),
      m_name(rows.columnOf("PARTY_NAME")), m_person(rows.columnOf("PERSON_NAME")),
      m_mobile(rows.columnOf("MOBILE_NOS")), m_email(rows.columnOf("EMAIL_ADD")),
      m_place(rows.columnOf("PLACE_NAME")), m_state(rows.columnOf("STATE_NAME")),
      m_country(rows.columnOf("COUNTRY_NAME"))
{
}

// A negative position marks a column the statement does not select, which gives an empty text.
QString PartyRowMaker::text(int column) const { return column < 0 ? QString() : m_rows.text(column).trimmed(); }

// Reads the cursor's current row, so next() must have succeeded first. The created and update
// texts are left for the caller to fill.
PartyRow PartyRowMaker::row() const
{
    PartyRow row;
    row.code = text(m_code);
    row.partyType = text(m_type);
    row.name = text(m_name);
    row.contactPerson = text(m_person);
    row.mobileNos = text(m_mobile);
    row.email = text(m_email);
    row.place = text(m_place);
    row.state = text(m_state);
    row.country = text(m_country);
    return row;
}
