#pragma once
#include <QSqlDatabase>
#include <QSqlError>

// Whether this login may create tables and alter the existing ones; asked
// before an upgrade so that a refusal can say what an administrator must do.
// A question the database cannot answer counts as yes: the upgrade then
// shows the database's own text.
bool mayChangeSchema(const QSqlDatabase &db);

// SQLite's primary result code of a failed statement (the extended codes
// keep it in their low byte), or -1 for another engine's error.
int sqliteResultCode(const QSqlError &error);
inline constexpr int kSqliteBusy = 5;
inline constexpr int kSqliteLocked = 6;
inline constexpr int kSqliteReadOnly = 8;
