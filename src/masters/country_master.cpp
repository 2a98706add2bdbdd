/*
 * Reads and saves countries through the sql helpers with bound values. Country_Save has
 * saveCountryWhole work on a copy of the key: it checks the name, draws a code if needed, then
 * inserts or updates the row. A step that fails ends the save with its outcome, and the later
 * steps do not run.
 */
#include "masters/country_master.h"
#include "db/sql_reads.h"
#include "db/field_limits.h"
#include "db/transaction.h"
#include "masters/masters_columns.h"
#include <QSqlQuery>

ReadResult<QList<CountryRow>> Country_List(QSqlDatabase db)
{
    return sql::readList(db, "SELECT COUNTRY_CODE, COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_NAME", {},
                         [](const QSqlQuery &query) {
                             return CountryRow{query.value(0).toLongLong(), query.value(1).toString().trimmed()};
                         });
}

ReadResult<QString> Country_Name(QSqlDatabase db, qint64 code)
{
    return sql::readOne(db, "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = ?", {code},
                        [](const QSqlQuery &query) { return query.value(0).toString().trimmed(); });
}

ReadResult<qint64> Country_CodeByName(QSqlDatabase db, const QString &name)
{
    return sql::readOne(db, "SELECT COUNTRY_CODE FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_NAME = ?", {name.trimmed()},
                        [](const QSqlQuery &query) { return query.value(0).toLongLong(); });
}

namespace {

// The name as stored, within its column.
QString countryNameRefusal(const QString &name)
{
    // Trimmed just as in the INSERT and UPDATE, so the text checked is the text written.
    return checkText(name.trimmed(), masters_columns::countryName(), "COUNTRY NAME", "txt_Name").message;
}

} // namespace

// The blank message comes from here; Country_Save repeats only the column check.
QString Country_Check(const QString &name)
{
    if (name.trimmed().isEmpty())
        return "COUNTRY NAME CANNOT BE BLANK ....";
    return countryNameRefusal(name);
}

namespace {

Outcome saveCountryWhole(QSqlDatabase db, MasterKey &key, const QString &name)
{
    if (const QString refused = countryNameRefusal(name); !refused.isEmpty())
        return Outcome::failed(refused);
    if (Outcome drawn = drawCodeIfNeeded(db, "COUNTRY", key); !drawn)
        return drawn;
    if (key.isNew) {
        // Only a new key is tested, since the code of a loaded country is in use by its own row.
        if (Outcome free = refuseCodeInUse(db, "M_TBL_CSP_COUNTRY", "COUNTRY_CODE", "COUNTRY", key); !free)
            return free;
        const Outcome added = sql::run(db, "INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)",
                                       {key.code, name.trimmed()});
        // Only a successful insert turns the key into an existing one, so that a later save with
        // it updates the row. After a failure it stays new, and the next try inserts again.
        key.isNew = !added;
        return added;
    }
    return sql::run(db, "UPDATE M_TBL_CSP_COUNTRY SET COUNTRY_NAME = ? WHERE COUNTRY_CODE = ?", {name.trimmed(), key.code});
}

} // namespace

Outcome Country_Save(QSqlDatabase db, MasterKey &key, const QString &name)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, key, [=](MasterKey &own) { return saveCountryWhole(db, own, name); });
}
