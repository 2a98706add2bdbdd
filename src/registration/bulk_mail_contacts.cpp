/*
 * Reads the recipients of a bulk e-mail from the address book: conditions and their bound values
 * are gathered side by side, joined into one SELECT, and each row becomes a trimmed contact.
 */
#include "registration/bulk_mail_contacts.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "registration/address_book_rows.h"
#include "registration/name_match.h"
#include <QSqlError>
#include <QSqlQuery>

ReadResult<QList<BulkMailContact>> BulkMail_Contacts(QSqlDatabase db, const PickerFilter &pickers)
{
    // This condition stands first, so the WHERE clause has a term even if the pickers add none.
    QStringList where = {trimmedText("a.EMAIL_ADDRESS") + " <> ''"};
    QVariantList bound;
    addPickerConditions(pickers, where, bound);
    const QString statement =
        "SELECT a.BUSINESS_CODE, a.BUSINESS_NAME, a.EMAIL_ADDRESS, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME" +
        addressBookFrom(WithGroup::No) + "WHERE " + where.join(" AND ") +
        " ORDER BY b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME, a.BUSINESS_NAME, a.BUSINESS_CODE";

    sql::Query query(db);
    if (const Outcome ran = query.run(statement, bound); !ran)
        return ReadResult<QList<BulkMailContact>>::failed(ran);
    QList<BulkMailContact> contacts;
    while (query.next()) {
        const auto text = [&query](int column) { return query.value(column).toString().trimmed(); };
        // By position: the SELECT list and the fields of BulkMailContact must keep the same order.
        contacts.append({text(0), text(1), text(2), text(3), text(4), text(5)});
    }
    // A partly read list is dropped, not mailed.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<BulkMailContact>>::failed(ended);
    return ReadResult<QList<BulkMailContact>>::found(contacts);
}
