#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include "registration/itinerary_header.h"
#include "registration/itinerary_lines.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The quotation's own copy of its itinerary's day lines: the day editor lists
// them, shows one and rewrites it. It never adds, deletes or renumbers a line.


// Which copy: the itinerary number and the quotation number, as whole numbers.
struct QuoteItineraryKey {
    qint64 itineraryNo = 0;
    qint64 quotationNo = 0;
};
// Nothing when either text is not a whole number (a blank itinerary number).
std::optional<QuoteItineraryKey> quoteItineraryKey(const QString &itineraryNo, const QString &quotationNo);

// The day lines of the copy in ascending serial order, as the day grid lists them.
ReadResult<QList<ItineraryLineRow>> Quote_ItineraryLines(QSqlDatabase db, const QuoteItineraryKey &key);

// One day line as stored (null columns stay null).
ReadResult<StoredLine> Quote_ItineraryLine(QSqlDatabase db, const QuoteItineraryKey &key, qint64 slno);

// The serials of the listed lines (the grid's column 1), in the grid's order.
QList<qint64> listedSerials(const QList<ItineraryLineRow> &lines);

// The Save button's state for the serial typed: a whole number not above the
// highest serial listed.
bool serialAllowsSave(const QString &slnoText, const QList<qint64> &serials);

// The checks of a save, in order. `serials` are the serials listed when the
// grid was loaded; `recalled` is the serial of the line picked from the grid,
// if one was, so that its text is never written onto another day.
FieldCheck Check_QuoteDayLine(const ItineraryLine &line, const QList<qint64> &serials,
                              std::optional<qint64> recalled);

// The confirmation before a save and the notice after it.
QString dayLineConfirmText(qint64 itineraryNo, const ItineraryLine &line);
QString dayLineSavedText(qint64 itineraryNo, const ItineraryLine &line);

// Rewrites the existing day line `slno` of the copy with the line's trimmed
// texts (the description of its spaces only), its flags ("Y"/"N") and the update stamp; the creation stamps stay.
// Fails, writing nothing, when the line is no longer there.
Outcome Save_QuoteDayLine(QSqlDatabase db, const QuoteItineraryKey &key, qint64 slno, const ItineraryLine &line,
                          const QString &user);
