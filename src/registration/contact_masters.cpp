/*
 * Reads the pick lists of the address book forms from the type, country, state and place masters.
 * Each query ends up in readCodes, which expects a code in the first column and a name in the
 * second. The entry form narrows states and places by code, while the filter forms narrow them by
 * name and go through readNames, which drops the codes.
 */
#include "registration/contact_masters.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "registration/name_match.h"
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Reads (code, name) rows; a row that cannot be read ends the read as a failure.
ReadResult<NamedCodes> readCodes(QSqlDatabase db, const QString &statement, const QVariantList &values = {})
{
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ReadResult<NamedCodes>::failed(ran);
    NamedCodes rows;
    while (query.next())
        rows.append({query.value(0).toLongLong(), query.value(1).toString().trimmed()});
    // The loop stops both after the last row and on a row that fails; end() tells the two apart,
    // so a broken read is not passed off as a shorter list.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<NamedCodes>::failed(ended);
    // A master without rows is still found, with an empty list, so callers have to test for
    // emptiness apart from failure.
    return ReadResult<NamedCodes>::found(rows);
}

// The statement must still select a code before the name, although the code is thrown away here,
// because readCodes takes the name from the second column.
ReadResult<QStringList> readNames(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    const ReadResult<NamedCodes> rows = readCodes(db, statement, values);
    if (rows.isFailed())
        return ReadResult<QStringList>::failed(rows.error());
    QStringList names;
    for (const NamedCode &row : rows.value())
        names << row.name;
    return ReadResult<QStringList>::found(names);
}

} // namespace

ReadResult<NamedCodes> Contact_Types(QSqlDatabase db)
{
    return readCodes(db, "SELECT PARTYTYPE_CODE, PARTY_TYPE FROM M_TBL_PARTYTYPE ORDER BY PARTY_TYPE");
}

ReadResult<NamedCodes> Contact_Countries(QSqlDatabase db)
{
    return readCodes(db, "SELECT COUNTRY_CODE, COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_NAME");
}

ReadResult<NamedCodes> Contact_States(QSqlDatabase db, qint64 countryCode)
{
    return readCodes(db, "SELECT STATE_CODE, STATE_NAME FROM M_TBL_CSP_STATE WHERE COUNTRY_CODE = ? ORDER BY STATE_NAME",
                     {countryCode});
}

// The state code is matched together with its country code, so both must come from the same
// choice.
ReadResult<NamedCodes> Contact_Places(QSqlDatabase db, qint64 countryCode, qint64 stateCode)
{
    return readCodes(db,
                     "SELECT PLACE_CODE, PLACE_NAME FROM M_TBL_CSP_PLACE WHERE COUNTRY_CODE = ? AND STATE_CODE = ? "
                     "ORDER BY PLACE_NAME",
                     {countryCode, stateCode});
}

ReadResult<QStringList> Contact_StateNames(QSqlDatabase db, const QString &countryName)
{
    return readNames(db,
                     "SELECT d.STATE_CODE, d.STATE_NAME FROM M_TBL_CSP_STATE d "
                     "INNER JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = d.COUNTRY_CODE WHERE " +
                         sameName("c.COUNTRY_NAME") + " ORDER BY d.STATE_NAME",
                     {countryName.trimmed()});
}

// States are joined on state and country code together, so a state code that occurs under two
// countries does not bring in the other one's places. The values are bound in the order of the
// conditions, country first and state second.
ReadResult<QStringList> Contact_PlaceNames(QSqlDatabase db, const QString &countryName, const QString &stateName)
{
    return readNames(db,
                     "SELECT e.PLACE_CODE, e.PLACE_NAME FROM M_TBL_CSP_PLACE e "
                     "INNER JOIN M_TBL_CSP_STATE d ON d.STATE_CODE = e.STATE_CODE AND d.COUNTRY_CODE = e.COUNTRY_CODE "
                     "INNER JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = d.COUNTRY_CODE WHERE " +
                         sameName("c.COUNTRY_NAME") + " AND " + sameName("d.STATE_NAME") + " ORDER BY e.PLACE_NAME",
                     {countryName.trimmed(), stateName.trimmed()});
}
