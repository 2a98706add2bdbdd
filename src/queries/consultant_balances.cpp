#include "queries/consultant_balances.h"
#include "db/ledger.h"
#include "db/sql_reads.h"
#include <algorithm>

namespace {

QString text(const QSqlQuery &q, int column) { return q.value(column).toString().trimmed(); }

void sumByConsultant(ConsultantBalances &result)
{
    for (const ConsultantBookingLine &line : std::as_const(result.lines.rows)) {
        auto found = std::find_if(result.consultants.begin(), result.consultants.end(),
                                  [&](const ConsultantTotal &c) { return c.code == line.consultantCode; });
        if (found == result.consultants.end()) {
            result.consultants.append({line.consultantCode, line.consultantName, Money()});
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
    QVariantList values = codes.values() + QVariantList{QString(ledger::kApproved), QString("CBPT01"),
                                                        QString("BLFC01")};
    values += codes.values();
    values << QString(ledger::kApproved);
    if (consultant) {
        statement += " AND L.CONSULTANT_CODE = ?";
        values << *consultant;
    }
    statement += " ORDER BY K.DOC_DATE DESC, K.IN_DOCNO DESC";

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, statement, values); !ran) {
        result.lines.error = ran.error;
        return result;
    }
    while (query.next()) {
        ConsultantBookingLine line;
        line.bookingDate = query.value(0);
        line.booking = query.value(1).toLongLong();
        line.consultantCode = query.value(2).toLongLong();
        line.consultantName = text(query, 3);
        line.partyName = text(query, 4);
        line.debit = ledgerAmount(query.value(5));
        line.credit = ledgerAmount(query.value(6));
        line.balance = line.debit.minus(line.credit).value_or(Money());
        line.quotation = text(query, 7);
        line.lead = text(query, 8);
        line.startDate = query.value(9);
        line.endDate = query.value(10);
        line.tourDays = text(query, 11);
        line.touristName = text(query, 12);
        result.lines.rows.append(line);
    }
    if (const Outcome ended = sql::fetchEnd(query); !ended)
        result.lines.error = ended.error;
    sumByConsultant(result);
    return result;
}
