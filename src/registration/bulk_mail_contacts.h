#pragma once
#include "db/read_result.h"
#include "registration/address_book_find.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The address book entries a bulk e-mail goes to: those of the chosen business
// type, country, state and place whose e-mail is not blank, in the order they
// are mailed (type, country, state, place, business name). Every text trimmed.
struct BulkMailContact {
    QString code, businessName, email, country, state, place;
};

ReadResult<QList<BulkMailContact>> BulkMail_Contacts(QSqlDatabase db, const PickerFilter &pickers);
