#pragma once
#include <QString>

class RowCursor;

// A party with the names of its type, country, state and place, as the party
// list and the party search both show it.
struct PartyRow {
    QString code, partyType, name, contactPerson, mobileNos, email, place, state, country, createdByOn, updateByOn;
};

// " FROM M_TBL_PARTY a" inner-joined to its type (b), country (c), state (d)
// and place (e): a party whose masters are missing is not read.
extern const char *const kPartyWithMasters;

// Makes the fields of the rows of a read that holds the party's columns and
// the four names, each column found by its name once, when the maker is made
// on the run read; the two stamps are left to the caller, which shows them its
// own way.
class PartyRowMaker {
public:
    explicit PartyRowMaker(const RowCursor &rows);
    // The party the read stands on.
    PartyRow row() const;

private:
    QString text(int column) const;

    const RowCursor &m_rows;
    int m_code, m_type, m_name, m_person, m_mobile, m_email, m_place, m_state, m_country;
};
