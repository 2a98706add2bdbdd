/*
 * Supplies the joined FROM clause of the address book reads and turns the rows they give into
 * display cells. The row maker looks up its column positions when it is constructed and then uses
 * them for each row the cursor stands on. It holds the cursor by reference, so the cursor must
 * outlive it. row() is built on writeCells, which keeps the order of the values the same for both.
 */
#include "registration/address_book_rows.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/text_row.h"

QString addressBookFrom(WithGroup group)
{
    // The text begins and ends with a blank, so a caller can put its column list before it and a
    // WHERE right after it. State and place are matched on their parents' codes too: an entry with
    // country 2 and a state that exists only under country 1 is dropped by the join.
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

void AddressBookRowMaker::appendText(int column, QString &into) const
{
    // A negative position stands for a column the read does not have, such as GROUP_NAME without
    // the group join. The cell is then empty but still present, so the cells after it keep their
    // places.
    if (column >= 0)
        m_rows.appendTrimmed(column, into);
}

// "BY - ON": an empty half is left out, so two empty halves give " - ".
void AddressBookRowMaker::appendByOn(int by, int on, QString &into) const
{
    appendText(by, into);
    into += QLatin1StringView(" - ");
    if (on >= 0)
        m_rows.appendDateTime(on, DateText::workstation(), into);
}

void AddressBookRowMaker::writeCells(TextRow &cells) const
{
    // These eleven cells and the two stamps below make thirteen, in the order of AddressBookRow's
    // fields.
    for (const int column : {m_code, m_group, m_type, m_name, m_person, m_contact, m_email, m_address, m_place,
                             m_state, m_country})
        cells.appendWith([&](QString &into) { appendText(column, into); });
    cells.appendWith([&](QString &into) { appendByOn(m_createdBy, m_createdOn, into); });
    cells.appendWith([&](QString &into) { appendByOn(m_updateBy, m_updateOn, into); });
}

AddressBookRow AddressBookRowMaker::row() const
{
    TextRow cells;
    writeCells(cells);
    // The fields are filled by position, so a field added to AddressBookRow needs its cell in
    // writeCells and its index here at the same place.
    return {cells.text(0), cells.text(1), cells.text(2),  cells.text(3),  cells.text(4),
            cells.text(5), cells.text(6), cells.text(7),  cells.text(8),  cells.text(9),
            cells.text(10), cells.text(11), cells.text(12)};
}
