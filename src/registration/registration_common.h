#pragma once
#include "app/number_text.h"
#include <QString>
#include <QVariant>
#include <optional>

// Small readers shared by the registration forms and the quotation's copies of
// an itinerary.

// A stored date-time as the workstation writes it: the date alone at midnight,
// empty for a null column.
QString dateTimeText(const QVariant &value);

// " BY - ON" of a row's stamps, as the party forms show them.
QString byOnText(const QVariant &by, const QVariant &on);

// The text with leading and trailing spaces removed; tabs and line breaks stay.
// Notes and day descriptions keep their layout this way.
QString trimSpaces(const QString &text);
