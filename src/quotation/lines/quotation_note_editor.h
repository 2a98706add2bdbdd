#pragma once
#include "db/outcome.h"
#include "registration/registration_common.h"
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The quotation's own copy of one of its itinerary's notes (inclusions,
// exclusions, hotels to be used): read and rewritten, never added or deleted.

struct QuoteNoteKey {
    qint64 itineraryNo = 0;
    qint64 quotationNo = 0;
    QString noteCode;  // "ITN_INCL", "ITN_EXCL" or "ITN_HOTELTOUSE"
};
// Nothing when either number is not a whole number (a blank itinerary number).
std::optional<QuoteNoteKey> quoteNoteKey(const QString &itineraryNo, const QString &quotationNo,
                                         const QString &noteCode);

inline constexpr int kQuoteNoteLimit = 5000;

// The stored note without leading and trailing spaces; empty for a null note. Nothing when the quotation
// has no such row or the read fails.
std::optional<QString> Read_QuoteNote(QSqlDatabase db, const QuoteNoteKey &key);

// The refusal of a trimmed note (blank, over the limit, or holding a control
// character other than line breaks and tabs); empty when it may be saved.
QString Check_QuoteNote(const QString &trimmed);

// Rewrites the note of the existing row; fails, adding nothing, when the row
// is no longer there or the note holds a character that cannot be stored.
Outcome Save_QuoteNote(QSqlDatabase db, const QuoteNoteKey &key, const QString &trimmed);
