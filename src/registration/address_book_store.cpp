/*
 * Reads and writes address book entries and looks up group names. A save passes through its steps
 * in a fixed order: trim and check the texts, draw a code if the key needs one, make sure a new
 * code is unused, then check the chosen references and write the row inside one transaction. The
 * column list and the value list are kept side by side and shared by the update and the insert.
 */
#include "registration/address_book_store.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "registration/address_book_rows.h"
#include "registration/registration_common.h"
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The order must match ownValues(), because the values are bound by position: BUSINESS_TYPECODE is
// sixth here and typeCode is sixth there. writeRow splits this text at ", ", so that exact
// separator has to stay.
const QString kOwnColumns = "GROUP_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE, BUSINESS_NAME, BUSINESS_TYPECODE, "
                            "ADDRESS, CONT_NAME, MOBILE_NOS, EMAIL_ADDRESS, WEBSITE_ADD, FB_URL, REMARKS";

QVariantList ownValues(const AddressBookRecord &r)
{
    return {r.groupCode,  r.countryCode, r.stateCode, r.placeCode, r.businessName, r.typeCode, r.address,
            r.personName, r.contactNos,  r.email,     r.website,   r.facebook,     r.remarks};
}

// The message of the first chosen reference that no longer exists, or empty.
ReadResult<QString> missingReference(QSqlDatabase db, const AddressBookRecord &r)
{
    // One query returns five counts, in the order of the messages below. A state is counted only
    // within its country and a place only within its country and state.
    sql::Query query(db);
    const Outcome ran = query.run("SELECT (SELECT COUNT(*) FROM M_TBL_PARTYTYPE WHERE PARTYTYPE_CODE = ?), "
        "(SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = ?), "
        "(SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE COUNTRY_CODE = ? AND STATE_CODE = ?), "
        "(SELECT COUNT(*) FROM M_TBL_CSP_PLACE WHERE COUNTRY_CODE = ? AND STATE_CODE = ? AND PLACE_CODE = ?), "
        "(SELECT COUNT(*) FROM M_TBL_PARTYGROUP WHERE GROUP_CODE = ?)",
        {r.typeCode, r.countryCode, r.countryCode, r.stateCode, r.countryCode, r.stateCode, r.placeCode, r.groupCode});
    if (!ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return ReadResult<QString>::failed(sql::errorText(query));
    const QStringList messages = {"CANNOT PROCEED PLEASE SELECT BUSINESS PROPERLY ....",
                                  "CANNOT PROCEED PLEASE SELECT COUNTRY PROPERLY ....",
                                  "CANNOT PROCEED PLEASE SELECT STATE  PROPERLY ....",
                                  "CANNOT PROCEED PLEASE SELECT PLACE  PROPERLY ....",
                                  "PLEASE ENTER GROUP / MEET CODE PROPERLY ...."};
    // The first zero decides the message: counts of 1, 1, 0, 0, 1 report the state, although the
    // place is gone too.
    for (int i = 0; i < messages.size(); ++i)
        if (query.value(i).toLongLong() == 0)
            return ReadResult<QString>::found(messages[i]);
    // Not found is the good result here: no reference is missing and the write may go ahead.
    return ReadResult<QString>::notFound();
}

Outcome writeRow(QSqlDatabase db, qint64 code, const AddressBookRecord &record, const QString &user)
{
    // Whether to update or insert depends on the row being there, not on the key's isNew. An entry
    // whose row has meanwhile been deleted is therefore inserted again under its old code.
    Outcome read;
    const QVariant found =
        sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_ADDRESSBOOK WHERE BUSINESS_CODE = ?", {code}, &read);
    if (!read)
        return read;
    // Taken once, so a new row's CREATED_ON and UPDATE_ON are equal.
    const QString now = workstationNow();
    QVariantList bound = ownValues(record);
    if (found.toLongLong() > 0) {
        QString sets;
        for (const QString &column : kOwnColumns.split(", "))
            sets += column + " = ?, ";
        // The thirteen own values are followed by these three, in the order of the statement's
        // last placeholders. The creation stamps are not in the statement, which is how they
        // survive an update.
        bound << user << now << code;
        return sql::run(db,
                        "UPDATE M_TBL_ADDRESSBOOK SET " + sets + "UPDATE_BY = ?, UPDATE_ON = ? WHERE BUSINESS_CODE = ?",
                        bound);
    }
    // The code goes in front because BUSINESS_CODE is the first column of the insert. With the
    // thirteen own values and the four stamps this makes eighteen values, and the loop below
    // writes one mark for each.
    bound.prepend(code);
    bound << user << now << user << now;
    QString marks;
    for (int i = 0; i < bound.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    return sql::run(db,
                    "INSERT INTO M_TBL_ADDRESSBOOK (BUSINESS_CODE, " + kOwnColumns +
                        ", CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (" + marks + ")",
                    bound);
}

} // namespace

ReadResult<StoredAddressBookEntry> AddressBook_Read(QSqlDatabase db, qint64 businessCode)
{
    sql::Query query(db);
    // Only the group's name is selected from the joined tables; the other joins serve as a filter,
    // so an entry with a missing or mismatched master row is not found.
    const Outcome ran = query.run("SELECT a.*, g.GROUP_NAME" + addressBookFrom(WithGroup::Yes) +
                                     "WHERE a.BUSINESS_CODE = ?",
                                 {businessCode});
    if (!ran)
        return ReadResult<StoredAddressBookEntry>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredAddressBookEntry>(query);
    const auto text = [&query](const char *column) { return trimSpaces(query.value(column).toString()); };
    StoredAddressBookEntry entry;
    AddressBookRecord &r = entry.record;
    r.groupCode = query.value("GROUP_CODE").toLongLong();
    r.typeCode = query.value("BUSINESS_TYPECODE").toLongLong();
    r.countryCode = query.value("COUNTRY_CODE").toLongLong();
    r.stateCode = query.value("STATE_CODE").toLongLong();
    r.placeCode = query.value("PLACE_CODE").toLongLong();
    r.businessName = text("BUSINESS_NAME");
    r.personName = text("CONT_NAME");
    r.contactNos = text("MOBILE_NOS");
    r.email = text("EMAIL_ADDRESS");
    r.website = text("WEBSITE_ADD");
    r.facebook = text("FB_URL");
    r.address = text("ADDRESS");
    r.remarks = text("REMARKS");
    entry.groupName = query.value("GROUP_NAME").toString().trimmed();
    // The stamps stay QVariants, so a NULL in the table is still seen as null by the caller.
    entry.createdBy = query.value("CREATED_BY");
    entry.createdOn = query.value("CREATED_ON");
    entry.updateBy = query.value("UPDATE_BY");
    entry.updateOn = query.value("UPDATE_ON");
    return ReadResult<StoredAddressBookEntry>::found(entry);
}

ReadResult<QString> AddressBook_GroupName(QSqlDatabase db, const QString &typedCode)
{
    // A text that is no whole number is answered here, without a query.
    const auto code = wholeNumber(typedCode);
    if (!code)
        return ReadResult<QString>::notFound();
    sql::Query query(db);
    if (const Outcome ran = query.run("SELECT GROUP_NAME FROM M_TBL_PARTYGROUP WHERE GROUP_CODE = ?", {*code});
        !ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query);
    return ReadResult<QString>::found(query.value(0).toString().trimmed());
}

namespace {

Outcome saveAddressWhole(QSqlDatabase db, MasterKey &key, const AddressBookRecord &raw, const QString &user)
{
    // The trimmed copy is used for the checks and for the write, so what was checked is exactly
    // what is stored.
    const AddressBookRecord record = AddressBook_Trimmed(raw);
    if (const AddressBookCheck refused = AddressBook_CheckTexts(record); !refused.ok())
        return Outcome::failed(refused.message);
    // This runs before the transaction opens, so a rollback does not give the number back. The
    // text check comes earlier, so a refused text uses up no number.
    if (const Outcome drawn = drawCodeIfNeeded(db, "ADDBOOK", key); !drawn)
        return drawn;
    // Without this test a new entry whose code already has a row would reach writeRow's update and
    // overwrite that other entry.
    if (key.isNew)
        if (const Outcome free = refuseCodeInUse(db, "M_TBL_ADDRESSBOOK", "BUSINESS_CODE", "ADDBOOK", key); !free)
            return free;
    const qint64 code = key.code;
    // The references are checked in the same transaction as the write. A failed Outcome returned
    // from the lambda leaves before writeRow is called.
    const Outcome saved = inTransaction(db, [&]() -> Outcome {
        const ReadResult<QString> missing = missingReference(db, record);
        if (missing.isFailed())
            return missing.outcome();
        if (missing.isFound())
            return Outcome::failed(missing.value());
        return writeRow(db, code, record, user);
    });
    if (!saved)
        return saved;
    // Cleared only after the transaction has succeeded, so after a failed save the key still
    // counts as new and a retry checks its code again.
    key.isNew = false;
    return Outcome::done();
}

} // namespace

Outcome AddressBook_Save(QSqlDatabase db, MasterKey &key, const AddressBookRecord &raw, const QString &user)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, key, [=](MasterKey &own) { return saveAddressWhole(db, own, raw, user); });
}
