/*
 * Reads, checks, describes and writes the day lines of an itinerary, each found by the itinerary's
 * number and its serial. The two general readers take a table and a condition, so one column
 * mapping serves other tables with the same columns. The checks are nested: serial number, then
 * required texts, then column limits. Save_ItineraryLine repeats the first and the last of these,
 * looks whether the line exists, and updates or inserts it. Itinerary_CopiedLines reads lines in
 * the form in which they are copied elsewhere.
 */
#include "registration/itinerary_lines.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "registration/registration_columns.h"
#include "masters/master_common.h"
#include "registration/registration_common.h"
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// The separator is added whatever the two values hold, so the text is not empty even for a row
// without stamps.
QString joinedStamp(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " - " + dateTimeText(on);
}

} // namespace

ReadResult<QList<ItineraryLineRow>> Itinerary_Lines(QSqlDatabase db, qint64 docNo)
{
    return readItineraryLineRows(db, "M_TBL_ITINERARY_DETAILS", "ITN_DOCNO = ?", {docNo});
}

// Only `values` are bound; the table and the condition become part of the statement, and each
// placeholder in `where` needs its value in the same order.
ReadResult<QList<ItineraryLineRow>> readItineraryLineRows(QSqlDatabase db, const QString &table, const QString &where,
                                                          const QVariantList &values)
{
    return sql::readList(db,
                         "SELECT ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DESC, ITN_DIST, ITN_HOURS, CREATED_BY, CREATED_ON, "
                         "UPDATE_BY, UPDATE_ON FROM " +
                             table + " WHERE " + where + " ORDER BY ITN_SLNO",
                         values, [](const QSqlQuery &query) {
                             // The indexes follow the SELECT list above. It differs from the one
                             // in readStoredLine: here the description is column 3, there it is
                             // column 5.
                             ItineraryLineRow row;
                             row.slno = query.value(0).toString().trimmed();
                             row.day = query.value(1).toString().trimmed();
                             row.place = query.value(2).toString().trimmed();
                             row.description = query.value(3).toString().trimmed();
                             // toString gives empty text for a null, so the difference has to be
                             // kept from the value itself.
                             row.descriptionNull = query.value(3).isNull();
                             row.dist = query.value(4).toString().trimmed();
                             row.hours = query.value(5).toString().trimmed();
                             row.createdByOn = joinedStamp(query.value(6), query.value(7));
                             row.updateByOn = joinedStamp(query.value(8), query.value(9));
                             return row;
                         });
}

ReadResult<StoredLine> Itinerary_Line(QSqlDatabase db, qint64 docNo, qint64 slno)
{
    return readStoredLine(db, "M_TBL_ITINERARY_DETAILS", "ITN_DOCNO = ? AND ITN_SLNO = ?", {docNo, slno});
}

// Keeps the raw values, unlike the list reader, which turns them into trimmed text for display.
ReadResult<StoredLine> readStoredLine(QSqlDatabase db, const QString &table, const QString &where,
                                      const QVariantList &values)
{
    return sql::readOne(db,
                        "SELECT ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, ITN_HOURS, ITN_DESC, SHOW_DIST, SHOW_HOURS FROM " +
                            table + " WHERE " + where,
                        values, [](const QSqlQuery &query) {
                            StoredLine line;
                            line.slno = query.value(0);
                            line.day = query.value(1);
                            line.place = query.value(2);
                            line.dist = query.value(3);
                            line.hours = query.value(4);
                            line.description = query.value(5);
                            line.showDist = query.value(6);
                            line.showHours = query.value(7);
                            return line;
                        });
}

// Gives the number under which a line is stored, or nothing. Both the form's check and the save go
// through it, so they agree on what a serial is.
std::optional<qint64> lineSerial(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Admits one optional minus and plain digits: "12" and "-3" match, while "+3", "1.5" and empty
    // text do not. Being static, the pattern is built once.
    static const QRegularExpression digits("^-?[0-9]+$");
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    const auto number = wholeNumber(trimmed);
    // Matching the pattern is not enough: "0", "-0" and "000" all match it and are refused here.
    if (!number || *number == 0)
        return std::nullopt;
    return number;
}

