#pragma once
#include <QString>

class RowCursor;
class TextRow;

// An address book entry as the search and the list show it: every value
// trimmed, the stamps as "BY - ON".
struct AddressBookRow {
    QString code, groupName, businessType, businessName, personName, contactNos, email, address, place, state,
        country, createdByOn, updateByOn;
};

enum class WithGroup { No, Yes };

// " FROM M_TBL_ADDRESSBOOK a " inner-joined to its type (b), country (c),
// state (d), place (e) and, when asked, group (g): an entry whose rows are
// missing, or whose place does not lie in its state and country, is not read.
QString addressBookFrom(WithGroup group);

// Makes the rows of a read that selects the entry's columns, the four master
// names and, when joined, GROUP_NAME; each column is found by its name once,
// when the maker is made on the run read.
class AddressBookRowMaker {
public:
    explicit AddressBookRowMaker(const RowCursor &rows);
    // The entry the read stands on.
    AddressBookRow row() const;
    // The same entry's values as cells appended to `cells`, in the order of
    // AddressBookRow's fields, without a string of their own.
    void writeCells(TextRow &cells) const;

private:
    void appendText(int column, QString &into) const;
    void appendByOn(int by, int on, QString &into) const;

    const RowCursor &m_rows;
    int m_code, m_group, m_type, m_name, m_person, m_contact, m_email, m_address, m_place, m_state, m_country,
        m_createdBy, m_createdOn, m_updateBy, m_updateOn;
};
