#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The header of an itinerary and its eleven notes, as the header form saves them.
struct ItineraryHeader {
    QString name, states, description, places, nights, active;
    QStringList notes;  // in the order of itineraryNotes()
};

// Days and duration of a night count: " 4" and " 3 N / 4 D" for 3 nights (the
// labels' leading blank included); " 0" and "" for none. Nothing for a count
// below zero or text that is not a whole number.
struct ItineraryDuration {
    QString days;
    QString duration;
};
std::optional<ItineraryDuration> durationOfNights(const QString &nights);

// The required fields in the form's order, then every text its column cannot
// hold (too long, a control character; notes take line breaks and tabs) and a
// night count past its column.
FieldCheck Check_ItineraryHeader(const ItineraryHeader &header);
// The columns' part of the checks alone (the save refuses what it refuses).
FieldCheck checkHeaderLimits(const ItineraryHeader &header);

// The question before a save and the notice after it.
QString itineraryConfirmText(const ItineraryHeader &header);
QString itinerarySavedText(qint64 docNo, const ItineraryHeader &header);

// Writes the header and all eleven notes of itinerary `docNo` (already drawn)
// in one transaction: either all of them are stored or none. A new row takes
// the creation stamps; an existing one keeps them. `isNew`: the number was drawn
// for this save, so the rows are added, never found; a number that another
// itinerary already holds is refused with itineraryInUseText and nothing is written.
// Notes lose their leading and trailing spaces only: tabs and line breaks at
// either end stay. What checkHeaderLimits refuses is refused, writing nothing.
Outcome Save_Itinerary(QSqlDatabase db, qint64 docNo, bool isNew, const ItineraryHeader &header,
                       const QString &user);
// Save_Itinerary of itinerary `docNo`, or of a new one (`docNo` 0) under a
// number drawn now from its counter, committed on its own: the draw and the
// save are one hand-over to the database layer's thread. A number drawn stays
// in `docNo` even when the save then fails, so that the next save stores it.
Outcome Save_ItineraryNumbered(QSqlDatabase db, qint64 &docNo, const ItineraryHeader &header, const QString &user);
QString itineraryInUseText(qint64 docNo);

struct StoredItinerary {
    QVariant name, states, description, places, nights, days, duration, active;
    QVariant createdBy, createdOn, updateBy, updateOn;
    QMap<QString, QVariant> notes;  // by note code; a missing row is absent
};

// The itinerary numbered `docNo`, not found when it has no header row. A read
// of its notes that fails fails the whole read: empty notes saved back would
// blank the stored ones.
ReadResult<StoredItinerary> Read_Itinerary(QSqlDatabase db, qint64 docNo);
