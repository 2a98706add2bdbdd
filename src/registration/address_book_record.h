#pragma once
#include "db/field_limits.h"
#include <QString>

// One business contact of the address book (M_TBL_ADDRESSBOOK), as the entry
// form gathers it: the codes chosen in its pickers and the texts typed.
struct AddressBookRecord {
    qint64 groupCode = 0;
    qint64 typeCode = 0, countryCode = 0, stateCode = 0, placeCode = 0;  // 0: nothing chosen
    QString businessName, personName, contactNos, email, website, facebook, address, remarks;
};

// The lengths of the boxes that hold no column's text (the texts' columns are
// in registration/registration_columns.h).
namespace addressbook_limits {
// A group code is a whole number: a sign and nineteen digits at most.
inline constexpr int kGroupCodeBox = 20;
// The search and list patterns: longer than any text they are matched with.
inline constexpr int kPatternBox = 1000;
} // namespace addressbook_limits

// The record as it is stored: every text without its leading and trailing
// blanks (line breaks at the ends of the remarks stay).
AddressBookRecord AddressBook_Trimmed(const AddressBookRecord &record);

// The first failing check: its message and the control to focus.
using AddressBookCheck = FieldCheck;

// The checks before a save, in the form's order. `groupFound` tells whether a
// group has the code typed. Texts with control characters (line breaks and
// tabs aside in the remarks) or longer than their column are refused too.
AddressBookCheck AddressBook_Check(const AddressBookRecord &record, bool groupFound);
// The texts' part of the checks alone (the save refuses what it refuses).
AddressBookCheck AddressBook_CheckTexts(const AddressBookRecord &record);

// The question asked before every save.
QString AddressBook_Confirmation();
