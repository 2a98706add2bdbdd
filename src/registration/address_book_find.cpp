/*
 * Finds address book entries by description, contact number, business type or group. The request's
 * mode becomes conditions and bound values, findEntries() runs the one statement they share, and
 * each row goes to a callback. Two entry points collect the rows into a list, while the third
 * writes them as text cells straight to a sink. The choice of reading with or without the group
 * decides the joined tables, the selected columns and the text a description is matched against.
 */
#include "registration/address_book_find.h"
#include "app/number_text.h"
#include "db/row_cursor.h"
#include "db/text_row.h"
#include "registration/name_match.h"

namespace {

using Rows = QList<AddressBookRow>;

const QString kAllEntry = QStringLiteral("%");

// The text a description pattern is matched against: country, state, place, business name and
// party type, in that order, plus the group name when it is read. The same pattern can therefore
// find an entry by its group in AddressBook_List but not in AddressBook_Search.
QString descriptionOf(const QSqlDatabase &db, WithGroup group)
{
    QStringList parts = {trimmedText("c.COUNTRY_NAME"), trimmedText("d.STATE_NAME"), trimmedText("e.PLACE_NAME"),
                         trimmedText("a.BUSINESS_NAME"), trimmedText("b.PARTY_TYPE")};
    if (group == WithGroup::Yes)
        parts << trimmedText("g.GROUP_NAME");
    return joinedWithBlanks(db, parts);
}

// The mode's conditions; false when the mode cannot run (a group code that is
// no whole number), which lists nothing.
bool addConditions(const QSqlDatabase &db, const AddressBookFind &request, WithGroup group, QStringList &where,
                   QVariantList &bound)
{
    switch (request.by) {
    case AddressBookFindBy::Description:
        where << matchesPattern(db, descriptionOf(db, group));
        bound << request.pattern.trimmed();
        return true;
    case AddressBookFindBy::ContactNo:
        where << matchesPattern(db, trimmedText("a.MOBILE_NOS"));
        bound << request.pattern.trimmed();
        return true;
    case AddressBookFindBy::BusinessType:
        // May add nothing when all four pickers stand on "%"; the statement then has no WHERE and
        // lists every entry.
        addPickerConditions(request.pickers, where, bound);
        return true;
    case AddressBookFindBy::Group: {
        const auto code = wholeNumber(request.groupCode);
        if (!code)
            return false;
        where << "a.GROUP_CODE = ?";
        bound << *code;
        return true;
    }
    }
    return false;
}

// Hands each entry found to `each` as the read stands on it.
using EntrySeen = std::function<void(const AddressBookRowMaker &entry)>;

// Runs the callback once per row, in the sorted order. The callback gets the same maker each time,
// reading from the row the cursor stands on, so it must take what it needs before it returns.
Outcome findEntries(QSqlDatabase db, const AddressBookFind &request, WithGroup group, const EntrySeen &each)
{
    QStringList where;
    QVariantList bound;
    // A group code that is no whole number ends as a successful read without rows, not as an
    // error.
    if (!addConditions(db, request, group, where, bound))
        return Outcome::done();
    const QString columns = group == WithGroup::Yes ? "SELECT a.*, b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, "
                                                      "e.PLACE_NAME, g.GROUP_NAME"
                                                    : "SELECT a.*, b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, "
                                                      "e.PLACE_NAME";
    // "WHERE" is added without a blank before it, so the text from addressBookFrom() has to end in
    // one.
    QString statement = columns + addressBookFrom(group);
    if (!where.isEmpty())
        statement += "WHERE " + where.join(" AND ");
    // The business code comes last so that entries with equal names keep a fixed order.
    statement += " ORDER BY b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME, a.BUSINESS_NAME, a.BUSINESS_CODE";

    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, bound); !ran)
        return ran;
    const AddressBookRowMaker maker(rows);
    while (rows.next())
        each(maker);
    return rows.end();
}

ReadResult<Rows> collectEntries(QSqlDatabase db, const AddressBookFind &request, WithGroup group)
{
    Rows rows;
    const Outcome read =
        findEntries(db, request, group, [&rows](const AddressBookRowMaker &entry) { rows.append(entry.row()); });
    // Rows gathered before a failed fetch are dropped, so a caller never sees a partial list as a
    // full one.
    if (!read)
        return ReadResult<Rows>::failed(read);
    return ReadResult<Rows>::found(rows);
}

} // namespace

// Checks the two modes that take a pattern. The others pass unchecked, so a bad group code is not
// reported here and simply lists nothing.
AddressBookCheck AddressBook_CheckFind(const AddressBookFind &request)
{
    if (request.by == AddressBookFindBy::Description)
        return checkPattern(request.pattern, "THE DESCRIPTION", "txt_Desc");
    if (request.by == AddressBookFindBy::ContactNo)
        return checkPattern(request.pattern, "THE CONTACT NO", "txt_ContNO");
    return {};
}

void addPickerConditions(const PickerFilter &pickers, QStringList &where, QVariantList &bound)
{
    const QList<QPair<QString, QString>> named = {{"b.PARTY_TYPE", pickers.type},
                                                  {"c.COUNTRY_NAME", pickers.country},
                                                  {"d.STATE_NAME", pickers.state},
                                                  {"e.PLACE_NAME", pickers.place}};
    for (const auto &[column, text] : named) {
        // "%" stands for all and adds no condition. An empty picker is not skipped: it is compared
        // as an empty name.
        if (text.trimmed() == kAllEntry)
            continue;
        where << sameName(column);
        bound << text.trimmed();
    }
}

ReadResult<QList<AddressBookRow>> AddressBook_Search(QSqlDatabase db, const AddressBookFind &request)
{
    return collectEntries(db, request, WithGroup::No);
}

ReadResult<QList<AddressBookRow>> AddressBook_List(QSqlDatabase db, const AddressBookFind &request)
{
    return collectEntries(db, request, WithGroup::Yes);
}

// Streams rows instead of collecting them, so those already handed over stay with the sink if a
// later fetch fails; the caller has to look at the outcome.
Outcome AddressBook_ListInto(QSqlDatabase db, const AddressBookFind &find, const ListRowSink &sink)
{
    // One row object serves the whole read and is overwritten for each entry, so a sink that keeps
    // a row must copy it.
    ListedTextRow row;
    qint64 serial = 0;
    return findEntries(db, find, WithGroup::Yes, [&](const AddressBookRowMaker &entry) {
        row.cells.clear();
        // The running number is the first cell and starts at 1; the entry's own cells follow it.
        row.cells.appendWith([&](QString &into) { appendDecimal(into, ++serial); });
        entry.writeCells(row.cells);
        sink(row);
    });
}
