/*
 * Finds itinerary header rows by one chosen field and turns them into trimmed display rows. The
 * chosen field selects a fixed condition with its own sort order, and Itinerary_Search binds
 * values that must match that condition's placeholders in number and order. Both parts therefore
 * depend on the same enumeration and have to change together.
 */
#include "registration/itinerary_search.h"
#include "db/sql_reads.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

// Fixed texts only: the column names never come from input.
QString filterAndOrder(ItinerarySearchBy by)
{
    // The text conditions take two values, the pattern and then ACTIVE, while Code takes the
    // number alone and needs no sort order.
    switch (by) {
    case ItinerarySearchBy::Name: return "ITN_NAME LIKE ? AND ACTIVE = ? ORDER BY ITN_NAME";
    case ItinerarySearchBy::States: return "ITN_STATE LIKE ? AND ACTIVE = ? ORDER BY ITN_STATE";
    case ItinerarySearchBy::Description: return "ITN_DESC LIKE ? AND ACTIVE = ? ORDER BY ITN_DESC";
    case ItinerarySearchBy::Places: return "ITN_PLACES LIKE ? AND ACTIVE = ? ORDER BY ITN_PLACES";
    case ItinerarySearchBy::Code: return "ITN_DOCNO = ?";
    }
    // Reached only by a value outside the enumeration; the condition holds for no row.
    return "1 = 0";
}

QString joinedStampItinerarySearch(const QSqlQuery &query, const char *by, const char *on)
{
    // The outer trim cleans the ends only: "ANN" without a date gives "ANN -", and two empty parts
    // give "-".
    return (query.value(by).toString().trimmed() + " - " + dateTimeText(query.value(on))).trimmed();
}

} // namespace

ReadResult<QList<ItinerarySearchRow>> Itinerary_Search(QSqlDatabase db, ItinerarySearchBy by, const QString &text,
                                                       const QString &active)
{
    QVariantList values;
    if (by == ItinerarySearchBy::Code) {
        const auto code = wholeNumber(text);
        // Text that is no number never reaches the database, and the caller gets a successful
        // empty list, not a failure.
        if (!code)
            return ReadResult<QList<ItinerarySearchRow>>::found({});
        values = {*code};
    } else {
        values = {text.trimmed(), active.trimmed()};
    }
    return sql::readList(db, "SELECT * FROM M_TBL_ITINERARY_HEADER WHERE " + filterAndOrder(by), values,
                         [](const QSqlQuery &query) {
                             ItinerarySearchRow row;
                             row.duration = query.value("ITN_DURATION").toString().trimmed();
                             row.name = query.value("ITN_NAME").toString().trimmed();
                             row.places = query.value("ITN_PLACES").toString().trimmed();
                             // Kept beside the text because toString makes null and blank look
                             // alike.
                             row.placesNull = query.value("ITN_PLACES").isNull();
                             row.states = query.value("ITN_STATE").toString().trimmed();
                             row.description = query.value("ITN_DESC").toString().trimmed();
                             row.code = query.value("ITN_DOCNO").toString().trimmed();
                             row.active = query.value("ACTIVE").toString().trimmed();
                             row.activeNull = query.value("ACTIVE").isNull();
                             row.createdByOn = joinedStampItinerarySearch(query, "CREATED_BY", "CREATED_ON");
                             row.updateByOn = joinedStampItinerarySearch(query, "UPDATE_BY", "UPDATE_ON");
                             return row;
                         });
}
