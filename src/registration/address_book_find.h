#pragma once
#include "app/list_rows.h"
#include "db/read_result.h"
#include "registration/address_book_record.h"
#include "registration/address_book_rows.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// Finding address book entries: the search form and the list form.

enum class AddressBookFindBy { Description, ContactNo, BusinessType, Group };

// The texts of the type, country, state and place pickers. "%" (the pickers'
// first entry) matches every value; any other text the name it shows.
struct PickerFilter {
    QString type, country, state, place;
};

struct AddressBookFind {
    AddressBookFindBy by = AddressBookFindBy::Description;
    // Description and contact number: the LIKE pattern as typed; nothing is
    // added to it, so without "%" or "_" the whole text must match.
    QString pattern;
    PickerFilter pickers;  // business type
    QString groupCode;     // group: the code as typed; no whole number finds nothing
};

// A typed pattern holding a control character finds nothing the user could
// have meant: refused, with the box to focus.
AddressBookCheck AddressBook_CheckFind(const AddressBookFind &request);

// The search: entries with their type, country, state and place. Its
// description is "COUNTRY STATE PLACE BUSINESS-NAME TYPE".
ReadResult<QList<AddressBookRow>> AddressBook_Search(QSqlDatabase db, const AddressBookFind &find);

// The list: the same with the entry's group, which must exist; its
// description ends with the group's name.
ReadResult<QList<AddressBookRow>> AddressBook_List(QSqlDatabase db, const AddressBookFind &find);

// The list's entries handed to `sink` as they are read, for a grid filled in
// one pass: each row's cells are its running number from 1, then the values
// of AddressBookRow in their order. A failed fetch ends the read with its error.
Outcome AddressBook_ListInto(QSqlDatabase db, const AddressBookFind &find, const ListRowSink &sink);

// Adds to `where` and `bound` the conditions of the four pickers.
void addPickerConditions(const PickerFilter &pickers, QStringList &where, QVariantList &bound);
