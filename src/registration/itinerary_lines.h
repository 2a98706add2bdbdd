#pragma once
#include "db/outcome.h"
#include "registration/itinerary_header.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The day lines of an itinerary, keyed within it by the user's serial number.
struct ItineraryLine {
    QString slno, day, place, dist, hours, description;
    bool showDist = true;
    bool showHours = true;
};

// A day line as the day grids list it (every text trimmed).
struct ItineraryLineRow {
    QString slno, day, place, description, dist, hours, createdByOn, updateByOn;
    bool descriptionNull = false;  // a null description leaves the row's height alone
};

// The lines of `docNo` in ascending serial order; empty when none or on failure.
QList<ItineraryLineRow> Itinerary_Lines(QSqlDatabase db, qint64 docNo);

// The stored line; nothing when there is none. Null columns stay empty, and a
// flag reads as cleared only when stored as "N".
struct StoredLine {
    QVariant slno, day, place, dist, hours, description, showDist, showHours;
};
std::optional<StoredLine> Itinerary_Line(QSqlDatabase db, qint64 docNo, qint64 slno);

// A serial number is a whole number other than zero (a minus sign is allowed).
std::optional<qint64> lineSerial(const QString &text);

FieldCheck Check_ItineraryLine(const ItineraryLine &line);

// The parts shared by the save's question, its notice and the delete's question.
QStringList lineDescribed(qint64 docNo, const ItineraryLine &line);

// Adds the line, or replaces the one with its serial number (keeping its
// creation stamps), in one statement.
Outcome Save_ItineraryLine(QSqlDatabase db, qint64 docNo, const ItineraryLine &line, const QString &user);

// Deletes the line `slno`; `deleted` tells how many rows went (0 when the line
// was no longer there).
Outcome Delete_ItineraryLine(QSqlDatabase db, qint64 docNo, qint64 slno, int *deleted);
