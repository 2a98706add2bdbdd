#pragma once
#include <QString>

// The scrambled form in which login and party web passwords are stored. Each
// character's Windows-1252 code is raised by the code of a key character,
// modulo 256. There is no way back: the logon scrambles what is typed and
// compares. Stored rows depend on it, so the result must never change.
QString Encrypt_Text(const QString &text, const QString &key);

// The message refusing a password that a storing form is given, or an empty
// text when it can be stored under the key. Every character outside the code
// page scrambles to the same one, so a password holding such characters would
// be opened by any other of its length; and a character that scrambles to the
// NUL character cuts the stored text short on some engines.
QString passwordRefusal(const QString &password, const QString &key);

// The refusal of a scramble holding a NUL, by a store that is given the
// scramble and not the key: it names the letters it may have come from.
QString scrambledNulRefusal();
