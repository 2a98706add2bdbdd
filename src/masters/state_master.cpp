/*
 * Reads, checks and saves the states, and answers questions about their tax codes and the
 * company's own state. State_Check and State_Confirmation work on the typed values alone;
 * State_Save passes the work to saveStateWhole, which obtains a code if needed and then writes the
 * state and moves the default mark in one transaction. Company_State later finds the company's
 * state through that mark, and SameTaxState compares two tax codes without the database.
 */
#include "masters/state_master.h"
#include "db/query.h"
#include "db/field_limits.h"
#include "masters/masters_columns.h"
#include "masters/record_stamps.h"
#include "app/number_text.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QSqlQuery>

namespace {

// stateFrom reads these by position, with the stamps starting at 5, so both must change together.
const QString kStateColumns = "COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2, STATE_DEF, CREATED_BY, CREATED_ON, "
                         "UPDATE_BY, UPDATE_ON";

StateRecord stateFrom(const QSqlQuery &query)
{
    StateRecord r;
    r.countryCode = query.value(0).toLongLong();
    r.stateCode = query.value(1).toLongLong();
    r.name = query.value(2).toString().trimmed();
    r.taxCode = query.value(3).toString().trimmed();
    r.isDefault = query.value(4).toString().trimmed();
    readStamps(r, query, 5);
    return r;
}

} // namespace

ReadResult<QList<StateRecord>> State_List(QSqlDatabase db, qint64 countryCode)
{
    return sql::readList(db, "SELECT " + kStateColumns + " FROM M_TBL_CSP_STATE WHERE COUNTRY_CODE = ? ORDER BY STATE_NAME",
                         {countryCode}, stateFrom);
}

ReadResult<StateRecord> State_Read(QSqlDatabase db, qint64 countryCode, qint64 stateCode)
{
    return sql::readOne(db, "SELECT " + kStateColumns + " FROM M_TBL_CSP_STATE WHERE COUNTRY_CODE = ? AND STATE_CODE = ?",
                        {countryCode, stateCode}, stateFrom);
}

ReadResult<qint64> State_CodeByName(QSqlDatabase db, qint64 countryCode, const QString &name)
{
    // The name is trimmed before it is compared, and the country is part of the condition because
    // the same state name may occur under two countries.
    return sql::readOne(db, "SELECT STATE_CODE FROM M_TBL_CSP_STATE WHERE STATE_NAME = ? AND COUNTRY_CODE = ?",
                        {name.trimmed(), countryCode}, [](const QSqlQuery &query) { return query.value(0).toLongLong(); });
}

namespace {

// The texts as stored, within their columns.
StateCheck textRefusalStateMaster(const QString &name, const QString &taxCode)
{
    // The tax code is tested only once the name has passed, so the message and the control to
    // focus belong to the first text that fails.
    FieldCheck check = checkText(name.trimmed(), masters_columns::stateName(), "STATE NAME", "txt_Name");
    if (check.ok())
        check = checkText(taxCode.trimmed(), masters_columns::stateTaxCode(), "TAX STATE CODE", "txt_StateCode");
    return {check.message, check.field};
}

} // namespace

StateCheck State_Check(qint64 countryCode, const QString &name, const QString &taxCode)
{
    // Country first, then a blank name, then the lengths: the first failure is the one reported. A
    // blank tax code is not tested for here but left to checkText.
    if (countryCode == 0)
        return {"PLEASE COUNTRY PROPERLY FROM LIST ....", "Cmb_Country"};
    if (name.trimmed().isEmpty())
        return {"PLEASE ENTER STATE PROPERLY ....", "txt_Name"};
    return textRefusalStateMaster(name, taxCode);
}

