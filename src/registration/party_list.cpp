/*
 * Lists the parties created in a date range and counts them by type in a single pass over one
 * statement. PartyList_Read does the work: it builds the filter, reads the order of the type
 * names, then walks the rows, counting each and handing it to the sink if there is one.
 * PartyList_Rows and PartyList_Counts are thin callers that keep one half of that result. The
 * remaining functions read the names for the filter lists.
 */
#include "registration/party_list.h"
#include "app/listing_query.h"
#include "db/stamp_text.h"
#include "app/list_totals.h"
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include <map>

namespace {

// The WHERE clause of both grids and its values, in order.
QString whereOf(const PartyListFilter &filter, QVariantList &values)
{
    // The values list is replaced here and then appended to, so the two range values stay first,
    // in step with the placeholders.
    const ListingRange range = listingRange(filter.from, filter.to);
    // A party with a null CREATED_ON meets neither comparison and is left out.
    QString where = "WHERE a.CREATED_ON >= ? AND a.CREATED_ON <= ?";
    values = {range.from, range.to};
    switch (filter.by) {
    case PartyListBy::All: break;
    case PartyListBy::PartyType:
        where += " AND b.PARTY_TYPE = ?";
        values << filter.partyType.trimmed();
        break;
    // The three patterns apply together, so a level that should not restrict the list needs "%";
    // an empty pattern does not stand for any name.
    case PartyListBy::Place:
        where += " AND c.COUNTRY_NAME LIKE ? AND d.STATE_NAME LIKE ? AND e.PLACE_NAME LIKE ?";
        values << filter.country.trimmed() << filter.state.trimmed() << filter.place.trimmed();
        break;
    }
    return where;
}

QString byOnPartyList(const RowCursor &rows, int by, int on, const StampText &stamps)
{
    return rows.text(by).trimmed() + " - " + stamps.text(rows.value(on));
}

} // namespace

PartyListRead PartyList_Read(QSqlDatabase db, const PartyListFilter &filter, const PartyListSink &sink)
{
    PartyListRead read;
    QVariantList values;
    const QString where = whereOf(filter, values);
    // Read before the party rows because each row's count is filed under its type's place in this
    // order.
    NameOrder types;
    if (read.outcome = types.read(db, "M_TBL_PARTYTYPE", "PARTY_TYPE"); !read.outcome)
        return read;
    RowCursor rows(db);
    // The positions used below follow this column list: 5 and 6 are the created stamp, 7 and 8 the
    // update stamp, 9 the type. A column inserted before them shifts those numbers, while
    // PartyRowMaker finds its columns by name.
    read.outcome = rows.run("SELECT a.PARTY_CODE, a.PARTY_NAME, a.PERSON_NAME, a.MOBILE_NOS, a.EMAIL_ADD, a.CREATED_BY, "
                            "a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, "
                            "e.PLACE_NAME" +
                                QString(kPartyWithMasters) + where +
                                " ORDER BY b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME",
                            values);
    if (!read.outcome)
        return read;
    const StampText stamps; // the workstation's forms, read once for the whole list
    // Made after the statement has run, since it looks up the result's columns, and once for all
    // rows.
    const PartyRowMaker maker(rows);
    // Counted by type in the order of the type's name, as a grouped read ordered them.
    std::map<std::pair<qint64, QString>, PartyTypeCount> counts;
    while (rows.next()) {
        const QVariant type = rows.value(9);
        // The place comes first so that the map sorts by it; the group key separates types that
        // share a place. With A at place 0 and B at place 1, rows B, A, B end as A 1, B 2.
        const std::pair<qint64, QString> key{types.placeOf(type), groupKeyOf(type)};
        auto counted = counts.find(key);
        // The first row of a group supplies the name shown for its count.
        if (counted == counts.end())
            counted = counts.emplace(key, PartyTypeCount{rows.text(9).trimmed(), 0}).first;
        ++counted->second.count;
        // Without a sink the row is only counted, which saves building it.
        if (!sink)
            continue;
        PartyListRow row = maker.row();
        row.createdByOn = byOnPartyList(rows, 5, 6, stamps);
        row.updateByOn = byOnPartyList(rows, 7, 8, stamps);
        sink(std::move(row));
    }
    // The loop also stops when reading fails, so the outcome is taken here before the counts are
    // filled. A failure returns no counts, though the sink may already have received rows.
    if (read.outcome = rows.end(); !read.outcome)
        return read;
    for (const auto &[key, count] : counts)
        read.counts << count;
    return read;
}

ReadResult<QList<PartyListRow>> PartyList_Rows(QSqlDatabase db, const PartyListFilter &filter)
{
    QList<PartyListRow> rows;
    // Rows collected before a failure are dropped: the caller gets either the whole list or the
    // failure.
    const PartyListRead read = PartyList_Read(db, filter, [&rows](PartyListRow &&row) { rows.append(std::move(row)); });
    if (!read.outcome)
        return ReadResult<QList<PartyListRow>>::failed(read.outcome);
    return ReadResult<QList<PartyListRow>>::found(rows);
}

ReadResult<QList<PartyTypeCount>> PartyList_Counts(QSqlDatabase db, const PartyListFilter &filter)
{
    // The empty sink asks for the counts alone.
    const PartyListRead read = PartyList_Read(db, filter, {});
    if (!read.outcome)
        return ReadResult<QList<PartyTypeCount>>::failed(read.outcome);
    return ReadResult<QList<PartyTypeCount>>::found(read.counts);
}

ReadResult<QStringList> PartyList_Countries(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_NAME");
}

ReadResult<QStringList> PartyList_States(QSqlDatabase db, const QString &country)
{
    // The country is a LIKE pattern, so "%" lists the states of every country.
    return sql::readTexts(db,
                          "SELECT d.STATE_NAME FROM M_TBL_CSP_STATE d INNER JOIN M_TBL_CSP_COUNTRY c "
                          "ON c.COUNTRY_CODE = d.COUNTRY_CODE WHERE c.COUNTRY_NAME LIKE ? ORDER BY d.STATE_NAME",
                          {country.trimmed()});
}

ReadResult<QStringList> PartyList_Places(QSqlDatabase db, const QString &country, const QString &state)
{
    // States are joined on country and state code together, because a state code is matched only
    // within its country.
    return sql::readTexts(db,
                          "SELECT e.PLACE_NAME FROM M_TBL_CSP_PLACE e "
                          "INNER JOIN M_TBL_CSP_STATE d ON d.COUNTRY_CODE = e.COUNTRY_CODE AND d.STATE_CODE = e.STATE_CODE "
                          "INNER JOIN M_TBL_CSP_COUNTRY c ON c.COUNTRY_CODE = e.COUNTRY_CODE "
                          "WHERE c.COUNTRY_NAME LIKE ? AND d.STATE_NAME LIKE ? ORDER BY e.PLACE_NAME",
                          {country.trimmed(), state.trimmed()});
}

ReadResult<QStringList> PartyList_PartyTypes(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT PARTY_TYPE FROM M_TBL_PARTYTYPE ORDER BY PARTY_TYPE");
}
