#include "queries/outstanding_list.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

OutstandingList Outstanding_Load(QSqlDatabase db, const CodeList &codes, BalanceSide side, OutstandingOrder order)
{
    OutstandingList result;
    const QString balance = ledgerSumSql("T.DB_AMT") + " - " + ledgerSumSql("T.CR_AMT");
    const QString statement =
        QString("SELECT T.PARTY_CODE, P.PARTY_NAME, Y.PARTY_TYPE, %1 FROM M_TBL_TRANSACTION T "
                "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                "INNER JOIN M_TBL_PARTYTYPE Y ON Y.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
                "WHERE %2 AND T.DOC_STATUS = ? GROUP BY T.PARTY_CODE, P.PARTY_NAME, Y.PARTY_TYPE "
                "HAVING %1 %3 0 ORDER BY %1 %4")
            .arg(balance, codes.inCondition("T.DOC_CODE"), side == BalanceSide::Debit ? ">" : "<",
                 order == OutstandingOrder::HighestFirst ? "DESC" : "ASC");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, statement, codes.values() << QString(ledger::kApproved)); !ran) {
        result.lines.error = ran.error;
        return result;
    }
    while (query.next()) {
        OutstandingLine line{query.value(0).toLongLong(), query.value(1).toString().trimmed(),
                             query.value(2).toString().trimmed(), ledgerAmount(query.value(3))};
        result.total = result.total.plus(line.balance).value_or(result.total);
        result.lines.rows.append(line);
    }
    if (const Outcome ended = sql::fetchEnd(query); !ended)
        result.lines.error = ended.error;
    return result;
}