// The serial comes first because it decides which stored line is written; the texts follow only
// when it is usable.
FieldCheck Check_ItineraryLine(const ItineraryLine &line)
{
    if (!lineSerial(line.slno))
        return {"ENTER SERIAL NO PROPERLY....", "txt_SlNO"};
    return checkLineTexts(line);
}

// Separate from the serial check, so that a line can have its texts checked on their own. Each
// return names the box at fault, and the first fault found wins.
FieldCheck checkLineTexts(const ItineraryLine &line)
{
    if (line.day.trimmed().isEmpty())
        return {"ENTER DAY NO PROPERLY, IT CANNOT BE BLANK ...", "txt_Day"};
    if (line.place.trimmed().isEmpty())
        return {"PLEASE ENTER PLACES TO BE COVERED ....", "txt_Place"};
    // A hidden distance may be blank, but a distance typed while hidden is still measured against
    // its column and saved. The time below follows the same rule.
    if (line.showDist && line.dist.trimmed().isEmpty())
        return {"DISTANCE CANNOT BLANK....", "txt_Dist"};
    if (line.showHours && line.hours.trimmed().isEmpty())
        return {"TIME CANNOT BLANK....", "txt_Time"};
    if (line.description.trimmed().isEmpty())
        return {"DESCRIPTION CANNOT BE BLANK...", "txt_Desc"};
    return checkLineLimits(line);
}

// Trims each text the way Save_ItineraryLine stores it: the description loses only its outer
// spaces, the others all outer white space. A change to the trimming there has to be made here
// too.
FieldCheck checkLineLimits(const ItineraryLine &line)
{
    using namespace itinerary_columns;
    const QList<FieldCheck> checks = {
        checkText(line.day.trimmed(), lineDay(), "DAY", "txt_Day"),
        checkText(line.place.trimmed(), linePlace(), "PLACES", "txt_Place"),
        checkText(line.dist.trimmed(), lineDistance(), "DISTANCE", "txt_Dist"),
        checkText(line.hours.trimmed(), lineHours(), "TIME", "txt_Time"),
        checkText(trimSpaces(line.description), lineDescription(), "DESCRIPTION", "txt_Desc", Lines::Several)};
    // All five checks have already run; the loop picks the first that failed, in the order of the
    // list.
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return check;
    return {};
}

// Shows the serial as typed and trimmed, not as parsed, so "007" is shown as "007".
QStringList lineDescribed(qint64 docNo, const ItineraryLine &line)
{
    return {" ITINERARY CODE : " + QString::number(docNo), " SERIAL NO : " + line.slno.trimmed(),
            " DAY : " + line.day.trimmed(),                " PLACES TO VIST : " + line.place.trimmed(),
            " DISTANCE : " + line.dist.trimmed(),          " TIME : " + line.hours.trimmed()};
}

// The heading comes from the caller, so different actions on a line can share the same wording.
QString lineQuestion(const QString &heading, qint64 docNo, const ItineraryLine &line)
{
    return (QStringList{heading} + lineDescribed(docNo, line) + QStringList{" ARE YOU SURE WANT TO PROCEED (Y/N) ?"})
        .join("\r\n");
}

QString lineSavedNotice(qint64 docNo, const ItineraryLine &line)
{
    return (QStringList{"UPDATION OF ITINERARY DETAILS SUCCESSFULLY DONE ...."} + lineDescribed(docNo, line))
        .join("\r\n");
}

QString lineFlag(bool flag) { return flag ? "Y" : "N"; }

