/*
 * Reads, checks and saves the places of a state. The two readers share one column list and one row
 * converter, while Place_Check and Place_Confirmation work on the typed values alone and touch no
 * database. Place_Save passes the work to savePlaceWhole, which tests the name, obtains a code if
 * one is needed and then inserts or renames, depending on key.isNew.
 */
#include "masters/place_master.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "db/field_limits.h"
#include "db/transaction.h"
#include "masters/masters_columns.h"
#include "masters/record_stamps.h"
#include <QSqlQuery>

namespace {

// placeFrom reads these by position, with the stamps starting at 4, so a column added or moved
// here must be moved there too.
const QString kPlaceColumns = "COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON";

PlaceRecord placeFrom(const QSqlQuery &query)
{
    PlaceRecord r;
    r.countryCode = query.value(0).toLongLong();
    r.stateCode = query.value(1).toLongLong();
    r.placeCode = query.value(2).toLongLong();
    r.name = query.value(3).toString().trimmed();
    readStamps(r, query, 4);
    return r;
}

} // namespace

ReadResult<QList<PlaceRecord>> Place_List(QSqlDatabase db, qint64 countryCode, qint64 stateCode)
{
    return sql::readList(db,
                         "SELECT " + kPlaceColumns + " FROM M_TBL_CSP_PLACE WHERE COUNTRY_CODE = ? AND STATE_CODE = ? "
                         "ORDER BY PLACE_NAME",
                         {countryCode, stateCode}, placeFrom);
}

// PLACE_CODE alone is the table's key; asking for the country and state as well means a place is
// found only under the state it belongs to.
ReadResult<PlaceRecord> Place_Read(QSqlDatabase db, qint64 countryCode, qint64 stateCode, qint64 placeCode)
{
    return sql::readOne(db,
                        "SELECT " + kPlaceColumns + " FROM M_TBL_CSP_PLACE WHERE COUNTRY_CODE = ? AND STATE_CODE = ? AND PLACE_CODE = ?",
                        {countryCode, stateCode, placeCode}, placeFrom);
}

namespace {

// The name as stored, within its column.
PlaceCheck placeNameRefusal(const QString &name)
{
    // Measures the trimmed name because that is what the insert and the update store. An empty
    // message means the name is accepted.
    const FieldCheck check = checkText(name.trimmed(), masters_columns::placeName(), "PLACE NAME", "txt_Name");
    return {check.message, check.field};
}

} // namespace

PlaceCheck Place_Check(qint64 countryCode, qint64 stateCode, const QString &name)
{
    // The first failing test decides the message and the control to focus, so country comes before
    // state and state before name. A code of 0 counts as nothing chosen, and a name of spaces
    // counts as blank.
    if (countryCode == 0)
        return {"PLEASE SELECT COUNTRY FROM THE LIST ....", "Cmb_Country"};
    if (stateCode == 0)
        return {"PLEASE SELECT STATE FROM THE LIST ....", "Cmb_State"};
    if (name.trimmed().isEmpty())
        return {"PLEASE ENTER PLACE NAME PROPERLY ....", "txt_Name"};
    return placeNameRefusal(name);
}

QString Place_Confirmation(const QString &country, const QString &state, const QString &name)
{
    return QStringList{" YOU ARE ABOUT TO UPDATE PLACE .... ", " COUNTRY : " + country.trimmed(),
                       " STATE : " + state.trimmed(),
                       " PLACE : " + name.trimmed() + " ARE YOU SURE WANT TO PROCEED (Y/N ?"}
        .join("\r\n");
}

namespace {

Outcome savePlaceWhole(QSqlDatabase db, MasterKey &key, const PlaceRecord &record, const QString &userFullName)
{
    // Tested again here so that a save does not depend on Place_Check having been called first.
    if (const PlaceCheck refused = placeNameRefusal(record.name); !refused.message.isEmpty())
        return Outcome::failed(refused.message);
    if (Outcome drawn = drawCodeIfNeeded(db, "PLACE", key); !drawn)
        return drawn;
    // Taken once, so a new place gets the same time in CREATED_ON and UPDATE_ON.
    const QString now = workstationNow();
    if (key.isNew) {
        if (Outcome free = refuseCodeInUse(db, "M_TBL_CSP_PLACE", "PLACE_CODE", "PLACE", key); !free)
            return free;
        const Outcome added = sql::run(db,
                                       "INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME, "
                                       "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                       {record.countryCode, record.stateCode, key.code, record.name.trimmed(),
                                        userFullName, now, userFullName, now});
        // A stored place is no longer new, so the next save with this key renames it. After a
        // failed insert the key stays new, and a retry inserts again instead of updating a row
        // that does not exist.
        key.isNew = !added;
        return added;
    }
    // Only the name and the update stamps change; the three codes serve to find the row, so a
    // place cannot be moved to another state this way.
    sql::Query query(db);
    Outcome written = query.run("UPDATE M_TBL_CSP_PLACE SET PLACE_NAME = ?, UPDATE_BY = ?, UPDATE_ON = ? "
                               "WHERE COUNTRY_CODE = ? AND STATE_CODE = ? AND PLACE_CODE = ?",
                               {record.name.trimmed(), userFullName, now, record.countryCode, record.stateCode, key.code});
    // An update that matches no row is not an error to the database, so the row count is what
    // reveals a missing place.
    if (written && query.numRowsAffected() == 0)
        written = Outcome::failed("THE PLACE WAS NOT FOUND IN THIS STATE. NOTHING WAS SAVED ....");
    return written;
}

} // namespace

Outcome Place_Save(QSqlDatabase db, MasterKey &key, const PlaceRecord &record, const QString &userFullName)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, key, [=](MasterKey &own) { return savePlaceWhole(db, own, record, userFullName); });
}
