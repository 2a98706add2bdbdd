#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The quotation's own copy of its itinerary: day lines in
// M_TBL_ITINERARY_DETAILS_QUOTE and the notes "ITN_EXCL", "ITN_INCL" and
// "ITN_HOTELTOUSE" in M_TBL_ITINERARY_NOTES_QUOTE, per itinerary and quotation.

// Copies from the master the day lines when the pair has none, and each of
// the three notes that the pair lacks; never changes a row it finds. Opens no
// transaction of its own: the quotation save runs it inside its own.
Outcome ItineraryCopy_Make(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo, const QString &user,
                           const QDateTime &now = QDateTime::currentDateTime());

// The question asked before the copy is deleted.
QString ItineraryCopy_DeleteQuestion(const QString &itineraryNo, const QString &quotationNo);
inline constexpr const char *kItineraryCopyDeleted = "DELETION SUCCESSFULLY DONE ....";

// Deletes the pair's day lines and notes in one transaction.
Outcome ItineraryCopy_Delete(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo);

// One day line of the copy as Grid_Itinerary shows it (texts trimmed).
struct ItineraryCopyDay {
    QString slNo, day, place, description, distance, hours;
    QString createdByOn;  // "BY - date time"
    QString updateByOn;
};
// The pair's day lines in ascending ITN_SLNO.
ReadResult<QList<ItineraryCopyDay>> ItineraryCopy_Days(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo);
