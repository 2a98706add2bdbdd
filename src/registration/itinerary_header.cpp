/*
 * Turns the header form's text into one header row and a set of note rows, and reads them back.
 * Checking has two layers: the form's check demands the required fields and ends in the column
 * limits, while the save repeats the limits alone, so callers run the full check first.
 * Save_ItineraryNumbered draws a number when it is given 0 and then hands over to Save_Itinerary,
 * which writes header and notes in one transaction. The messages and the stored duration both take
 * their wording from durationOfNights.
 */
#include "registration/itinerary_header.h"
#include "db/counters.h"
#include "db/sql_reads.h"
#include "registration/registration_columns.h"
#include "db/transaction.h"
#include "masters/master_common.h"
#include "registration/itinerary_tables.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

std::optional<ItineraryDuration> durationOfNights(const QString &nights)
{
    // Text that does not parse and a negative count give the same empty answer, so a caller cannot
    // tell them apart.
    const auto count = wholeNumber(nights);
    if (!count || *count < 0)
        return std::nullopt;
    // Zero needs its own case: the formula below would turn it into " 1" and " 0 N / 1 D".
    if (*count == 0)
        return ItineraryDuration{" 0", ""};
    const QString days = QString::number(*count + 1);
    return ItineraryDuration{" " + days, " " + QString::number(*count) + " N / " + days + " D"};
}

// Returns the first refusal, so the order of the list decides which field the user is sent to.
// Each text is trimmed just as writeHeader stores it, so the length measured is the length
// written.
FieldCheck checkHeaderLimits(const ItineraryHeader &header)
{
    using namespace itinerary_columns;
    const QList<FieldCheck> texts = {
        checkText(header.name.trimmed(), name(), "ITINERARY NAME", "txt_ItnName"),
        checkText(header.states.trimmed(), states(), "STATES COVERED", "txt_States"),
        checkText(header.description.trimmed(), description(), "DESCRIPTION", "txt_Desc"),
        checkText(header.places.trimmed(), places(), "PLACES COVERED", "txt_Places")};
    for (const FieldCheck &check : texts)
        if (!check.ok())
            return check;
    // Text that is no whole number passes here; Check_ItineraryHeader is the one that demands a
    // count. If the days column held at most 99, 98 nights would pass as 99 days and 99 nights
    // would be refused.
    if (const auto count = wholeNumber(header.nights)) {
        if (FieldCheck check = checkCount(*count, nights(), "NO OF NIGHTS", "txt_Nights"); !check.ok())
            return check;
        // The days are one more than the nights, in a column of their own.
        if (*count >= largestCount(days()))
            return {tooLargeMessage("NO OF DAYS", days()), "txt_Nights"};
    }
    // Bounded by both lists, so a header with fewer notes than definitions is still valid.
    const QList<ItineraryNoteDef> &defs = itineraryNotes();
    for (int i = 0; i < defs.size() && i < header.notes.size(); ++i) {
        // The ampersand is taken out so that the message shows only the words of the caption.
        const QString caption = QString(defs[i].caption).remove('&');
        // Uses trimSpaces as the save does: tabs and line breaks at the ends are stored, so they
        // must count towards the length.
        if (FieldCheck check = checkText(trimSpaces(header.notes[i]), note(), caption, defs[i].boxName, Lines::Several);
            !check.ok())
            return check;
    }
    return {};
}

// Tests stop at the first blank field, and text made only of blanks counts as blank.
FieldCheck Check_ItineraryHeader(const ItineraryHeader &header)
{
    if (header.name.trimmed().isEmpty())
        return {"ITINERARY NAME CANNOT BE BLANK....", "txt_ItnName"};
    if (header.states.trimmed().isEmpty())
        return {"STATES COVERED CANNOT BE BLANK....", "txt_States"};
    if (header.description.trimmed().isEmpty())
        return {"DESCRIPTION COVERED CANNOT BE BLANK....", "txt_Desc"};
    if (header.places.trimmed().isEmpty())
        return {"PLACES COVERED CANNOT BE BLANK....", "txt_Places"};
    // A lone minus or a count below one would store a nonsense duration.
    const auto nights = wholeNumber(header.nights);
    // The empty optional is tested before it is dereferenced. Zero nights is refused here although
    // durationOfNights has an answer for it.
    if (!nights || *nights < 1)
        return {"NO OF NIGHTS CANNOT BE ZERO OR BLANK...", "txt_Nights"};
    return checkHeaderLimits(header);
}

