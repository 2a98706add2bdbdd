#pragma once
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The itinerary finder behind the itinerary search.
enum class ItinerarySearchBy { Name, States, Description, Places, Code };

struct ItinerarySearchRow {
    QString duration, name, places, states, description, code, active, createdByOn, updateByOn;
    bool placesNull = false;
    bool activeNull = false;
};

// `text` is the whole LIKE pattern, trimmed, nothing added: an exact match
// unless the user types "%" or "_". The text searches list only rows whose
// ACTIVE equals `active`; by code, ACTIVE is not looked at, and text that is
// no whole number finds nothing.
ReadResult<QList<ItinerarySearchRow>> Itinerary_Search(QSqlDatabase db, ItinerarySearchBy by, const QString &text,
                                                       const QString &active);
