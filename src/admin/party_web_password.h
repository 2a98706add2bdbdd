#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

// The web password of a party (M_TBL_PARTY's password columns).
namespace party_web_password {

// Why the typed password cannot be saved (blank, or a character that cannot
// be stored scrambled under the key); empty when it can.
QString check(const QString &passwordBox, const QString &scrambleKey);

// " <who> - <when>" of the last change; empty when the party has no row.
QString lastChange(QSqlDatabase db, const QString &partyCode);

// The typed password (trimmed, as it is scrambled) and its scramble: no
// control character, no longer than the column, and a scramble without a NUL,
// which no engine stores.
FieldCheck checkStorable(const QString &typed, const QString &scrambled);

// Stores the scrambled password as it is (a scramble may end in a blank) with
// the user stamp and the server's time; fails when the code is not a party's,
// and refuses a scramble longer than the column or holding a NUL.
Outcome save(QSqlDatabase db, const QString &partyCode, const QString &scrambled, const QString &user);

} // namespace party_web_password
