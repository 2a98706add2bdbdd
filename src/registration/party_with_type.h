#pragma once
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// A party as the posting documents show it: its name with its party type's
// name, both trimmed.
struct PartyWithType {
    QString name;
    QString type;
};

// The party of a typed code with its type. Not found for a code that is no
// whole number, names no party, or whose party type has no row (every display
// of a saved posting joins the type); failed with the database's text.
ReadResult<PartyWithType> Party_WithType(QSqlDatabase db, const QString &typedCode);
