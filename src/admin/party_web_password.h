#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

// The web password of a party (M_TBL_PARTY's password columns).
namespace party_web_password {

// " <who> - <when>" of the last change; empty when the party has no row.
QString lastChange(QSqlDatabase db, const QString &partyCode);

// Stores the scrambled password with the user stamp and the server's time;
// fails when the code is not a party's.
Outcome save(QSqlDatabase db, const QString &partyCode, const QString &scrambled, const QString &user);

} // namespace party_web_password
