#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// Small readers shared by the party and consultant forms.

// A whole number typed or handed over as text; nothing for an empty box, a lone
// "-", letters or anything else that is not a whole number.
std::optional<qint64> wholeNumber(const QString &text);

// A stored date-time as the workstation writes it: the date alone at midnight,
// empty for a null column.
QString dateTimeText(const QVariant &value);

// " BY - ON" of a row's stamps, as the party forms show them.
QString byOnText(const QVariant &by, const QVariant &on);
