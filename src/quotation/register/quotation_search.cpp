/*
 * Supplies the quotation search with its status choices and its rows. Both reads run one query
 * with bound values, walk it and then ask query.end() how the walk went, since a fetch can fail
 * after the query itself has started well. Rows go to the sink one at a time as formatted cells,
 * so the caller may already hold some when a failure is reported.
 */
#include "quotation/register/quotation_search.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "quotation/quotation_schema.h"

using namespace register_reads;

QuotationStatuses QuotationSearch_Statuses(QSqlDatabase db)
{
    QuotationStatuses result;
    sql::Query query(db);
    // GROUP BY makes each stored status come up once.
    result.outcome = query.run("SELECT DOC_STATUS FROM M_TBL_QUOTATION WHERE DOC_CODE = ? GROUP BY DOC_STATUS "
                              "ORDER BY DOC_STATUS",
                              {QString(quotation_db::kHeaderCode)});
    if (!result.outcome)
        return result;
    while (query.next())
        result.statuses << text(query.value(0));
    // A list cut short by an error is dropped, so the caller gets the full set or none.
    if (result.outcome = query.end(); !result.outcome)
        result.statuses.clear();
    return result;
}

Outcome QuotationSearch_Rows(QSqlDatabase db, const QuotationSearchFilter &filter, const RowSink &sink)
{
    // Lines and per-day rows point at their header (IN_DOCCODE "QGBL01"), never
    // at a lead, so the join to the lead row leaves them out.
    QString where = "Q.DOC_CODE = ? AND Q.DOC_DATE >= ? AND Q.DOC_DATE <= ? AND " +
                    dialect::likeNoCase(db, "Q.DOC_STATUS", "?");
    // In the order of the question marks above; the number of the chosen option, if there is one,
    // comes after the status.
    QVariantList values = {QString(quotation_db::kHeaderCode), dialect::toStored(filter.from),
                           dialect::endOfDay(filter.to), filter.status.trimmed()};
    bool searchable = true;
    switch (filter.option) {
    case QuotationSearchOption::All: break;
    case QuotationSearchOption::LeadNo: searchable = addNumberFilter(where, values, "Q.LEAD_NO", filter.leadNo); break;
    case QuotationSearchOption::PartyCode:
        searchable = addNumberFilter(where, values, "L.PARTY_CODE", filter.partyCode);
        break;
    case QuotationSearchOption::QuotationNo:
        searchable = addNumberFilter(where, values, "Q.DOC_NO", filter.quotationNo);
        break;
    }
    // A box without a whole number is not an error: the call succeeds without touching the
    // database or the sink.
    if (!searchable)
        return Outcome::done();

    sql::Query query(db);
    const Outcome read = query.run("SELECT Q.DOC_DATE, Q.DOC_NO, L.PARTY_CODE, Q.LEAD_NO, L.DOC_DESC, Q.GRAND_TOTAL, "
                                  "Q.DOC_STATUS, Q.CREATED_BY, Q.CREATED_ON, Q.UPDATE_BY, Q.UPDATE_ON "
                                  "FROM M_TBL_QUOTATION Q JOIN M_TBL_TRANSACTION L "
                                  "ON L.DOC_CODE = Q.IN_DOCCODE AND L.DOC_NO = Q.LEAD_NO WHERE " +
                                      where + " ORDER BY Q.DOC_DATE DESC, Q.DOC_NO DESC",
                                  values);
    if (!read)
        return read;
    const DateText dates;
    while (query.next()) {
        // Eleven fields become nine cells, as each user and time pair is joined into one. The
        // first cell belongs in grid column 2, so DOC_NO, the second, lands in column 3, where a
        // pick looks for it.
        sink({dates.date(query.value(0)), text(query.value(1)), text(query.value(2)), text(query.value(3)),
              text(query.value(4)), amount(query.value(5)), text(query.value(6)),
              byOn(dates, query.value(7), query.value(8)), byOn(dates, query.value(9), query.value(10))});
    }
    return query.end();
}
