/*
 * Copies the day lines or the notes of one itinerary over another's, with two small reads that
 * describe an itinerary and count its lines. Each import opens a transaction, deletes the target's
 * rows, reads the source's into memory, inserts them one by one and commits last. An early return
 * leaves before the commit.
 */
#include "registration/itinerary_import.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "masters/master_common.h"
#include "registration/itinerary_lines.h"
#include <QSqlQuery>

namespace {

const QString kClearing = " CHECKING AND CLEARING PREVIOUS ENTRIES, PLS WAIT .....";

// Calling an empty std::function throws, and the imports default to an empty one, hence the test.
void tell(const ImportProgress &progress, const QString &text)
{
    if (progress)
        progress(text);
}

// Inside the import's transaction: removes what the target itinerary held in
// `table` (one of the itinerary tables, never a typed name).
Outcome clearTarget(QSqlDatabase db, const Transaction &transaction, const QString &table, qint64 target,
                    const ImportProgress &progress)
{
    // A constructor cannot return a failure, so it is asked for here; otherwise the delete could
    // run outside a transaction.
    if (!transaction.started())
        return Outcome::failed(transaction.error());
    tell(progress, kClearing);
    // A table name cannot be bound as a value, so it is joined into the text; the number is bound.
    return sql::run(db, "DELETE FROM " + table + " WHERE ITN_DOCNO = ?", {target});
}

} // namespace

ReadResult<ItineraryBrief> Itinerary_Brief(QSqlDatabase db, qint64 docNo)
{
    return sql::readOne(db, "SELECT ITN_NAME, ITN_DURATION FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = ?", {docNo},
                        [](const QSqlQuery &query) {
                            return ItineraryBrief{query.value(0).toString().trimmed(),
                                                  query.value(1).toString().trimmed()};
                        });
}

qint64 Itinerary_LineCount(QSqlDatabase db, qint64 docNo, Outcome *outcome)
{
    return sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = ?", {docNo}, outcome)
        .toLongLong();
}

Outcome Import_Lines(QSqlDatabase db, qint64 source, qint64 target, const QString &user,
                     const ImportProgress &progress)
{
    // With both the same, the delete would remove the very rows that are to be copied.
    if (source == target)
        return Outcome::failed("CANNOT PROCEED AS BOTH THE ITINERARY ARE SAME ....");
    Transaction transaction(db);
    if (const Outcome cleared = clearTarget(db, transaction, "M_TBL_ITINERARY_DETAILS", target, progress); !cleared)
        return cleared;
    tell(progress, " PREPARING FOR IMPORT, PLS WAIT .....");

    QList<CopiedLine> lines;
    if (const Outcome read = Itinerary_CopiedLines(db, source, &lines); !read)
        return read;
    // A source without lines skips the loop, and the commit then leaves the target with no lines
    // either.
    for (const CopiedLine &line : std::as_const(lines)) {
        tell(progress, " DAY : " + line.day + "\r\n PLACE : " + line.place);
        // Taken anew for each line, so a long copy can carry several times.
        const QString now = workstationNow();
        // Serial numbers are carried over unchanged. User and time go in twice because a copied
        // line counts as created and updated at once.
        const Outcome written = sql::run(
            db,
            "INSERT INTO M_TBL_ITINERARY_DETAILS (ITN_DOCNO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, "
            "ITN_HOURS, SHOW_HOURS, ITN_DESC, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {target, line.slno, line.day, line.place, line.dist, line.showDist, line.hours, line.showHours,
             line.description, user, now, user, now});
        if (!written)
            return written;
    }
    // The commit's own outcome is returned, so a commit that fails is reported as a failed import.
    return transaction.commit();
}

Outcome Import_Notes(QSqlDatabase db, qint64 source, qint64 target, const ImportProgress &progress)
{
    if (source == target)
        return Outcome::failed("CANNOT PROCEED AS BOTH THE ITINERARY ARE SAME ....");
    Transaction transaction(db);
    if (const Outcome cleared = clearTarget(db, transaction, "M_TBL_ITINERARY_NOTES", target, progress); !cleared)
        return cleared;

    // Kept as QVariant and untrimmed, so null notes and outer blanks survive the copy.
    QList<QPair<QVariant, QVariant>> notes;
    {
        // The block ends the query's life before the inserts use the same connection.
        sql::Query query(db);
        if (const Outcome read = query.run("SELECT ITN_NOTE_CODE, ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = ?", {source});
            !read)
            return read;
        while (query.next())
            notes.append({query.value(0), query.value(1)});
        // next() returns false at the end of the rows and on an error alike. Without this test a
        // broken read would commit only part of the notes.
        if (const Outcome ended = query.end(); !ended)
            return ended;
    }
    tell(progress, " IMPORTING NOTES AND CANCELLATION POLICY .....");
    for (const auto &note : std::as_const(notes)) {
        const Outcome written =
            sql::run(db, "INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES (?, ?, ?)",
                     {target, note.first, note.second});
        if (!written)
            return written;
    }
    return transaction.commit();
}
