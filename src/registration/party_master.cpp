/*
 * Reads, checks and saves one party together with the lookup lists its form offers. A save passes
 * through savePartyWhole, which checks the texts, settles the party's number and then writes the
 * row in a transaction, as an insert or an update depending on whether the number is already
 * stored. The column list, the bound values and the placeholders are matched by position alone, so
 * a new column has to be added to all of them in the same place. Party_Read goes the other way and
 * picks its columns by name.
 */
#include "registration/party_master.h"
#include "app/query_cells.h"
#include "db/sql_reads.h"
#include "db/field_limits.h"
#include "registration/registration_columns.h"
#include "db/transaction.h"
#include <QSqlQuery>

namespace {

// The statement must select the code first and the name second. A null code becomes 0, which
// Party_Check takes as nothing chosen.
ReadResult<QList<NamedCode>> readList(QSqlDatabase db, const QString &statement, const QVariantList &values = {})
{
    return sql::readList(db, statement, values, [](const QSqlQuery &query) {
        return NamedCode{query.value(0).toLongLong(), query.value(1).toString().trimmed()};
    });
}

// Gives the 18 values in exactly the order of kOwnColumnsPartyMaster. A swapped pair would be
// stored in each other's columns, often without any database error.
QVariantList values(const PartyRecord &r)
{
    return {r.name.trimmed(),     r.aliasName.trimmed(), r.contactPerson.trimmed(), r.mobileNos.trimmed(),
            r.email.trimmed(),    r.gstin.trimmed(),     r.pan.trimmed(),           r.aadhaar.trimmed(),
            r.passport.trimmed(), r.address.trimmed(),   r.relationType.trimmed(),  r.partyTypeCode,
            r.countryCode,        r.stateCode,           r.placeCode,               r.cfa.trimmed(),
            r.webAccess.trimmed(), r.webModule.trimmed()};
}

// Each typed text as it is stored (trimmed), within its column, in the form's order.
PartyCheck checkTexts(const PartyRecord &r)
{
    using namespace party_columns;
    const QList<FieldCheck> checks = {
        checkText(r.name.trimmed(), name(), "PARTY NAME", "txt_PartyName"),
        checkText(r.aliasName.trimmed(), aliasName(), "ALIAS NAME", "txt_PartyAliasName"),
        checkText(r.contactPerson.trimmed(), contactPerson(), "CONTACT PERSON", "txt_ContPerson"),
        checkText(r.mobileNos.trimmed(), mobileNos(), "MOBILE NOS", "txt_MobileNOs"),
        checkText(r.email.trimmed(), email(), "E-MAIL ADDRESS", "txt_EmailAdd"),
        checkText(r.gstin.trimmed(), gstin(), "GSTIN NO", "txt_GSTIN"),
        checkText(r.pan.trimmed(), pan(), "PAN NO", "txt_PANNO"),
        checkText(r.aadhaar.trimmed(), aadhaar(), "AADHAAR NO", "txt_UIDNO"),
        checkText(r.passport.trimmed(), passport(), "PASSPORT NO", "txt_PassportNO"),
        checkText(r.address.trimmed(), address(), "ADDRESS", "txt_Address", Lines::Several)};
    // All ten texts have been checked by now; the order of the list decides which problem is
    // reported when several fail.
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return {check.message, check.field};
    return {};
}

// The update splits this text at a comma and one blank, so each separator must be written exactly
// so, also across the line joins.
const QString kOwnColumnsPartyMaster = "PARTY_NAME, PARTY_ALIASNAME, PERSON_NAME, MOBILE_NOS, EMAIL_ADD, GSTIN_NO, PAN_NO, "
                            "AADHAAR_NO, PASSPORT_NO, PARTY_ADDRESS, BUSINESS_RELTYPE, PARTYTYPE_CODE, COUNTRY_CODE, "
                            "STATE_CODE, PLACE_CODE, CFA, WEB_ACCESS, WEB_MODULE";

// Chooses between update and insert by counting the stored rows with this code, not by the key's
// isNew. It needs to run inside a transaction so that the count and the write belong together.
Outcome writeRowPartyMaster(QSqlDatabase db, qint64 code, const PartyRecord &record, const QString &user, const QString &now)
{
    Outcome read;
    const QVariant found = sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {code}, &read);
    // Tested before the count is used, since a failed read could otherwise pass for 0 and lead to
    // an insert.
    if (!read)
        return read;
    QVariantList bound = values(record);
    if (found.toLongLong() > 0) {
        // Each column adds "NAME = ?, " and the last comma is wanted, because UPDATE_BY follows
        // directly in the statement.
        QString sets;
        for (const QString &column : kOwnColumnsPartyMaster.split(", "))
            sets += column + " = ?, ";
        // The code goes last, for the WHERE clause: 18 values, user, time and code make 21. The
        // created stamp is not among the columns set, so it survives every update.
        bound << user << now << code;
        return sql::run(db, "UPDATE M_TBL_PARTY SET " + sets + "UPDATE_BY = ?, UPDATE_ON = ? WHERE PARTY_CODE = ?",
                        bound);
    }
    // The code moves to the front here, as PARTY_CODE leads the insert's columns. One code, 18
    // values and four stamps fill the 23 placeholders.
    bound.prepend(code);
    // A new row starts with equal created and update stamps, both from the one time passed in.
    bound << user << now << user << now;
    return sql::run(db,
                    "INSERT INTO M_TBL_PARTY (PARTY_CODE, " + kOwnColumnsPartyMaster +
                        ", CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    bound);
}

} // namespace

