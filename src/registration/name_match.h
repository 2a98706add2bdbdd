#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// How the address book compares names and patterns. The stored masters may
// hold names with surrounding blanks or in another case; the lists show them
// trimmed, and the original database ignored case and trailing blanks, so a
// name picked from a list must still find its row on every engine.

// "<column> equals the bound name", blanks around either side and case aside.
QString sameName(const QString &column);

// "<expression> matches the bound LIKE pattern" without regard to case. The
// pattern is the user's own: "%" and "_" are its wildcards and nothing else is
// special, on every engine.
QString matchesPattern(const QSqlDatabase &db, const QString &expression);

// A column trimmed of surrounding blanks, empty when null.
QString trimmedText(const QString &column);

// The expressions joined by single blanks, as one text.
QString joinedWithBlanks(const QSqlDatabase &db, const QStringList &expressions);
