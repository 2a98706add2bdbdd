#pragma once
#include "db/settings.h"
#include <QSqlDatabase>

// The shared connection of the whole run is the Qt connection named "Db_Conn".
inline constexpr const char *kDbConnName = "Db_Conn";

struct ConnectResult {
    bool ok = false;
    QString error;   // never contains the password
    bool cancelled = false;  // the user cancelled the wait for the server
};

// Opens a connection under the given name from the settings.
ConnectResult openConnection(const ConnectionSettings &settings, const QString &name = kDbConnName);

// The shared connection opened by the start-up.
QSqlDatabase Db_Conn();
