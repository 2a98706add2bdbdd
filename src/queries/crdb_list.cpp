#include "queries/crdb_list.h"
#include "db/kept_totals.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

namespace {

QString counted(const CodeList &codes, const QString &alias)
{
    return codes.inCondition(alias + ".DOC_CODE") + " AND " + alias + ".DOC_STATUS = ?";
}

QVariantList countedValues(const CodeList &codes) { return codes.values() << QString(ledger::kApproved); }

// Where the balances over the whole history are summed: the ledger's sums
// the database keeps by code and bank (one row each, in whole paise; a bank
// whose rows were all cancelled has none), else the ledger's rows. A read of
// the kept sums asks besides whether changes wait to be folded into them, and
// folds them after it only then.
struct WholeHistory {
    QString rows;                  // a derived table of the counted rows, with TO_BANKID
    QVariantList values;
    QString debit, credit, count;  // the sums over the rows, as T
    bool inPaise = false;
    QString waiting = "0";         // 1 when changes wait to be folded

    Money amount(const QVariant &sum) const { return inPaise ? ledgerPaise(sum.toLongLong()) : ledgerAmount(sum); }
};

WholeHistory wholeHistory(QSqlDatabase db, const CodeList &codes)
{
    if (!kept_totals::kept(db))
        return {QString("(SELECT T.TO_BANKID, T.DB_AMT, T.CR_AMT FROM %1 T WHERE %2)")
                    .arg(ledger::kTable, counted(codes, "T")),
                countedValues(codes), ledgerSumSql("T.DB_AMT"), ledgerSumSql("T.CR_AMT"), "COUNT(*)", false};
    const kept_totals::KeptRows kept =
        kept_totals::keptRows(kept_totals::codeBanks(), counted(codes, "T"), countedValues(codes));
    return {kept.table,
            kept.values,
            "CAST(SUM(T.DB_PAISE) AS BIGINT)",
            "CAST(SUM(T.CR_PAISE) AS BIGINT)",
            "CAST(COALESCE(SUM(T.DOC_ROWS), 0) AS BIGINT)",
            true,
            kept_totals::waitingSql(db)};
}

QString text(const RowCursor &rows, int column) { return ledgerText(rows, column); }

} // namespace

namespace {

// `keys`, then the debit and credit sums of the counted rows T dated in the
// period. The rows are summed by `byKeys` first and only those sums joined
// and grouped by `grouping`: a month's postings then meet the small tables a
// few dozen times, not once each, however the engine guesses the month's size.
template <typename Row, typename RowOf>
LedgerRows<Row> readPeriodSums(QSqlDatabase db, const CodeList &codes, const QDate &from, const QDate &to,
                               const QString &byKeys, const QString &keys, const QString &join,
                               const QString &grouping, RowOf rowOf)
{
    const LedgerPeriod period = ledgerPeriod(from, to);
    const QString statement =
        QString("SELECT %1, %2, %3 FROM (SELECT %4, SUM(COALESCE(T.DB_AMT, 0)) AS DB_AMT, "
                "SUM(COALESCE(T.CR_AMT, 0)) AS CR_AMT FROM M_TBL_TRANSACTION T "
                "WHERE %5 AND T.DOC_DATE >= ? AND T.DOC_DATE <= ? GROUP BY %4) S %6 %7")
            .arg(keys, ledgerSumSql("S.DB_AMT"), ledgerSumSql("S.CR_AMT"), byKeys, counted(codes, "T"), join,
                 grouping);
    return readLedgerRows<Row>(db, statement, countedValues(codes) << period.from << period.to, rowOf);
}

} // namespace

LedgerRows<CrdbHeadLine> Crdb_HeadTotals(QSqlDatabase db, const CodeList &codes, const QDate &from, const QDate &to)
{
    return readPeriodSums<CrdbHeadLine>(
        db, codes, from, to, "T.DOC_CODE, T.TO_ACC", "S.DOC_CODE, A.ACCOUNT_DESC",
        "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB A ON A.DOC_CODE = S.DOC_CODE AND A.ACC_CODE = S.TO_ACC",
        "GROUP BY S.DOC_CODE, A.ACCOUNT_DESC ORDER BY S.DOC_CODE, A.ACCOUNT_DESC", [](const RowCursor &q) {
            return CrdbHeadLine{text(q, 0), text(q, 1), ledgerAmount(q.value(2)), ledgerAmount(q.value(3))};
        });
}

LedgerRows<CrdbBankLine> Crdb_BankTotals(QSqlDatabase db, const CodeList &codes, const QDate &from, const QDate &to)
{
    return readPeriodSums<CrdbBankLine>(
        db, codes, from, to, "T.DOC_STATUS, T.TO_BANKID", "B.BANK_NAME, S.DOC_STATUS",
        "INNER JOIN MST_BANK B ON B.BANK_ID = S.TO_BANKID",
        "GROUP BY S.DOC_STATUS, B.BANK_NAME ORDER BY S.DOC_STATUS, B.BANK_NAME", [](const RowCursor &q) {
            CrdbBankLine line{text(q, 0), text(q, 1), ledgerAmount(q.value(2)), ledgerAmount(q.value(3)), Money()};
            line.wholeBalance = line.debit.wholeRupees().minus(line.credit.wholeRupees()).value_or(Money());
            return line;
        });
}

LedgerRows<CrdbBankBalance> Crdb_BankBalances(QSqlDatabase db, const CodeList &codes)
{
    const WholeHistory history = wholeHistory(db, codes);
    const QString statement = QString("SELECT B.BANK_NAME, %1, %2, %3 FROM %4 T "
                                      "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
                                      "GROUP BY B.BANK_NAME ORDER BY B.BANK_NAME")
                                  .arg(history.debit, history.credit, history.waiting, history.rows);
    bool waiting = false;
    LedgerRows<CrdbBankBalance> balances =
        readLedgerRows<CrdbBankBalance>(db, statement, history.values, [&history, &waiting](const RowCursor &q) {
            waiting = waiting || q.value(3).toInt() == 1;
            const Money balance = history.amount(q.value(1)).minus(history.amount(q.value(2))).value_or(Money());
            return CrdbBankBalance{text(q, 0), balance};
        });
    kept_totals::foldWhenWaiting(db, waiting && !balances.failed());
    return balances;
}

ReadResult<Money> Crdb_GrandBalance(QSqlDatabase db, const CodeList &codes)
{
    const WholeHistory history = wholeHistory(db, codes);
    const QString statement = QString("SELECT %1, %2, %3, %4 FROM %5 T")
                                  .arg(history.count, history.debit, history.credit, history.waiting, history.rows);
    bool waiting = false;
    const auto read = sql::readOne(db, statement, history.values, [&history, &waiting](const QSqlQuery &q) {
        waiting = q.value(3).toInt() == 1;
        return std::make_pair(q.value(0).toLongLong(),
                              history.amount(q.value(1)).minus(history.amount(q.value(2))).value_or(Money()));
    });
    if (read.isFailed())
        return ReadResult<Money>::failed(read.outcome());
    kept_totals::foldWhenWaiting(db, waiting);
    if (read.isNotFound() || read->first == 0)
        return ReadResult<Money>::notFound();
    return ReadResult<Money>::found(read->second);
}
