#pragma once
#include <QString>

class QSqlQuery;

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

// The row's fields from a query that selects the entry's columns, the four
// master names and, when joined, GROUP_NAME.
AddressBookRow addressBookRowFrom(const QSqlQuery &query);
