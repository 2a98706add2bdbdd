/*
 * Gives a quotation its own copy of an itinerary's day lines and notes, and deletes or lists that
 * copy again. ItineraryCopy_Make runs copyDays and then copyNote for each code in kCopiedNotes,
 * and both ask copyPresent first, so that running it again adds only what is absent. The itinerary
 * number and quotation number together select the rows in each statement on the two copy tables.
 * Each step hands back an Outcome, and a failed one stops the steps after it.
 */
#include "quotation/itinerary_copy.h"
#include "app/query_cells.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "quotation/quotation_header.h"
#include "registration/itinerary_lines.h"
#include "registration/registration_common.h"

namespace {

// The notes a quotation keeps its own copy of, in the order they are copied.
const char *const kCopiedNotes[] = {"ITN_EXCL", "ITN_INCL", "ITN_HOTELTOUSE"};

// Whether the quotation already holds its copy: a copy is made once and never
// written over. `count` is a COUNT(*) statement.
Outcome copyPresent(QSqlDatabase db, const QString &count, const QVariantList &values, bool *present)
{
    // The count alone cannot tell a failed read from an empty table, so callers must look at the
    // returned outcome before they rely on present.
    Outcome looked;
    *present = sql::scalar(db, count, values, &looked).toLongLong() > 0;
    return looked;
}

// The day lines are copied as one set: a single existing row for the pair stops the whole copy, so
// a set with lines missing is not topped up. An itinerary with no lines inserts nothing and still
// succeeds, and a later call will look again.
Outcome copyDays(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo, const QString &user, const QString &now)
{
    bool present = false;
    // One return serves two cases: a failed look-up passes its error on, while a copy that already
    // exists returns the successful look-up, which the caller takes as done.
    if (const Outcome looked =
            copyPresent(db, "SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE ITN_DOCNO = ? AND QUOT_NO = ?",
                        {itineraryNo, quotationNo}, &present);
        !looked || present)
        return looked;

    QList<CopiedLine> lines;
    if (const Outcome read = Itinerary_CopiedLines(db, itineraryNo, &lines); !read)
        return read;
    for (const CopiedLine &line : std::as_const(lines)) {
        // A new row gets the same user and time as its creation and its update stamp. The time was
        // turned into text once by ItineraryCopy_Make, so all lines of one copy carry the same
        // moment.
        const Outcome added = sql::run(
            db,
            "INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, "
            "SHOW_DIST, ITN_HOURS, SHOW_HOURS, ITN_DESC, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {itineraryNo, quotationNo, line.slno.toLongLong(), line.day, line.place, line.dist, line.showDist,
             line.hours, line.showHours, line.description, user, now, user, now});
        if (!added)
            return added;
    }
    return Outcome::done();
}

// Each note is checked by its own code, unlike the day lines. A quotation that holds ITN_EXCL but
// lacks ITN_INCL therefore keeps the first and receives the second.
Outcome copyNote(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo, const QString &code)
{
    bool present = false;
    if (const Outcome looked = copyPresent(db,
                                           "SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE "
                                           "WHERE ITN_NOTE_CODE = ? AND ITN_DOCNO = ? AND QUOT_NO = ?",
                                           {code, itineraryNo, quotationNo}, &present);
        !looked || present)
        return looked;

    sql::Query master(db);
    if (const Outcome read = master.run("SELECT ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE FROM M_TBL_ITINERARY_NOTES "
                                      "WHERE ITN_NOTE_CODE = ? AND ITN_DOCNO = ?",
                                      {code, itineraryNo});
        !read)
        return read;
    // With no row to read, the outcome of end() goes back to the caller and no empty note is
    // inserted.
    if (!master.next())
        return master.end();
    // The values are taken out while the query still stands on its row, before finish() ends the
    // read and the insert starts.
    const QVariantList values = {master.value("ITN_DOCNO").toLongLong(), quotationNo,
                                 cellText(master, "ITN_NOTE_CODE"),
                                 trimSpaces(master.value("ITN_NOTE").toString())};
    master.finish();
    return sql::run(db,
                    "INSERT INTO M_TBL_ITINERARY_NOTES_QUOTE (ITN_DOCNO, QUOT_NO, ITN_NOTE_CODE, ITN_NOTE) "
                    "VALUES (?, ?, ?, ?)",
                    values);
}

} // namespace

Outcome ItineraryCopy_Make(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo, const QString &user,
                           const QDateTime &now)
{
    // Rows inserted before a failing step are not removed here. Undoing them is up to the
    // transaction of the caller, so a call without one can leave days without their notes.
    Outcome step = copyDays(db, itineraryNo, quotationNo, user, dialect::toStored(now));
    for (const char *code : kCopiedNotes)
        if (step)
            step = copyNote(db, itineraryNo, quotationNo, code);
    return step;
}

QString ItineraryCopy_DeleteQuestion(const QString &itineraryNo, const QString &quotationNo)
{
    return " YOU ARE ABOUT TO DELETE ITINERARY NO : " + itineraryNo.trimmed() + "\r\n FOR QUOTATION NO : " +
           quotationNo.trimmed() + "\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";
}

Outcome ItineraryCopy_Delete(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo)
{
    // Both deletes must succeed together: a failure in the second is returned from the lambda, so
    // that inTransaction learns of it and the day lines are not lost while the notes stay.
    return inTransaction(db, [&]() -> Outcome {
        for (const char *table : {"M_TBL_ITINERARY_DETAILS_QUOTE", "M_TBL_ITINERARY_NOTES_QUOTE"}) {
            // A placeholder can stand for a value but not for a table name, so the name is put
            // into the text from the fixed list above and the two numbers are bound.
            const QString statement = QString("DELETE FROM %1 WHERE ITN_DOCNO = ? AND QUOT_NO = ?").arg(table);
            const Outcome removed = sql::run(db, statement, {itineraryNo, quotationNo});
            if (!removed)
                return removed;
        }
        return Outcome::done();
    });
}

ReadResult<QList<ItineraryCopyDay>> ItineraryCopy_Days(QSqlDatabase db, qint64 itineraryNo, qint64 quotationNo)
{
    return sql::readList(db,
                         "SELECT ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DESC, ITN_DIST, ITN_HOURS, CREATED_BY, CREATED_ON, "
                         "UPDATE_BY, UPDATE_ON FROM M_TBL_ITINERARY_DETAILS_QUOTE "
                         "WHERE ITN_DOCNO = ? AND QUOT_NO = ? ORDER BY ITN_SLNO",
                         {itineraryNo, quotationNo}, [](const QSqlQuery &query) {
                             ItineraryCopyDay day;
                             day.slNo = cellText(query, "ITN_SLNO");
                             day.day = cellText(query, "ITN_DAY");
                             day.place = cellText(query, "ITN_PLACE");
                             day.description = cellText(query, "ITN_DESC");
                             day.distance = cellText(query, "ITN_DIST");
                             day.hours = cellText(query, "ITN_HOURS");
                             day.createdByOn = Quotation_StampText(cellText(query, "CREATED_BY"),
                                                                   dialect::dateTimeFrom(query.value("CREATED_ON")));
                             day.updateByOn = Quotation_StampText(cellText(query, "UPDATE_BY"),
                                                                  dialect::dateTimeFrom(query.value("UPDATE_ON")));
                             return day;
                         });
}
