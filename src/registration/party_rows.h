#pragma once
#include <QString>

class QSqlQuery;

// A party with the names of its type, country, state and place, as the party
// list and the party search both show it.
struct PartyRow {
    QString code, partyType, name, contactPerson, mobileNos, email, place, state, country, createdByOn, updateByOn;
};

// " FROM M_TBL_PARTY a" inner-joined to its type (b), country (c), state (d)
// and place (e): a party whose masters are missing is not read.
extern const char *const kPartyWithMasters;

// Every field from a row that holds the party's columns and the four names;
// the two stamps are left to the caller, which shows them its own way.
PartyRow partyRowFrom(const QSqlQuery &query);