// Refuses a bad serial or a text too long before it touches the database. Blank required texts are
// not tested here, so the caller runs Check_ItineraryLine first.
Outcome Save_ItineraryLine(QSqlDatabase db, qint64 docNo, const ItineraryLine &line, const QString &user)
{
    const auto slno = lineSerial(line.slno);
    // The optional is dereferenced below, so it must hold a number from here on.
    if (!slno)
        return Outcome::failed("ENTER SERIAL NO PROPERLY....");
    if (const FieldCheck refused = checkLineLimits(line); !refused.ok())
        return Outcome::failed(refused.message);
    Outcome outcome;
    const bool exists = sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = ? AND "
                                        "ITN_SLNO = ?",
                                    {docNo, *slno}, &outcome)
                            .toLongLong() > 0;
    // Must come before `exists` is used: a count that could not be read might look like 0 and send
    // an existing line to the INSERT.
    if (!outcome)
        return outcome;
    const QString now = workstationNow();
    // Nine values in the order in which both statements name their columns, each flag right after
    // the text it belongs to. Swapping two of them would still run, but would store them in the
    // wrong columns.
    const QVariantList data = {line.day.trimmed(),   line.place.trimmed(), line.dist.trimmed(),
                               lineFlag(line.showDist), line.hours.trimmed(), lineFlag(line.showHours),
                               trimSpaces(line.description), user, now};
    // Leaves out the creation columns, so they keep their values; the two key values go last, for
    // the WHERE clause.
    if (exists)
        return sql::run(db,
                        "UPDATE M_TBL_ITINERARY_DETAILS SET ITN_DAY = ?, ITN_PLACE = ?, ITN_DIST = ?, SHOW_DIST = ?, "
                        "ITN_HOURS = ?, SHOW_HOURS = ?, ITN_DESC = ?, UPDATE_BY = ?, UPDATE_ON = ? "
                        "WHERE ITN_DOCNO = ? AND ITN_SLNO = ?",
                        data + QVariantList{docNo, *slno});
    // The nine shared values plus number, serial, creator and creation time make up the thirteen
    // placeholders.
    return sql::run(db,
                    "INSERT INTO M_TBL_ITINERARY_DETAILS (ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, ITN_HOURS, "
                    "SHOW_HOURS, ITN_DESC, UPDATE_BY, UPDATE_ON, ITN_DOCNO, ITN_SLNO, CREATED_BY, CREATED_ON) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    data + QVariantList{docNo, *slno, user, now});
}

// Deleting a line that is already gone is a success with a count of 0, so a caller who cares has
// to look at `deleted`, which may be null.
Outcome Delete_ItineraryLine(QSqlDatabase db, qint64 docNo, qint64 slno, int *deleted)
{
    sql::Query query(db);
    const Outcome outcome =
        query.run("DELETE FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = ? AND ITN_SLNO = ?", {docNo, slno});
    // Qt reports -1 when the number of rows is not known; qMax turns that into 0.
    if (deleted)
        *deleted = outcome ? qMax(0, query.numRowsAffected()) : 0;
    return outcome;
}

// Appends to `lines` without clearing it, so the caller passes an empty list.
Outcome Itinerary_CopiedLines(QSqlDatabase db, qint64 docNo, QList<CopiedLine> *lines)
{
    sql::Query query(db);
    if (const Outcome read = query.run("SELECT ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, ITN_HOURS, "
                                      "SHOW_HOURS, ITN_DESC FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = ? "
                                      "ORDER BY ITN_SLNO",
                                      {docNo});
        !read)
        return read;
    // Holds the query by reference and reads its current row, so it is valid only inside the loop
    // below.
    const auto text = [&query](int column) { return query.value(column).toString().trimmed(); };
    while (query.next())
        lines->append({query.value(0), text(1), text(2), text(3), text(4), text(5), text(6),
                       trimSpaces(query.value(7).toString())});
    // Tells a normal end of the rows from a read that broke off. In the second case `lines` may
    // already hold some rows, so the caller must not use them.
    return query.end();
}
