#pragma once
#include "db/read_result.h"
#include "registration/party_rows.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The one party finder of the program. Only parties whose type, country, state
// and place rows all exist and agree are found; rows come in name order.
enum class PartySearchBy { Name, ContactPerson, MobileNos, Email, Code, TypeAndPlace };

using PartySearchRow = PartyRow;

// `text` is the whole LIKE pattern: nothing is added to it, so an exact match
// unless the user types "%" or "_", whatever the letter case; every other
// character (a backslash too) stands for itself. By code, text that is no
// whole number finds nothing.
ReadResult<QList<PartySearchRow>> Party_Search(QSqlDatabase db, PartySearchBy by, const QString &text);
