/*
 * Nets money received against money paid for each booking whose tour starts in a period. The
 * statement goes from the money rows M to their booking K, on to its quotation Q and from there to
 * the lead L, then groups by booking. Each result row becomes a line with its balance, and the
 * lines are then added into the totals.
 */
#include "queries/pl_tourwise.h"
#include "db/ledger.h"

QString PlTourwise_Mark(const Money &balance) { return balance > Money() ? "P" : "L"; }

TourProfits PlTourwise_Load(QSqlDatabase db, const QDate &from, const QDate &to)
{
    TourProfits result;
    const LedgerPeriod period = ledgerPeriod(from, to);
    // The sums are taken after the joins, so a join that matched two rows would count an amount
    // twice. Both sums run over the two document codes together. GROUP BY has to name each plain
    // column selected.
    const QString statement =
        QString("SELECT K.DOC_NO, Q.JOURNEY_STRTDT, P.PARTY_NAME, Q.LEAD_NO, Q.DOC_NO, L.TOURIST_NAME, "
                "C.CONSULTANT_NAME, I.ITN_NAME, %1, %2 FROM M_TBL_TRANSACTION M "
                "INNER JOIN M_TBL_TRANSACTION K ON K.DOC_CODE = M.IN_DOCCODE AND K.DOC_NO = M.IN_DOCNO "
                "INNER JOIN M_TBL_QUOTATION Q ON Q.DOC_CODE = ? AND Q.DOC_NO = K.QUOTATION_NO "
                "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = K.PARTY_CODE "
                "INNER JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = ? AND L.DOC_NO = Q.LEAD_NO "
                "INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = L.CONSULTANT_CODE "
                "INNER JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
                "WHERE M.DOC_CODE IN (?, ?) AND M.DOC_STATUS = ? AND M.IN_DOCCODE = ? "
                "AND Q.JOURNEY_STRTDT >= ? AND Q.JOURNEY_STRTDT <= ? "
                "GROUP BY K.DOC_NO, Q.JOURNEY_STRTDT, P.PARTY_NAME, Q.LEAD_NO, Q.DOC_NO, L.TOURIST_NAME, "
                "C.CONSULTANT_NAME, I.ITN_NAME "
                "ORDER BY Q.JOURNEY_STRTDT DESC, K.DOC_NO ASC")
            .arg(ledgerSumSql("M.DB_AMT"), ledgerSumSql("M.CR_AMT"));
    // In placeholder order: quotation code, lead code, the two money codes, status, booking code,
    // then the two dates, both included in the period.
    const QVariantList values = {QString("QGBL01"), QString("BLFC01"), QString("FRDB01"), QString("FTCR01"),
                                 QString(ledger::kApproved), QString("CBPT01"), period.from, period.to};
    result.lines = readLedgerRows<TourProfitLine>(db, statement, values, [](const RowCursor &rows) {
        TourProfitLine line;
        line.booking = rows.value(0).toLongLong();
        line.tourDate = rows.value(1);
        line.partyName = ledgerText(rows, 2);
        line.lead = ledgerText(rows, 3);
        line.quotation = ledgerText(rows, 4);
        line.touristName = ledgerText(rows, 5);
        line.consultantName = ledgerText(rows, 6);
        line.itineraryName = ledgerText(rows, 7);
        line.received = ledgerAmount(rows.value(8));
        line.paid = ledgerAmount(rows.value(9));
        // Received 1000 and paid 1200 give -200, which PlTourwise_Mark() marks "L".
        line.balance = line.received.minus(line.paid).value_or(Money());
        return line;
    });
    for (const TourProfitLine &line : std::as_const(result.lines.rows)) {
        result.received = result.received.plus(line.received).value_or(result.received);
        result.paid = result.paid.plus(line.paid).value_or(result.paid);
    }
    // Taken from the two totals, not by adding up the lines' balances.
    result.balance = result.received.minus(result.paid).value_or(Money());
    return result;
}