ReadResult<QList<NamedCode>> Party_Types(QSqlDatabase db)
{
    return readList(db, "SELECT PARTYTYPE_CODE, PARTY_TYPE FROM M_TBL_PARTYTYPE ORDER BY PARTY_TYPE");
}

ReadResult<QList<NamedCode>> Party_Countries(QSqlDatabase db)
{
    return readList(db, "SELECT COUNTRY_CODE, COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_NAME");
}

ReadResult<QList<NamedCode>> Party_States(QSqlDatabase db, qint64 countryCode)
{
    // State codes are looked up within a country, so the same code may stand for different states
    // elsewhere.
    return readList(db, "SELECT STATE_CODE, STATE_NAME FROM M_TBL_CSP_STATE WHERE COUNTRY_CODE = ? ORDER BY STATE_NAME",
                    {countryCode});
}

ReadResult<QList<NamedCode>> Party_Places(QSqlDatabase db, qint64 countryCode, qint64 stateCode)
{
    // A place needs both codes for the same reason: its own code is matched only within that
    // country and state.
    return readList(db,
                    "SELECT PLACE_CODE, PLACE_NAME FROM M_TBL_CSP_PLACE WHERE COUNTRY_CODE = ? AND STATE_CODE = ? "
                    "ORDER BY PLACE_NAME",
                    {countryCode, stateCode});
}

// Stops at the first problem, so the required fields are reported before any text that does not
// fit its column.
PartyCheck Party_Check(const PartyRecord &r)
{
    if (r.name.trimmed().isEmpty())
        return {"PLEASE ENTER PARTY NAME PROPERLY ...", "txt_PartyName"};
    // Code 0 is the default of a PartyRecord and means that nothing was chosen; the same holds for
    // country, state and place below.
    if (r.partyTypeCode == 0)
        return {"PLEASE SELECT PARTY PROPERLY ....", "Cmb_PartyType"};
    if (r.contactPerson.trimmed().isEmpty())
        return {"PLEASE ENTER CONTACT PERSON NAME ...", "txt_ContPerson"};
    if (r.mobileNos.trimmed().isEmpty())
        return {"PLEASE ENTER MOBILE NOS ....", "txt_MobileNOs"};
    if (r.countryCode == 0)
        return {"PLEASE SELECT COUNTRY PROPERLY FROM LIST ....", "Cmb_Country"};
    if (r.stateCode == 0)
        return {"PLEASE SELECT STATE PROPERLY FROM LIST ....", "Cmb_State"};
    if (r.placeCode == 0)
        return {"PLEASE SELECT PLACE PROPERLY FROM LIST ....", "Cmb_Place"};
    return checkTexts(r);
}