QString State_Confirmation(const QString &country, const QString &name, const QString &taxCode, const QString &def)
{
    return QStringList{" YOU ARE ABOUT TO UPDATE STATE ....", " COUNTRY :" + country.trimmed(),
                       " STATE : " + name.trimmed(), " TAX CODE : " + taxCode.trimmed(), " DEFAULT : " + def.trimmed(),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

namespace {

Outcome saveStateWhole(QSqlDatabase db, MasterKey &key, const StateRecord &record, const QString &userFullName)
{
    // Tested again here so that a save does not depend on State_Check having been called first.
    if (const StateCheck refused = textRefusalStateMaster(record.name, record.taxCode); !refused.message.isEmpty())
        return Outcome::failed(refused.message);
    // Obtained before the transaction starts, so undoing the write does not take the code away
    // from the key.
    if (Outcome drawn = drawCodeIfNeeded(db, "STATE", key); !drawn)
        return drawn;
    if (key.isNew) {
        if (Outcome free = refuseCodeInUse(db, "M_TBL_CSP_STATE", "STATE_CODE", "STATE", key); !free)
            return free;
    }

    // The transaction works on these copies, and key.isNew is changed only after the commit, so a
    // failed save leaves the key marked as new.
    const qint64 code = key.code;
    const bool isNew = key.isNew;
    // The state's own row and the clearing of the other marks belong together: if only the first
    // were stored, two states could be marked as default.
    const Outcome committed = inTransaction(db, [&]() -> Outcome {
        const QString now = workstationNow();
        const QString def = record.isDefault.trimmed();
        Outcome written;
        if (isNew) {
            written = sql::run(db,
                               "INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2, "
                               "STATE_DEF, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               {record.countryCode, code, record.name.trimmed(), record.taxCode.trimmed(), def,
                                userFullName, now, userFullName, now});
        } else {
            sql::Query query(db);
            written = query.run("UPDATE M_TBL_CSP_STATE SET STATE_NAME = ?, STATE_CODE2 = ?, STATE_DEF = ?, "
                                "UPDATE_BY = ?, UPDATE_ON = ? WHERE COUNTRY_CODE = ? AND STATE_CODE = ?",
                                {record.name.trimmed(), record.taxCode.trimmed(), def, userFullName, now,
                                 record.countryCode, code});
            // An update that matches no row succeeds as far as the database is concerned; turning
            // it into a failure here also stops the step that would clear the other states' marks.
            if (written && query.numRowsAffected() == 0)
                written = Outcome::failed("THE STATE WAS NOT FOUND IN THIS COUNTRY. NOTHING WAS SAVED ....");
        }
        if (!written)
            return written;
        // Runs after the write has succeeded and covers all countries, since STATE_CODE alone is
        // the key. If state 3 is marked and state 7 is saved with "Y", 7 keeps its mark and 3 goes
        // to "N". Saving with "N" touches no other row, so it can leave no state marked at all.
        if (def == "Y")
            return sql::run(db, "UPDATE M_TBL_CSP_STATE SET STATE_DEF = 'N' WHERE STATE_CODE <> ?", {code});
        return Outcome::done();
    });
    // From now on a save with this key updates the row instead of inserting it.
    if (committed)
        key.isNew = false;
    return committed;
}

} // namespace

Outcome State_Save(QSqlDatabase db, MasterKey &key, const StateRecord &record, const QString &userFullName)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, key, [=](MasterKey &own) { return saveStateWhole(db, own, record, userFullName); });
}

ReadResult<CompanyState> Company_State(QSqlDatabase db)
{
    // Relies on State_Save keeping at most one state marked, so the query sets no order. When no
    // state is marked there is no row to return.
    return sql::readOne(db, "SELECT STATE_NAME, STATE_CODE2 FROM M_TBL_CSP_STATE WHERE STATE_DEF = 'Y'", {},
                        [](const QSqlQuery &query) {
                            return CompanyState{query.value(0).toString().trimmed(),
                                                query.value(1).toString().trimmed()};
                        });
}

// The state code is enough without a country because it is the table's whole key.
ReadResult<QString> State_TaxCode(QSqlDatabase db, qint64 stateCode)
{
    return sql::readOne(db, "SELECT STATE_CODE2 FROM M_TBL_CSP_STATE WHERE STATE_CODE = ?", {stateCode},
                        [](const QSqlQuery &query) { return query.value(0).toString().trimmed(); });
}

std::optional<bool> SameTaxState(const QString &first, const QString &second)
{
    const auto a = wholeNumber(first);
    const auto b = wholeNumber(second);
    // An unreadable code gives no answer rather than false, so a caller can tell "different
    // states" from "cannot be decided". For example, "27" against "29" gives false, while "27"
    // against "MH" gives nothing.
    if (!a || !b)
        return std::nullopt;
    return *a == *b;
}
