/*
 * Reads, checks and updates one note of a quotation, found by itinerary number, quotation number
 * and note code. The caller builds the key from typed text and passes the trimmed note through
 * Check_QuoteNote before Save_QuoteNote, which only updates and does not add a note.
 */
#include "quotation/lines/quotation_note_editor.h"
#include "db/query.h"
#include "db/field_limits.h"
#include "app/number_text.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

std::optional<QuoteNoteKey> quoteNoteKey(const QString &itineraryNo, const QString &quotationNo,
                                         const QString &noteCode)
{
    const auto itinerary = wholeNumber(itineraryNo);
    const auto quotation = wholeNumber(quotationNo);
    // One unreadable number is enough for no key at all, so no query runs on half a key.
    if (!itinerary || !quotation)
        return std::nullopt;
    return QuoteNoteKey{*itinerary, *quotation, noteCode.trimmed()};
}

ReadResult<QString> Read_QuoteNote(QSqlDatabase db, const QuoteNoteKey &key)
{
    return sql::readOne(db,
                        "SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_DOCNO = ? AND QUOT_NO = ? AND "
                        "ITN_NOTE_CODE = ?",
                        {key.itineraryNo, key.quotationNo, key.noteCode},
                        [](const QSqlQuery &query) { return trimSpaces(query.value(0).toString()); });
}

// An empty result means the note is accepted.
QString Check_QuoteNote(const QString &trimmed)
{
    if (trimmed.isEmpty())
        return "UNABLE TO PROCEED AS NOTE AS BLANK ....";
    if (trimmed.size() > kQuoteNoteLimit)
        return "UNABLE TO PROCEED AS CHARACTERS EXCEED 5000 ....";
    return characterRefusal(trimmed, "NOTE", Lines::Several);
}

// Repeats only the character check; blank and overlong notes are left to Check_QuoteNote.
Outcome Save_QuoteNote(QSqlDatabase db, const QuoteNoteKey &key, const QString &trimmed)
{
    if (const QString refused = characterRefusal(trimmed, "NOTE", Lines::Several); !refused.isEmpty())
        return Outcome::failed(refused);
    sql::Query query(db);
    const Outcome outcome = query.run("UPDATE M_TBL_ITINERARY_NOTES_QUOTE SET ITN_NOTE = ? WHERE ITN_DOCNO = ? AND "
                                     "QUOT_NO = ? AND ITN_NOTE_CODE = ?",
                                     {trimmed, key.itineraryNo, key.quotationNo, key.noteCode});
    if (!outcome)
        return outcome;
    // An UPDATE that matches no row still succeeds in SQL, so the row count has to reveal a
    // missing note.
    if (query.numRowsAffected() <= 0)
        return Outcome::failed("THE NOTE IS NO LONGER PRESENT IN THE QUOTATION, NOTHING UPDATED ....");
    return outcome;
}
