#include "registration/party_list.h"
#include "app/listing_query.h"
#include "db/stamp_text.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// The WHERE clause of both grids and its values, in order.
QString whereOf(const PartyListFilter &filter, QVariantList &values)
{
    const ListingRange range = listingRange(filter.from, filter.to);
    QString where = "WHERE a.CREATED_ON >= ? AND a.CREATED_ON <= ?";
    values = {range.from, range.to};
    switch (filter.by) {
    case PartyListBy::All: break;
    case PartyListBy::PartyType:
        where += " AND b.PARTY_TYPE = ?";
        values << filter.partyType.trimmed();
        break;
    case PartyListBy::Place:
        where += " AND c.COUNTRY_NAME LIKE ? AND d.STATE_NAME LIKE ? AND e.PLACE_NAME LIKE ?";
        values << filter.country.trimmed() << filter.state.trimmed() << filter.place.trimmed();
        break;
    }
    return where;
}

QString byOn(const QSqlQuery &query, const char *by, const char *on, const StampText &stamps)
{
    return query.value(by).toString().trimmed() + " - " + stamps.text(query.value(on));
}

} // namespace

ReadResult<QList<PartyListRow>> PartyList_Rows(QSqlDatabase db, const PartyListFilter &filter)
{
    QVariantList values;
    const QString where = whereOf(filter, values);
    const StampText stamps; // the workstation's forms, read once for the whole list
    return sql::readList(db,
                         "SELECT a.PARTY_CODE, a.PARTY_NAME, a.PERSON_NAME, a.MOBILE_NOS, a.EMAIL_ADD, a.CREATED_BY, "
                         "a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, "
                         "e.PLACE_NAME" +
                             QString(kPartyWithMasters) + where +
                             " ORDER BY b.PARTY_TYPE, c.COUNTRY_NAME, d.STATE_NAME, e.PLACE_NAME",
                         values, [&stamps](const QSqlQuery &query) {
                             PartyListRow row = partyRowFrom(query);
                             row.createdByOn = byOn(query, "CREATED_BY", "CREATED_ON", stamps);
                             row.updateByOn = byOn(query, "UPDATE_BY", "UPDATE_ON", stamps);
                             return row;
                         });
}

ReadResult<QList<PartyTypeCount>> PartyList_Counts(QSqlDatabase db, const PartyListFilter &filter)
{
    QVariantList values;
    const QString where = whereOf(filter, values);
    return sql::readList(db,
                         "SELECT b.PARTY_TYPE, COUNT(*) AS TOTL_NOS" + QString(kPartyWithMasters) + where +
                             " GROUP BY b.PARTY_TYPE ORDER BY b.PARTY_TYPE",
                         values, [](const QSqlQuery &query) {
                             return PartyTypeCount{query.value(0).toString().trimmed(), query.value(1).toLongLong()};
                         });
}

ReadResult<QStringList> PartyList_Countries(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_NAME");
}

ReadResult<QStringList> PartyList_States(QSqlDatabase db, const QString &country)
{
    return sql::readTexts(db,
                          "SELECT d.STATE_NAME FROM M_TBL_CSP_STATE d INNER JOIN M_TBL_CSP_COUNTRY c "
                          "ON c.COUNTRY_CODE = d.COUNTRY_CODE WHERE c.COUNTRY_NAME LIKE ? ORDER BY d.STATE_NAME",
                          {country.trimmed()});
}

ReadResult<QStringList> PartyList_Places(QSqlDatabase db, const QString &country, const QString &state)
{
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
