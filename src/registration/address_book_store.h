#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "masters/master_common.h"
#include "registration/address_book_record.h"
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Reading and writing the entries of M_TBL_ADDRESSBOOK.

// A stored entry with its group's name and its stamps.
struct StoredAddressBookEntry {
    AddressBookRecord record;
    QString groupName;
    QVariant createdBy, createdOn, updateBy, updateOn;
};

// The entry of that number, found only when its group, type, country, state
// and place rows all exist and agree (as every list of the address book reads it).
ReadResult<StoredAddressBookEntry> AddressBook_Read(QSqlDatabase db, qint64 businessCode);

// The trimmed name of the group whose code is typed; a blank text or one that
// is no whole number finds none.
ReadResult<QString> AddressBook_GroupName(QSqlDatabase db, const QString &typedCode);

// Writes the entry. A new entry first draws its number from the counter
// "ADDBOOK" (outside the transaction, so it stays used) and `key` keeps it even
// when the write then fails; the row is then written in one transaction, after
// checking that the chosen group, type, country, state and place still exist.
// An existing row keeps its creation stamps. A text its column cannot hold is
// refused before any number is drawn.
Outcome AddressBook_Save(QSqlDatabase db, MasterKey &key, const AddressBookRecord &record, const QString &user);
