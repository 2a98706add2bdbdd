#include "queries/list_ancp08_rows.h"
#include "app/money.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "postings/bank/bank_lists.h"
#include <QSqlQuery>

namespace list_ancp08 {

using namespace document_list;

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    DocumentListRead read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return read;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    read.outcome = sql::run(query,
                            "SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, a.DOC_DESC, "
                            "a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON "
                            "FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE WHERE " +
                                *where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                            values);
    if (!read.outcome)
        return read;
    const DateText dates;
    while (query.next()) {
        DocumentListRow row;
        row.status = text(query, 6);
        row.cells = {QString::number(read.rows.size() + 1),
                     trimBlanks(dates.date(query.value(0))),
                     text(query, 1),
                     text(query, 2),
                     text(query, 3),
                     amount(query.value(4)),
                     text(query, 5),
                     row.status,
                     joined(text(query, 7), trimBlanks(dates.dateTime(query.value(8)))),
                     joined(text(query, 9), trimBlanks(dates.dateTime(query.value(10))))};
        read.rows.append(row);
    }
    read.outcome = finished(query);
    return read;
}

DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter)
{
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return {};
    return readTotals(db,
                      "SELECT a.DOC_STATUS, a.PARTY_CODE, b.PARTY_NAME, " + Money::roundedSumSql("a.GRAND_TOTAL") +
                          " FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE WHERE " +
                          *where + " GROUP BY a.DOC_STATUS, a.PARTY_CODE, b.PARTY_NAME ORDER BY b.PARTY_NAME, a.PARTY_CODE",
                      values, 2);
}

} // namespace list_ancp08
