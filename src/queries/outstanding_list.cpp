/*
 * Sums debit minus credit per party in one grouped statement, keeps one side of zero and adds the
 * kept balances into a total.
 */
#include "queries/outstanding_list.h"
#include "db/ledger.h"

OutstandingList Outstanding_Load(QSqlDatabase db, const CodeList &codes, BalanceSide side, OutstandingOrder order)
{
    OutstandingList result;
    const QString balance = ledgerSumSql("T.DB_AMT") + " - " + ledgerSumSql("T.CR_AMT");
    // The same %1 stands in the select list, HAVING and ORDER BY, so filter and sort use the very
    // sum that is shown; a balance of exactly zero is on neither side.
    const QString statement =
        QString("SELECT T.PARTY_CODE, P.PARTY_NAME, Y.PARTY_TYPE, %1 FROM M_TBL_TRANSACTION T "
                "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                "INNER JOIN M_TBL_PARTYTYPE Y ON Y.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
                "WHERE %2 AND T.DOC_STATUS = ? GROUP BY T.PARTY_CODE, P.PARTY_NAME, Y.PARTY_TYPE "
                "HAVING %1 %3 0 ORDER BY %1 %4")
            .arg(balance, codes.inCondition("T.DOC_CODE"), side == BalanceSide::Debit ? ">" : "<",
                 order == OutstandingOrder::HighestFirst ? "DESC" : "ASC");
    result.lines = readLedgerRows<OutstandingLine>(
        db, statement, codes.values() << QString(ledger::kApproved), [](const RowCursor &rows) {
            return OutstandingLine{rows.value(0).toLongLong(), ledgerText(rows, 1), ledgerText(rows, 2),
                                   ledgerAmount(rows.value(3))};
        });
    // Where plus() gives no value, the total stays as it was and that line is left out of it.
    for (const OutstandingLine &line : std::as_const(result.lines.rows))
        result.total = result.total.plus(line.balance).value_or(result.total);
    return result;
}
