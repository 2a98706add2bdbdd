/*
 * Builds the text of a booking list's SELECT and appends the values for its placeholders to the
 * caller's list. Text and values must stay in step: the figures stand in the select list, so their
 * values go in first, followed by those of the WHERE clause. The figures, the lead and the
 * quotation are subqueries tied to the outer row.
 */
#include "booking_list_per_row.h"
#include "app/money.h"
#include "queries/booking_standing.h"
#include "queries/list_columns.h"

namespace {

// One standing figure of the row's booking and party, looked up on its own.
QString perRowFigure(const CodeList &codes, const QString &sum, QVariantList &values)
{
    // Four figures in the statement mean four copies of the codes' values. A missing number or
    // party gives NULL, while a booking with no matching entries gives 0.
    values << codes.values();
    return "CASE WHEN a.DOC_NO IS NULL OR a.PARTY_CODE IS NULL THEN NULL ELSE COALESCE(" +
           standingSum(codes, sum, "a.DOC_NO", "a.PARTY_CODE") + ", 0) END";
}

} // namespace

QString bookingStatementPerRow(const CodeList &codes, const BookingListFilter &filter, QVariantList &values)
{
    QString standing = "NULL AS SUM_DB, NULL AS SUM_CR, NULL AS PAID, NULL AS PARTY_BALANCE";
    if (!codes.codes.isEmpty()) {
        const QString debits = Money::roundedSumSql("sb.DB_AMT");
        const QString credits = Money::roundedSumSql("sb.CR_AMT");
        standing = perRowFigure(codes, debits, values) + " AS SUM_DB, " + perRowFigure(codes, credits, values) +
                   " AS SUM_CR, " + perRowFigure(codes, credits, values) + " AS PAID, " +
                   perRowFigure(codes, debits + " - " + credits, values) + " AS PARTY_BALANCE";
    }
    // The closing parenthesis ends the "(SELECT MIN(" that the return statement opens before each
    // use.
    const QString lead = "FROM M_TBL_TRANSACTION l WHERE l.DOC_CODE = 'BLFC01' AND l.DOC_NO = q.LEAD_NO)";
    QString where = listConditions(filter.dates, "a", "CBPT01", values);
    if (filter.option != BookingOption::All) {
        where += filter.option == BookingOption::Party ? " AND a.PARTY_CODE = ?" : " AND a.DOC_NO = ?";
        // Text that is no whole number binds -1, so the placeholder still gets a value.
        values << typedWholeNumber(filter.typed).value_or(-1);
    }
    // MIN(fq.ROW_ID) picks one quotation, so a booking with several is still one row.
    return "SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, p.PARTY_NAME, " + standing +
           ", (SELECT MIN(l.DOC_NO) " + lead + " AS LEAD_DOCNO, (SELECT MIN(l.FILENO) " + lead +
           " AS LEAD_FILENO, q.JOURNEY_STRTDT, q.JOURNEY_ENDDT, i.ITN_NAME, i.ITN_DURATION, q.NOOF_ADULT, "
           "q.NOOF_CHILDREN, CASE WHEN a.CONSLT_OPS IS NULL OR a.CONSLT_OPS = 0 THEN NULL ELSE c.CONSULTANT_NAME "
           "END AS CONSULTANT_NAME, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, a.CNCL_BY, "
           "a.CNCL_ON FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE "
           "LEFT JOIN M_TBL_CONSULTANT_OP c ON c.CONSULTANT_CODE = a.CONSLT_OPS "
           "LEFT JOIN M_TBL_QUOTATION q ON q.ROW_ID = (SELECT MIN(fq.ROW_ID) FROM M_TBL_QUOTATION fq "
           "JOIN M_TBL_TRANSACTION fl ON fl.DOC_CODE = 'BLFC01' AND fl.DOC_NO = fq.LEAD_NO "
           "JOIN M_TBL_ITINERARY_HEADER fi ON fi.ITN_DOCNO = fq.ITINERARY_NO "
           "WHERE fq.DOC_CODE = 'QGBL01' AND fq.CBPT_NO = a.DOC_NO) "
           "LEFT JOIN M_TBL_ITINERARY_HEADER i ON i.ITN_DOCNO = q.ITINERARY_NO WHERE " +
           where +
           " AND (c.CONSULTANT_CODE IS NOT NULL OR a.CONSLT_OPS IS NULL OR a.CONSLT_OPS = 0)"
           " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC";
}
