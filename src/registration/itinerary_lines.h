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

// The day lines of `table` (an itinerary's own lines or a quotation's copy of
// them) that `where` selects, in ascending serial order; empty when none or on
// failure. `table` and `where` are the program's own text, never typed input.
QList<ItineraryLineRow> readItineraryLineRows(QSqlDatabase db, const QString &table, const QString &where,
                                              const QVariantList &values);

// The stored line; nothing when there is none. Null columns stay empty, and a
// flag reads as cleared only when stored as "N".
struct StoredLine {
    QVariant slno, day, place, dist, hours, description, showDist, showHours;
};
std::optional<StoredLine> Itinerary_Line(QSqlDatabase db, qint64 docNo, qint64 slno);

// The one line of `table` that `where` selects, as stored; nothing when none.
std::optional<StoredLine> readStoredLine(QSqlDatabase db, const QString &table, const QString &where,
                                         const QVariantList &values);

// A day line as it is copied to another itinerary or to a quotation: the
// serial as stored, every text trimmed (the description of its spaces only).
struct CopiedLine {
    QVariant slno;
    QString day, place, dist, showDist, hours, showHours, description;
};
// The lines of `docNo` in ascending serial order, read on the caller's
// connection (inside its transaction).
Outcome Itinerary_CopiedLines(QSqlDatabase db, qint64 docNo, QList<CopiedLine> *lines);

// A serial number is a whole number other than zero (a minus sign is allowed).
std::optional<qint64> lineSerial(const QString &text);

FieldCheck Check_ItineraryLine(const ItineraryLine &line);

// The checks of a line's texts after its serial number, in order: day,
// places, distance and time when shown, description; then every text its
// column cannot hold (checkLineLimits).
FieldCheck checkLineTexts(const ItineraryLine &line);
// Each text as stored, within its column (the quotation's copy of the days
// has the same columns); the description takes line breaks and tabs.
FieldCheck checkLineLimits(const ItineraryLine &line);

// The parts shared by the save's question, its notice and the delete's question.
QStringList lineDescribed(qint64 docNo, const ItineraryLine &line);

// A question on a line: `heading`, the line described, then the question
// whether to proceed.
QString lineQuestion(const QString &heading, qint64 docNo, const ItineraryLine &line);
// The notice after a line is written.
QString lineSavedNotice(qint64 docNo, const ItineraryLine &line);

// A flag as stored: "Y" or "N".
QString lineFlag(bool flag);

// Adds the line, or replaces the one with its serial number (keeping its
// creation stamps), in one statement. What checkLineLimits refuses is refused.
Outcome Save_ItineraryLine(QSqlDatabase db, qint64 docNo, const ItineraryLine &line, const QString &user);

// Deletes the line `slno`; `deleted` tells how many rows went (0 when the line
// was no longer there).
Outcome Delete_ItineraryLine(QSqlDatabase db, qint64 docNo, qint64 slno, int *deleted);