QString Party_Confirmation(const PartyRecord &record, const QString &partyTypeName)
{
    // The line ends stand between the lines only, with none after the question.
    return QStringList{" YOU ARE ABOUT TO UPDATE PARTY DETAILS .... ", " PARTY NAME : " + record.name.trimmed(),
                       " PARTY TYPE : " + partyTypeName.trimmed(),
                       " BUSINESS RELATION : " + record.relationType.trimmed(),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

namespace {

// Turns the current row of Party_Read's statement into a StoredParty. It relies on that
// statement's column names, including the four names that come from the joined tables.
StoredParty partyFrom(const QSqlQuery &query)
{
    StoredParty p;
    PartyRecord &r = p.record;
    r.name = cellText(query, "PARTY_NAME");
    r.aliasName = cellText(query, "PARTY_ALIASNAME");
    r.contactPerson = cellText(query, "PERSON_NAME");
    r.mobileNos = cellText(query, "MOBILE_NOS");
    r.email = cellText(query, "EMAIL_ADD");
    r.gstin = cellText(query, "GSTIN_NO");
    r.pan = cellText(query, "PAN_NO");
    r.aadhaar = cellText(query, "AADHAAR_NO");
    r.passport = cellText(query, "PASSPORT_NO");
    r.address = cellText(query, "PARTY_ADDRESS");
    r.relationType = cellText(query, "BUSINESS_RELTYPE");
    // A null code turns into 0, so such a party can be shown but does not pass Party_Check until a
    // choice is made.
    r.partyTypeCode = query.value("PARTYTYPE_CODE").toLongLong();
    r.countryCode = query.value("COUNTRY_CODE").toLongLong();
    r.stateCode = query.value("STATE_CODE").toLongLong();
    r.placeCode = query.value("PLACE_CODE").toLongLong();
    r.cfa = cellText(query, "CFA");
    r.webAccess = cellText(query, "WEB_ACCESS");
    r.webModule = cellText(query, "WEB_MODULE");
    // The names and stamps stay variants so that a null from an outer join remains distinct from
    // an empty text.
    p.partyType = query.value("PARTY_TYPE");
    p.countryName = query.value("COUNTRY_NAME");
    p.stateName = query.value("STATE_NAME");
    p.placeName = query.value("PLACE_NAME");
    p.createdBy = query.value("CREATED_BY");
    p.createdOn = query.value("CREATED_ON");
    p.updateBy = query.value("UPDATE_BY");
    p.updateOn = query.value("UPDATE_ON");
    return p;
}

} // namespace

ReadResult<StoredParty> Party_Read(QSqlDatabase db, qint64 partyCode)
{
    // Outer joins: a party whose type, country, state or place row was deleted
    // is still shown with its own codes, so that a save cannot replace them.
    return sql::readOne(db,
                        "SELECT a.*, b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME FROM M_TBL_PARTY a "
                        "LEFT JOIN M_TBL_PARTYTYPE b ON b.PARTYTYPE_CODE = a.PARTYTYPE_CODE "
                        "LEFT JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = a.COUNTRY_CODE "
                        "LEFT JOIN M_TBL_CSP_STATE d ON d.COUNTRY_CODE = a.COUNTRY_CODE AND d.STATE_CODE = a.STATE_CODE "
                        "LEFT JOIN M_TBL_CSP_PLACE e ON e.COUNTRY_CODE = a.COUNTRY_CODE AND e.STATE_CODE = a.STATE_CODE "
                        "AND e.PLACE_CODE = a.PLACE_CODE WHERE a.PARTY_CODE = ?",
                        {partyCode}, partyFrom);
}

namespace {

// Does the whole save in an order that matters: refuse, number, write. The required fields are
// tested only in Party_Check, so that check has to come before a save.
Outcome savePartyWhole(QSqlDatabase db, MasterKey &key, const PartyRecord &record, const QString &user)
{
    if (const PartyCheck refused = checkTexts(record); !refused.ok())
        return Outcome::failed(refused.message);
    // Works on the caller's key, so a drawn number stays in it whatever happens next.
    if (const Outcome drawn = drawCodeIfNeeded(db, "PARTY", key); !drawn)
        return drawn;
    // Without this test a new party whose number is already taken would be counted as stored by
    // writeRowPartyMaster and would overwrite the other party. A key that is not new is expected
    // to exist and skips it.
    if (key.isNew)
        if (const Outcome free = refuseCodeInUse(db, "M_TBL_PARTY", "PARTY_CODE", "PARTY", key); !free)
            return free;
    const qint64 code = key.code;
    // The time is taken once inside the transaction and serves all the stamps of this write.
    const Outcome saved =
        inTransaction(db, [&]() -> Outcome { return writeRowPartyMaster(db, code, record, user, workstationNow()); });
    if (!saved)
        return saved;
    // Cleared only after the write succeeded. A retry after a failure is still treated as new and
    // checked for a number in use, while the next save of a stored party goes straight to the
    // update.
    key.isNew = false;
    return Outcome::done();
}

} // namespace

Outcome Party_Save(QSqlDatabase db, MasterKey &key, const PartyRecord &record, const QString &user)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, key, [=](MasterKey &own) { return savePartyWhole(db, own, record, user); });
}
