#include "queries/list_ancp08_rows.h"
#include "db/date_text.h"
#include "postings/bank/bank_lists.h"
#include <QSqlQuery>

namespace list_ancp08 {

using namespace document_list;

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredRows(
        db, filter,
        "SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, a.DOC_DESC, "
        "a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON "
        "FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE",
        [](const QSqlQuery &query, const DateText &dates, int line) {
            DocumentListRow row;
            row.status = text(query, 6);
            row.cells = {QString::number(line),
                         trimBlanks(dates.date(query.value(0))),
                         text(query, 1),
                         text(query, 2),
                         text(query, 3),
                         amount(query.value(4)),
                         text(query, 5),
                         row.status,
                         joined(text(query, 7), trimBlanks(dates.dateTime(query.value(8)))),
                         joined(text(query, 9), trimBlanks(dates.dateTime(query.value(10))))};
            return row;
        });
}

DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter)
{
    return partyTotals(db, filter);
}

} // namespace list_ancp08
