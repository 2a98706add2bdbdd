#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// Copies the day lines or the notes of one itinerary (the source) over those of
// another (the target).

struct ItineraryBrief {
    QString name, duration;  // trimmed
};
// Name and duration of the itinerary `docNo`, whatever its ACTIVE flag.
ReadResult<ItineraryBrief> Itinerary_Brief(QSqlDatabase db, qint64 docNo);

// How many day lines `docNo` has; a failed read is reported in `outcome`.
qint64 Itinerary_LineCount(QSqlDatabase db, qint64 docNo, Outcome *outcome = nullptr);

// Told each progress text as the copy goes (" DAY : 1\r\n PLACE : KOCHI" ...).
using ImportProgress = std::function<void(const QString &text)>;

// Replaces every day line of `target` by a copy of each of `source`'s, stamped
// with `user` and the time of the copy, in one transaction: a failure leaves
// the target's lines as they were.
Outcome Import_Lines(QSqlDatabase db, qint64 source, qint64 target, const QString &user,
                     const ImportProgress &progress = {});

// Replaces every note of `target` by a copy of each of `source`'s, code and
// text exactly as stored, in one transaction.
Outcome Import_Notes(QSqlDatabase db, qint64 source, qint64 target, const ImportProgress &progress = {});
