#include "queries/list_ftref01_rows.h"
#include "app/money.h"
#include "db/date_text.h"
#include "postings/bank/bank_lists.h"
#include <QSqlQuery>

namespace list_ftref01 {

using namespace document_list;

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredRows(
        db, filter,
        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, "
        "k.BANK_NAME AS DB_BANK, m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, a.REMARKS, a.DOC_STATUS, "
        "a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON "
        "FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE "
        "JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID",
        [](const QSqlQuery &query, const DateText &dates, int line) {
            DocumentListRow row;
            row.status = text(query, 11);
            row.cells = {QString::number(line),
                         trimBlanks(dates.date(query.value(0))),
                         text(query, 1),
                         text(query, 2),
                         text(query, 3),
                         text(query, 4),
                         amount(query.value(5)),
                         text(query, 6),
                         text(query, 7),
                         text(query, 8),
                         trimBlanks(dates.date(query.value(9))),
                         text(query, 10),
                         row.status,
                         joined(text(query, 12), trimBlanks(dates.dateTime(query.value(13)))),
                         joined(text(query, 14), trimBlanks(dates.dateTime(query.value(15))))};
            return row;
        });
}

DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter)
{
    return partyTotals(db, filter);
}

DocumentTotalsRead totalsByStatus(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredTotals(db, filter,
                              "SELECT a.DOC_STATUS, " + Money::roundedSumSql("a.GRAND_TOTAL") +
                                  " FROM M_TBL_TRANSACTION a",
                              "GROUP BY a.DOC_STATUS ORDER BY a.DOC_STATUS", 0);
}

} // namespace list_ftref01
