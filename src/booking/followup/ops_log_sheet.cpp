/*
 * Lists the bookings assigned in a range of days and counts them by consultant and status, or by
 * status alone. The three readers differ only in their SELECT, their grouping and order, and the
 * cells they add; whereOf gives them the same joins and conditions, and readRows runs the query,
 * numbers the rows and sets the colours. A change to the joins or the range therefore belongs in
 * whereOf, or the counts would stop matching the list.
 */
#include "booking/followup/ops_log_sheet.h"
#include "booking/booking_kind.h"
#include "booking/grid_frame.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"

namespace {

// The tables, joins, range and option that all three lists share; false when
// the option's box holds no number, which lists nothing.
bool whereOf(const LogSheetFilter &filter, QString &from, QVariantList &values)
{
    // The joins are inner ones, so a booking lacking its consultant, status, party, quotation or
    // itinerary row is left out of the list and of both counts. The first question mark stands in
    // the quotation join, ahead of those for the range.
    from = " FROM M_TBL_TRANSACTION a "
           "INNER JOIN M_TBL_CONSULTANT_OP b ON a.CONSLT_OPS = b.CONSULTANT_CODE "
           "INNER JOIN M_TBL_CBPT_STATUS_OPS c ON a.CBPTSTATUS_CODE_O = c.CBPTSTATUS_CODE_O "
           "INNER JOIN M_TBL_PARTY d ON a.PARTY_CODE = d.PARTY_CODE "
           "INNER JOIN M_TBL_QUOTATION e ON e.DOC_CODE = ? AND a.QUOTATION_NO = e.DOC_NO "
           "INNER JOIN M_TBL_ITINERARY_HEADER f ON e.ITINERARY_NO = f.ITN_DOCNO "
           "WHERE a.CBPT_STATUS_O_UPDON >= ? AND a.CBPT_STATUS_O_UPDON <= ?";
    // In the order of the question marks: the join's document code, then the range. The upper
    // bound is the end of the day, so an assignment stamped 17:40 on the last day is still within
    // it.
    values = {QString(booking_db::kQuotationCode), dialect::toStored(filter.from), dialect::endOfDay(filter.to)};
    if (filter.by == LogSheetBy::All)
        return true;
    const std::optional<qint64> code =
        typedNumber(filter.by == LogSheetBy::Consultant ? filter.consultantCode : filter.bookingNo);
    if (!code)
        return false;
    // Added at the end of the text, so its value is also appended last.
    from += filter.by == LogSheetBy::Consultant ? " AND a.CONSLT_OPS = ?" : " AND a.DOC_NO = ?";
    values << *code;
    return true;
}

// Puts `select`, the shared part and `tail` together. `select` must hold the columns of
// statusColourColumns, which readStatusColours looks for in each row, and `rowOf` adds the cells
// from column 2 on.
template <typename RowOf>
ReadResult<QList<ColouredRow>> readRows(QSqlDatabase db, const LogSheetFilter &filter, const QString &select,
                                        const QString &tail, RowOf rowOf)
{
    QString from;
    QVariantList values;
    // An unusable code is answered with a found, empty list, so the caller shows no rows and no
    // error.
    if (!whereOf(filter, from, values))
        return ReadResult<QList<ColouredRow>>::found({});
    // Counts up across the calls of the row function, which holds it by reference; the numbers
    // follow the order the query returns.
    int number = 0;
    return sql::readList(db, select + from + tail, values, [&](const QSqlQuery &q) {
        ColouredRow row;
        row.cells << QString() << QString::number(++number);
        rowOf(q, row.cells);
        readStatusColours(q, row);
        return row;
    });
}

} // namespace

ReadResult<QList<ColouredRow>> readLogSheet(QSqlDatabase db, const LogSheetFilter &filter)
{
    const DateText dates;
    return readRows(db, filter,
                    "SELECT b.CONSULTANT_NAME, a.CBPT_STATUS_O_UPDON, a.DOC_NO, a.QUOTATION_NO, a.LEAD_NO, "
                    "a.CONSUTLTANT_RESPONSETXT, a.REMARKS, c.CBPT_STATUS, a.CBPT_STATUS_O_UPDBY, d.PARTY_NAME, "
                    "a.TOURIST_NAME, f.ITN_NAME, a.START_DT, a.END_DT, a.TOUR_DAYS, " +
                        statusColourColumns("c"),
                    " ORDER BY a.CBPT_STATUS_O_UPDON DESC, a.DOC_NO", [&](const QSqlQuery &q, QStringList &cells) {
                        cells << cell(q.value(0)) << dates.dateTime(q.value(1));
                        // Result columns 2 to 11, booking number to itinerary name, are plain
                        // text. With two leading cells, two before this loop and three after it,
                        // the row comes to 17 cells, columns 0 to 16.
                        for (int c = 2; c <= 11; ++c)
                            cells << cell(q.value(c));
                        cells << dates.date(q.value(12)) << dates.date(q.value(13)) << cell(q.value(14));
                    });
}

ReadResult<QList<ColouredRow>> readLogCountsByConsultant(QSqlDatabase db, const LogSheetFilter &filter)
{
    // The same text serves SELECT and GROUP BY, since a selected column that is not counted has to
    // be grouped by as well.
    const QString colours = statusColourColumns("c");
    return readRows(db, filter, "SELECT b.CONSULTANT_NAME, c.CBPT_STATUS, COUNT(a.DOC_NO) AS TOTL_NOS, " + colours,
                    " GROUP BY b.CONSULTANT_NAME, c.CBPT_STATUS, " + colours + " ORDER BY b.CONSULTANT_NAME",
                    [](const QSqlQuery &q, QStringList &cells) {
                        cells << cell(q.value(0)) << cell(q.value(1)) << cell(q.value(2));
                    });
}

ReadResult<QList<ColouredRow>> readLogCountsByStatus(QSqlDatabase db, const LogSheetFilter &filter)
{
    const QString colours = statusColourColumns("c");
    // Without the consultant in the grouping, a status with 2 bookings under one consultant and 1
    // under another gives a single row of 3 here, against rows of 2 and 1 in the list by
    // consultant.
    return readRows(db, filter, "SELECT c.CBPT_STATUS, COUNT(a.DOC_NO) AS TOTL_NOS, " + colours,
                    " GROUP BY c.CBPT_STATUS, " + colours + " ORDER BY c.CBPT_STATUS",
                    [](const QSqlQuery &q, QStringList &cells) { cells << cell(q.value(0)) << cell(q.value(1)); });
}
