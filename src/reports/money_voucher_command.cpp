/*
 * Reads the rows of one receipt or payment number with a single joined query and turns them into
 * vouchers of printable texts, keeping one of those that come out equal. Receipt and payment share
 * the query and differ only in the document code bound to it. A failed read returns its outcome
 * with an empty list.
 */
#include "reports/money_voucher_command.h"
#include "app/money.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "reports/printed_text.h"
#include <QSqlQuery>

namespace {

// A row reaches its itinerary through a chain: the booking named by IN_DOCCODE and IN_DOCNO, the
// quotation in that booking's QUOTATION_NO, then the itinerary in that quotation. The joins are
// inner, so a break anywhere in the chain leaves the row out.
const char *const kMoneyVoucherRead =
    "SELECT T.DOC_NO, T.DOC_DATE, T.IN_DOCNO, T.PARTY_CODE, P.PARTY_NAME, C.TOURIST_NAME, C.LEAD_NO, "
    "C.QUOTATION_NO, M.PAY_MODE, B.BANK_NAME AS DB_BANK, T.INSTR_NO, T.INSTR_DATE, T.REMARKS, I.ITN_NAME, "
    "T.GRAND_TOTAL, T.AMT_INWORDS, T.DOC_STATUS "
    "FROM M_TBL_TRANSACTION T "
    "INNER JOIN M_TBL_TRANSACTION C ON C.DOC_CODE = T.IN_DOCCODE AND C.DOC_NO = T.IN_DOCNO "
    "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
    "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
    "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
    "INNER JOIN M_TBL_QUOTATION Q ON Q.DOC_CODE = 'QGBL01' AND Q.DOC_NO = C.QUOTATION_NO "
    "INNER JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
    "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID";

PrintedMoney moneyVoucherFrom(const QSqlQuery &row)
{
    PrintedMoney m;
    m.docNo = printed_text::value(row, "DOC_NO");
    m.docDate = printed_text::date(row.value("DOC_DATE"));
    m.bookingNo = printed_text::value(row, "IN_DOCNO");
    m.partyCode = printed_text::value(row, "PARTY_CODE");
    m.partyName = printed_text::value(row, "PARTY_NAME");
    m.touristName = printed_text::value(row, "TOURIST_NAME");
    m.leadNo = printed_text::value(row, "LEAD_NO");
    m.quotationNo = printed_text::value(row, "QUOTATION_NO");
    m.payMode = printed_text::value(row, "PAY_MODE");
    m.bank = printed_text::value(row, "DB_BANK");
    m.instrumentNo = printed_text::value(row, "INSTR_NO");
    m.instrumentDate = printed_text::date(row.value("INSTR_DATE"));
    m.remarks = printed_text::value(row, "REMARKS");
    m.itinerary = printed_text::value(row, "ITN_NAME");
    const std::optional<Money> amount = Money::fromValue(row.value("GRAND_TOTAL"));
    // An amount that does not parse as Money is printed as stored instead of being blanked.
    m.amount = amount ? amount->amountText() : printed_text::value(row, "GRAND_TOTAL");
    m.words = printed_text::value(row, "AMT_INWORDS");
    m.message = printed_text::statusMessage(printed_text::value(row, "DOC_STATUS"));
    return m;
}

} // namespace

PrintedMoneyRead readPrintedMoney(QSqlDatabase db, MoneyVoucher which, qint64 number)
{
    PrintedMoneyRead read;
    sql::Query query(db);
    read.outcome = query.run(kMoneyVoucherRead, {QString(which == MoneyVoucher::Receipt ? "FRDB01" : "FTCR01"), number});
    if (!read.outcome)
        return read;
    while (query.next()) {
        const PrintedMoney voucher = moneyVoucherFrom(query);
        // Equality compares every text of PrintedMoney, message included, and the first of equal
        // rows keeps its place. Three rows for bookings 7, 7 and 8 that are otherwise alike give
        // two vouchers. A field added to the struct also takes part in this test.
        if (!read.vouchers.contains(voucher))
            read.vouchers << voucher;
    }
    if (read.outcome = query.end(); !read.outcome)
        read.vouchers.clear();
    return read;
}
