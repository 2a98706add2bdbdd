#include "queries/pl_tourwise.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

QString PlTourwise_Mark(const Money &balance) { return balance > Money() ? "P" : "L"; }

TourProfits PlTourwise_Load(QSqlDatabase db, const QDate &from, const QDate &to)
{
    TourProfits result;
    const LedgerPeriod period = ledgerPeriod(from, to);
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
    const QVariantList values = {QString("QGBL01"), QString("BLFC01"), QString("FRDB01"), QString("FTCR01"),
                                 QString(ledger::kApproved), QString("CBPT01"), period.from, period.to};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, statement, values); !ran) {
        result.lines.error = ran.error;
        return result;
    }
    while (query.next()) {
        TourProfitLine line;
        line.booking = query.value(0).toLongLong();
        line.tourDate = query.value(1);
        line.partyName = query.value(2).toString().trimmed();
        line.lead = query.value(3).toString().trimmed();
        line.quotation = query.value(4).toString().trimmed();
        line.touristName = query.value(5).toString().trimmed();
        line.consultantName = query.value(6).toString().trimmed();
        line.itineraryName = query.value(7).toString().trimmed();
        line.received = ledgerAmount(query.value(8));
        line.paid = ledgerAmount(query.value(9));
        line.balance = line.received.minus(line.paid).value_or(Money());
        result.received = result.received.plus(line.received).value_or(result.received);
        result.paid = result.paid.plus(line.paid).value_or(result.paid);
        result.lines.rows.append(line);
    }
    if (const Outcome ended = sql::fetchEnd(query); !ended)
        result.lines.error = ended.error;
    result.balance = result.received.minus(result.paid).value_or(Money());
    return result;
}
