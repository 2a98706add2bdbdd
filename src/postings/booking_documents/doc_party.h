#pragma once
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// The party a posting is made on, looked up by its typed code with its party
// type (a party whose type has no row is not found, as in every display of a
// saved posting).
struct PostingParty {
    qint64 code = 0;
    QString name;  // trimmed
    QString type;  // the party type's name, trimmed
};

// Not found for a code that is empty or no whole number, or that names no
// party; failed with the database's text.
ReadResult<PostingParty> BookingDoc_Party(QSqlDatabase db, const QString &typedCode);
