/*
 * Finds parties by one chosen field. The kind of search picks the SQL condition and the typed text
 * is bound as its parameter, never pasted into the statement. The cursor runs the read,
 * PartyRowMaker fills the shared fields of each row, and the two stamps are added here. A failure
 * when the read starts or ends gives a failed result without rows.
 */
#include "registration/party_search.h"
#include "db/dialect.h"
#include "db/row_cursor.h"
#include "registration/name_match.h"
#include "registration/registration_common.h"

namespace {

// SQL Server joins strings with +, the other branch uses the standard ||. Type AGENT in place
// DELHI is matched as the one text AGENT DELHI.
QString typeAndPlace(const QSqlDatabase &db)
{
    if (dialect::engineOf(db) == Engine::SqlServer)
        return "b.PARTY_TYPE + ' ' + e.PLACE_NAME";
    return "b.PARTY_TYPE || ' ' || e.PLACE_NAME";
}

// The typed text is matched as the address book matches it: whatever the
// letter case, "%" and "_" its only wildcards, on every engine.
QString filterOf(const QSqlDatabase &db, PartySearchBy by)
{
    switch (by) {
    case PartySearchBy::Name: return matchesPattern(db, "a.PARTY_NAME");
    case PartySearchBy::ContactPerson: return matchesPattern(db, "a.PERSON_NAME");
    case PartySearchBy::MobileNos: return matchesPattern(db, "a.MOBILE_NOS");
    case PartySearchBy::Email: return matchesPattern(db, "a.EMAIL_ADD");
    case PartySearchBy::Code: return "a.PARTY_CODE = ?";
    case PartySearchBy::TypeAndPlace: return matchesPattern(db, "(" + typeAndPlace(db) + ")");
    }
    return "1 = 0";
}

// A null user leaves the text before the dash empty; unlike byOnText, no space is put in front.
QString joined(const RowCursor &rows, int by, int on)
{
    return rows.text(by).trimmed() + " - " + dateTimeText(rows.value(on));
}

} // namespace

ReadResult<QList<PartySearchRow>> Party_Search(QSqlDatabase db, PartySearchBy by, const QString &text)
{
    QVariant value = text.trimmed();
    if (by == PartySearchBy::Code) {
        const auto code = wholeNumber(text);
        if (!code)
            return ReadResult<QList<PartySearchRow>>::found({});
        // The code is bound as a number, to be compared with the bigint column PARTY_CODE.
        value = *code;
    }
    const QString statement =
        "SELECT a.*, b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME" + QString(kPartyWithMasters) +
        "WHERE " + filterOf(db, by) + " ORDER BY a.PARTY_NAME";
    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, {value}); !ran)
        return ReadResult<QList<PartySearchRow>>::failed(ran);
    // Column positions are looked up after the run and before the loop, once for the whole read.
    const PartyRowMaker maker(rows);
    const int createdBy = rows.columnOf("CREATED_BY"), createdOn = rows.columnOf("CREATED_ON");
    const int updateBy = rows.columnOf("UPDATE_BY"), updateOn = rows.columnOf("UPDATE_ON");
    QList<PartySearchRow> found;
    while (rows.next()) {
        PartySearchRow row = maker.row();
        row.createdByOn = joined(rows, createdBy, createdOn);
        row.updateByOn = joined(rows, updateBy, updateOn);
        found.append(row);
    }
    // Rows gathered before a failure reported here are dropped, so a partial list is not taken for
    // the full one.
    if (const Outcome ended = rows.end(); !ended)
        return ReadResult<QList<PartySearchRow>>::failed(ended);
    return ReadResult<QList<PartySearchRow>>::found(found);
}
