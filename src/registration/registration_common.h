#pragma once
#include "app/number_text.h"
#include <QString>
#include <QVariant>
#include <optional>

// Small readers shared by the party and consultant forms.


// A stored date-time as the workstation writes it: the date alone at midnight,
// empty for a null column.
QString dateTimeText(const QVariant &value);

// " BY - ON" of a row's stamps, as the party forms show them.
QString byOnText(const QVariant &by, const QVariant &on);