namespace {

// Gives empty text for an unusable night count, so the messages can be built from a header that
// was not checked.
QString durationText(const ItineraryHeader &header)
{
    const auto duration = durationOfNights(header.nights);
    return duration ? duration->duration.trimmed() : QString();
}

// The middle part of both the question and the notice, trimmed as the row is stored, so the user
// confirms the values that will be written.
QStringList describedLines(const ItineraryHeader &header)
{
    return {" NAME : " + header.name.trimmed(), " STATES : " + header.states.trimmed(),
            " DESCRIPTION : " + header.description.trimmed(), " PLACES : " + header.places.trimmed(),
            " DURATION : " + durationText(header)};
}

// Whether a row of `table` matches; a new itinerary never looks, it adds.
Outcome rowExists(QSqlDatabase db, bool isNew, const QString &select, const QVariantList &key, bool *exists)
{
    *exists = false;
    // Without the look, a number that another itinerary holds goes to the INSERT and can fail
    // there as a duplicate key; looking first would find that row and update it.
    if (isNew)
        return Outcome::done();
    // `exists` means something only when this outcome is good, so callers test the outcome first.
    Outcome outcome;
    *exists = sql::scalar(db, select, key, &outcome).toLongLong() > 0;
    return outcome;
}

// Updates or inserts the header row from one shared list of ten values. Both statements must name
// their first ten columns in exactly that order, so a new column has to go into the list and both
// statements together.
Outcome writeHeader(QSqlDatabase db, qint64 docNo, bool isNew, const ItineraryHeader &header, const QString &user)
{
    bool exists = false;
    if (const Outcome read = rowExists(db, isNew, "SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = ?",
                                       {docNo}, &exists);
        !read)
        return read;
    // The save does not demand a night count, so text without one falls back to 0 instead of
    // failing.
    const qint64 nights = wholeNumber(header.nights).value_or(0);
    const auto duration = durationOfNights(header.nights);
    // Read once, so a new row's creation and update times are equal.
    const QString now = workstationNow();
    const QVariantList data = {header.name.trimmed(),
                               header.states.trimmed(),
                               header.places.trimmed(),
                               header.description.trimmed(),
                               nights,
                               nights + 1,
                               duration ? duration->duration.trimmed() : QString(),
                               header.active.trimmed(),
                               user,
                               now};
    // The number is appended last because the WHERE placeholder comes last. The creation columns
    // are left out, which is how an existing row keeps them.
    if (exists)
        return sql::run(db,
                        "UPDATE M_TBL_ITINERARY_HEADER SET ITN_NAME = ?, ITN_STATE = ?, ITN_PLACES = ?, ITN_DESC = ?, "
                        "ITN_NIGHT = ?, ITN_DAYS = ?, ITN_DURATION = ?, ACTIVE = ?, UPDATE_BY = ?, UPDATE_ON = ? "
                        "WHERE ITN_DOCNO = ?",
                        data + QVariantList{docNo});
    // The ten shared values plus number, creator and creation time fill the thirteen placeholders.
    return sql::run(db,
                    "INSERT INTO M_TBL_ITINERARY_HEADER (ITN_NAME, ITN_STATE, ITN_PLACES, ITN_DESC, ITN_NIGHT, "
                    "ITN_DAYS, ITN_DURATION, ACTIVE, UPDATE_BY, UPDATE_ON, ITN_DOCNO, CREATED_BY, CREATED_ON) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    data + QVariantList{docNo, user, now});
}

// An empty text is written like any other, so clearing a note on the form also clears the stored
// one.
Outcome writeNote(QSqlDatabase db, qint64 docNo, bool isNew, const QString &code, const QString &text)
{
    bool exists = false;
    if (const Outcome read = rowExists(db, isNew,
                                       "SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = ? AND ITN_NOTE_CODE = ?",
                                       {docNo, code}, &exists);
        !read)
        return read;
    if (exists)
        return sql::run(db, "UPDATE M_TBL_ITINERARY_NOTES SET ITN_NOTE = ? WHERE ITN_DOCNO = ? AND ITN_NOTE_CODE = ?",
                        {text, docNo, code});
    return sql::run(db, "INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES (?, ?, ?)",
                    {docNo, code, text});
}

} // namespace

QString itineraryInUseText(qint64 docNo)
{
    return QString("ITINERARY NO %1 IS ALREADY IN USE: THE COUNTER %2 STANDS BELOW THE NUMBERS IN USE. "
                   "NOTHING WAS SAVED ....")
        .arg(docNo)
        .arg(kItineraryCounter);
}

QString itineraryConfirmText(const ItineraryHeader &header)
{
    return (QStringList{" YOU ARE ABOUT TO UPDATE ITINERARY ...."} + describedLines(header) +
            QStringList{" ARE YOU SURE WANT TO PROCEED (Y/N) ?"})
        .join("\r\n");
}

// The number appears here and not in the question, because a new itinerary may not have one yet
// when the question is put.
QString itinerarySavedText(qint64 docNo, const ItineraryHeader &header)
{
    return (QStringList{" ITINERARY UPDATION SUCCESSFULLY DONE ....", " CODE : " + QString::number(docNo)} +
            describedLines(header))
        .join("\r\n");
}

Outcome Save_Itinerary(QSqlDatabase db, qint64 docNo, bool isNew, const ItineraryHeader &typed,
                       const QString &by)
{
    // Zero is the mark for "not numbered yet" in Save_ItineraryNumbered, so it must not become a
    // row's key.
    if (docNo <= 0)
        return Outcome::failed("The itinerary has no number.");
    if (const FieldCheck refused = checkHeaderLimits(typed); !refused.ok())
        return Outcome::failed(refused.message);
    // On copies of its own.
    const ItineraryHeader header = typed;
    const QString user = by;
    // The first failed write ends the work and its outcome is handed to inTransaction, so no later
    // note is tried.
    return inTransaction(db, [&]() -> Outcome {
        // Only a duplicate key on the header gets the wording about the counter, with the original
        // fault kept beside it; other failures go back unchanged.
        if (const Outcome written = writeHeader(db, docNo, isNew, header, user); !written)
            return written.duplicateKey() ? Outcome::failed(itineraryInUseText(docNo), written.fault) : written;
        const QList<ItineraryNoteDef> &defs = itineraryNotes();
        // Runs over the definitions and not over the notes given, so each code gets its row. With
        // eleven definitions and nine texts, the last two are written empty.
        for (int i = 0; i < defs.size(); ++i) {
            const QString text = i < header.notes.size() ? trimSpaces(header.notes[i]) : QString();
            if (const Outcome written = writeNote(db, docNo, isNew, defs[i].code, text); !written)
                return written;
        }
        return Outcome::done();
    });
}

Outcome Save_ItineraryNumbered(QSqlDatabase db, qint64 &number, const ItineraryHeader &typed, const QString &by)
{
    // On copies of its own; the number drawn goes back to the caller once the hand-over is back.
    qint64 docNo = number;
    const ItineraryHeader header = typed;
    const QString user = by;
    const Outcome saved = inOneHandOver(db, [&]() -> Outcome {
        // Must be taken before the draw, which changes docNo from 0 to the new number.
        const bool isNew = docNo == 0;
        if (isNew) {
            const CounterDraw draw = Draw_Counter(db, kItineraryCounter);
            if (!draw.outcome)
                return draw.outcome;
            docNo = draw.number;
        }
        return Save_Itinerary(db, docNo, isNew, header, user);
    });
    // Set whatever the outcome, so a number drawn before a failed save is not lost; a failed draw
    // leaves it at 0.
    number = docNo;
    return saved;
}

// Reads the header first and the notes second, and puts the notes into the header's result.
ReadResult<StoredItinerary> Read_Itinerary(QSqlDatabase db, qint64 docNo)
{
    ReadResult<StoredItinerary> header = sql::readOne(
        db,
        "SELECT ITN_NAME, ITN_STATE, ITN_DESC, ITN_PLACES, ITN_NIGHT, ITN_DAYS, ITN_DURATION, ACTIVE, "
        "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = ?",
        {docNo}, [](const QSqlQuery &query) {
            // The indexes follow the SELECT list, which has the description before the places,
            // unlike the order used for writing. Values stay QVariant, so a null column can still
            // be told from an empty one.
            StoredItinerary stored;
            stored.name = query.value(0);
            stored.states = query.value(1);
            stored.description = query.value(2);
            stored.places = query.value(3);
            stored.nights = query.value(4);
            stored.days = query.value(5);
            stored.duration = query.value(6);
            stored.active = query.value(7);
            stored.createdBy = query.value(8);
            stored.createdOn = query.value(9);
            stored.updateBy = query.value(10);
            stored.updateOn = query.value(11);
            return stored;
        });
    // Covers both a missing row and a failed read; the result already says which.
    if (!header.isFound())
        return header;
    const auto notes = sql::readList(db, "SELECT ITN_NOTE_CODE, ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = ?",
                                     {docNo}, [](const QSqlQuery &query) {
                                         return qMakePair(query.value(0).toString(), query.value(1));
                                     });
    if (notes.isFailed())
        return ReadResult<StoredItinerary>::failed(notes.outcome());
    // QMap::insert replaces, so if a code came twice the later row would win.
    for (const auto &[code, text] : notes.value())
        header.value().notes.insert(code, text);
    return header;
}
