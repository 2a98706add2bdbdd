/*
 * Reads the bookings whose balance lies on one side of zero and adds them up per consultant and
 * overall. ConsultantBalances_Load turns the filter into an optional code, runs one statement and
 * then calls sumByConsultant, which needs the lines already in the result. The totals take no read
 * of their own, so they rest on the same lines as the list.
 */
#include "queries/consultant_balances.h"
#include "db/ledger.h"
#include <algorithm>

namespace {

// Groups by code, taking the name from the code's first line. Lines of 300 for code 7, 50 for code
// 9 and 200 for code 7 give totals of 500 and 50, and a grand total of 550.
void sumByConsultant(ConsultantBalances &result)
{
    for (const ConsultantBookingLine &line : std::as_const(result.lines.rows)) {
        auto found = std::find_if(result.consultants.begin(), result.consultants.end(),
                                  [&](const ConsultantTotal &c) { return c.code == line.consultantCode; });
        if (found == result.consultants.end()) {
            result.consultants.append({line.consultantCode, line.consultantName, Money()});
            // append() can move the list's storage, so the iterator is taken afresh.
            found = result.consultants.end() - 1;
        }
        found->balance = found->balance.plus(line.balance).value_or(found->balance);
    }
    std::stable_sort(result.consultants.begin(), result.consultants.end(),
                     [](const ConsultantTotal &a, const ConsultantTotal &b) {
                         return a.name != b.name ? a.name < b.name : a.code < b.code;
                     });
    for (const ConsultantTotal &c : std::as_const(result.consultants))
        result.grandTotal = result.grandTotal.plus(c.balance).value_or(result.grandTotal);
}

} // namespace

ConsultantBalances ConsultantBalances_Load(QSqlDatabase db, const CodeList &codes, BalanceSide side,
                                           const ConsultantFilter &filter)
{
    ConsultantBalances result;
    std::optional<qint64> consultant;
    if (filter.oneConsultant) {
        consultant = ledgerCode(filter.typedCode);
        if (!consultant)
            return result;
    }
    const QString sumDb = ledgerSumSql("DB_AMT");
    const QString sumCr = ledgerSumSql("CR_AMT");
    // S sums each booking and party and keeps one side of zero: 1200 against 1000 passes for
    // Debit, 500 against 500 for neither side. K brings back the ledger rows of that pair, and L
    // the lead, whose consultant is shown. The joins are inner, so a booking without a lead,
    // consultant or party row is left out.
    QString statement =
        QString("SELECT K.DOC_DATE, K.IN_DOCNO, C.CONSULTANT_CODE, C.CONSULTANT_NAME, P.PARTY_NAME, S.TOTL_DB, "
                "S.TOTL_CR, K.QUOTATION_NO, K.LEAD_NO, K.START_DT, K.END_DT, K.TOUR_DAYS, K.TOURIST_NAME FROM "
                "(SELECT IN_DOCCODE, IN_DOCNO, PARTY_CODE, %1 AS TOTL_DB, %2 AS TOTL_CR FROM M_TBL_TRANSACTION "
                "WHERE %3 AND DOC_STATUS = ? AND IN_DOCCODE = ? GROUP BY IN_DOCCODE, IN_DOCNO, PARTY_CODE "
                "HAVING %1 - %2 %4 0) S "
                "INNER JOIN M_TBL_TRANSACTION K ON K.IN_DOCCODE = S.IN_DOCCODE AND K.IN_DOCNO = S.IN_DOCNO "
                "AND K.PARTY_CODE = S.PARTY_CODE "
                "INNER JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = ? AND L.DOC_NO = K.LEAD_NO "
                "INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = L.CONSULTANT_CODE "
                "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = K.PARTY_CODE "
                "WHERE %5 AND K.DOC_STATUS = ? AND K.LEAD_NO IS NOT NULL")
            .arg(sumDb, sumCr, codes.inCondition("DOC_CODE"), side == BalanceSide::Debit ? ">" : "<",
                 codes.inCondition("K.DOC_CODE"));
    // The values follow the question marks in the text: the codes within S, its status and booking
    // code, the lead's code, the codes for K, its status, and last the consultant.
    QVariantList values = codes.values() + QVariantList{QString(ledger::kApproved), QString("CBPT01"),
                                                        QString("BLFC01")};
    values += codes.values();
    values << QString(ledger::kApproved);
    if (consultant) {
        statement += " AND L.CONSULTANT_CODE = ?";
        values << *consultant;
    }
    statement += " ORDER BY K.DOC_DATE DESC, K.IN_DOCNO DESC";

    // Columns are taken by position, so the select list and these numbers change together.
    result.lines = readLedgerRows<ConsultantBookingLine>(db, statement, values, [](const RowCursor &rows) {
        ConsultantBookingLine line;
        line.bookingDate = rows.value(0);
        line.booking = rows.value(1).toLongLong();
        line.consultantCode = rows.value(2).toLongLong();
        line.consultantName = ledgerText(rows, 3);
        line.partyName = ledgerText(rows, 4);
        line.debit = ledgerAmount(rows.value(5));
        line.credit = ledgerAmount(rows.value(6));
        line.balance = line.debit.minus(line.credit).value_or(Money());
        line.quotation = ledgerText(rows, 7);
        line.lead = ledgerText(rows, 8);
        line.startDate = rows.value(9);
        line.endDate = rows.value(10);
        line.tourDays = ledgerText(rows, 11);
        line.touristName = ledgerText(rows, 12);
        return line;
    });
    sumByConsultant(result);
    return result;
}
