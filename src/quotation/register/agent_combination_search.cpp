/*
 * Reads the stored party-quotation pairs created within a span of days and hands each one to the
 * caller's sink as a row of texts. The condition and its bound values are built side by side, then
 * one joined query runs and its rows go out as they are fetched, so no list is kept here.
 */
#include "quotation/register/agent_combination_search.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/register_schema.h"

using namespace register_reads;

Outcome AgentComb_Search(QSqlDatabase db, const CombinationSearchFilter &filter, const RowSink &sink)
{
    QString where = "C.CREATED_ON >= ? AND C.CREATED_ON <= ?";
    // Values bind in the order of the question marks in the finished SQL: the header code comes
    // first because its mark stands in the join, ahead of the WHERE. A further condition must
    // append its value after these.
    QVariantList values = {QString(quotation_db::kHeaderCode), dialect::toStored(filter.from),
                           dialect::endOfDay(filter.to)};
    if (filter.option == CombinationSearchOption::PartyCode &&
        !addNumberFilter(where, values, "C.PARTY_CODE", filter.partyCode))
        return Outcome::done();

    sql::Query query(db);
    const Outcome read = query.run("SELECT C.DOC_NO, P.PARTY_NAME, C.QUOTATION_NO, Q.LEAD_NO, I.ITN_NAME, "
                                  "Q.JOURNEY_STRTDT, Q.JOURNEY_ENDDT, Q.NOOF_ADULT, Q.NOOF_CHILDREN, C.CREATED_BY, "
                                  "C.CREATED_ON FROM " +
                                      QString(register_db::kAgentCombTable) +
                                      " C JOIN M_TBL_PARTY P ON P.PARTY_CODE = C.PARTY_CODE "
                                      "JOIN M_TBL_QUOTATION Q ON Q.DOC_CODE = ? AND Q.DOC_NO = C.QUOTATION_NO "
                                      "JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO WHERE " +
                                      where + " ORDER BY C.DOC_NO DESC",
                                  values);
    if (!read)
        return read;
    const DateText dates;
    while (query.next()) {
        // Eleven selected columns become ten cells: the last one joins CREATED_BY and CREATED_ON.
        sink({text(query.value(0)), text(query.value(1)), text(query.value(2)), text(query.value(3)),
              text(query.value(4)), dates.dateTime(query.value(5)), dates.dateTime(query.value(6)),
              text(query.value(7)), text(query.value(8)), byOn(dates, query.value(9), query.value(10))});
    }
    return query.end();
}
