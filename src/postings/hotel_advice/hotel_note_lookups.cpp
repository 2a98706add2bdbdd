/*
 * Turns what a user typed or picked on a hotel note form into codes, names and places, by reads
 * alone. The two searches by name share one helper, which binds the name and takes the first row.
 * Party and hotel go the other way, from a typed code to names. The searches written out here keep
 * a failed run apart from a missing row, so that a caller can tell a database error from a wrong
 * entry.
 */
#include "postings/hotel_advice/hotel_note_lookups.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// The statement must hold one placeholder, for the name, and give the code in its first column.
// Its ORDER BY makes the lowest code win when names repeat.
ReadResult<qint64> codeOf(QSqlDatabase db, const QString &statement, const QString &name)
{
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, {name.trimmed()}); !ran)
        return ReadResult<qint64>::failed(ran);
    if (!query.next())
        return sql::missingRow<qint64>(query.row());
    return ReadResult<qint64>::found(query.value(0).toLongLong());
}

} // namespace

ReadResult<QStringList> HotelNote_RoomTypeNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT ROOM_TYPE FROM M_TBL_HOTELROOMTYPE ORDER BY ROOM_TYPE");
}

ReadResult<QStringList> HotelNote_MealPlanNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT MEAL_PLAN FROM M_TBL_MEALPLAN ORDER BY MEAL_PLAN");
}

ReadResult<qint64> HotelNote_RoomTypeCode(QSqlDatabase db, const QString &name)
{
    return codeOf(db,
                  "SELECT ROOMTYPE_CODE FROM M_TBL_HOTELROOMTYPE WHERE UPPER(RTRIM(ROOM_TYPE)) = UPPER(RTRIM(?)) "
                  "ORDER BY ROOMTYPE_CODE",
                  name);
}

ReadResult<qint64> HotelNote_MealPlanCode(QSqlDatabase db, const QString &name)
{
    return codeOf(db,
                  "SELECT MEALPLAN_CODE FROM M_TBL_MEALPLAN WHERE UPPER(RTRIM(MEAL_PLAN)) = UPPER(RTRIM(?)) "
                  "ORDER BY MEALPLAN_CODE",
                  name);
}

ReadResult<NoteParty> HotelNote_Party(QSqlDatabase db, const QString &codeText)
{
    return Party_WithType(db, codeText);
}

ReadResult<NoteHotel> HotelNote_Hotel(QSqlDatabase db, const QString &codeText)
{
    const std::optional<qint64> code = wholeNumber(codeText);
    if (!code)
        return ReadResult<NoteHotel>::notFound();
    sql::Query query(db);
    // A state is matched on country and state code, a place on all three codes, so a code used
    // again under another country cannot bring in the wrong row.
    const Outcome ran = query.run("SELECT P.PARTY_NAME, S.STATE_NAME, PL.PLACE_NAME FROM M_TBL_PARTY P "
        "INNER JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
        "INNER JOIN M_TBL_CSP_COUNTRY C ON C.COUNTRY_CODE = P.COUNTRY_CODE "
        "INNER JOIN M_TBL_CSP_STATE S ON S.COUNTRY_CODE = P.COUNTRY_CODE AND S.STATE_CODE = P.STATE_CODE "
        "INNER JOIN M_TBL_CSP_PLACE PL ON PL.COUNTRY_CODE = P.COUNTRY_CODE AND PL.STATE_CODE = P.STATE_CODE "
        "AND PL.PLACE_CODE = P.PLACE_CODE "
        "WHERE P.PARTY_CODE = ? ORDER BY P.PARTY_NAME",
        {*code});
    if (!ran)
        return ReadResult<NoteHotel>::failed(ran);
    if (!query.next())
        return sql::missingRow<NoteHotel>(query.row());
    // The typed text goes back, not the parsed number. State "GOA" and place "CALANGUTE" give
    // "GOA, CALANGUTE".
    return ReadResult<NoteHotel>::found({codeText.trimmed(), query.value(0).toString().trimmed(),
                                         query.value(1).toString().trimmed() + ", " +
                                             query.value(2).toString().trimmed()});
}
