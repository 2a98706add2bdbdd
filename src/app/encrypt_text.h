#pragma once
#include <QString>

// The scrambled form in which login and party web passwords are stored. Each
// character's Windows-1252 code is raised by the code of a key character,
// modulo 256. There is no way back: the logon scrambles what is typed and
// compares. Stored rows depend on it, so the result must never change.
QString Encrypt_Text(const QString &text, const QString &key);
