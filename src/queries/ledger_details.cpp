#include "queries/ledger_details.h"
#include "db/ledger.h"
#include "db/kept_totals.h"

namespace {

// The party's rows of the codes; `of` names their table ("T.") where it must.
QString partyRows(const CodeList &codes, const QString &of = {})
{
    return codes.inCondition(of + "DOC_CODE") + QString(" AND %1PARTY_CODE = ? AND %1DOC_STATUS = ?").arg(of);
}

QVariantList partyValues(const CodeList &codes, qint64 partyCode)
{
    return codes.values() + QVariantList{partyCode, QString(ledger::kApproved)};
}

LedgerTotals totalsOf(const RowCursor &rows)
{
    LedgerTotals t;
    t.debit = ledgerAmount(rows.value(0));
    t.credit = ledgerAmount(rows.value(1));
    t.balance = t.debit.minus(t.credit).value_or(Money());
    return t;
}

ReadResult<LedgerTotals> totals(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QString &dateWhere,
                                const QVariantList &dateValues)
{
    const QString statement = QString("SELECT %1, %2 FROM M_TBL_TRANSACTION WHERE %3 AND %4")
                                  .arg(ledgerSumSql("DB_AMT"), ledgerSumSql("CR_AMT"), partyRows(codes), dateWhere);
    auto read = readLedgerRow(db, statement, partyValues(codes, partyCode) + dateValues, totalsOf);
    if (read.isNotFound())
        return ReadResult<LedgerTotals>::found(LedgerTotals{});
    return read;
}

// The balance as at the to day: the past years from the party's yearly
// totals, the to day's year from its postings, so that the read costs the
// same on a ledger of one year or thirty. A year's postings are those whose
// date sorts at or after the year's four digits, as the yearly totals take a
// date's first four characters. Both parts are summed in whole paise, as the
// yearly totals keep them. The read asks besides whether changes wait to be
// folded into the kept totals, and folds them after it only then.
ReadResult<LedgerTotals> asAtTotals(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QDate &to,
                                    const QString &toStored)
{
    if (!kept_totals::kept(db))
        return totals(db, codes, partyCode, "DOC_DATE <= ?", {toStored});
    const QString year = kept_totals::yearOf(to.year());
    const kept_totals::KeptRows pastYears =
        kept_totals::keptRows(kept_totals::partyYears(), partyRows(codes, "T.") + " AND T.DOC_YEAR < ?",
                              partyValues(codes, partyCode) << year);
    const QString statement =
        QString("SELECT CAST(SUM(K.DB_PAISE) AS BIGINT), CAST(SUM(K.CR_PAISE) AS BIGINT), %5 FROM %1 K UNION ALL "
                "SELECT CAST(SUM(%2) AS BIGINT), CAST(SUM(%3) AS BIGINT), 0 FROM M_TBL_TRANSACTION "
                "WHERE %4 AND DOC_DATE >= ? AND DOC_DATE <= ?")
            .arg(pastYears.table, kept_totals::paiseOf("DB_AMT"), kept_totals::paiseOf("CR_AMT"), partyRows(codes),
                 kept_totals::waitingSql(db));
    const QVariantList values = pastYears.values + partyValues(codes, partyCode) + QVariantList{year, toStored};
    RowCursor parts(db);
    if (const Outcome ran = parts.run(statement, values); !ran)
        return ReadResult<LedgerTotals>::failed(ran);
    qint64 debit = 0, credit = 0;
    bool waiting = false;
    while (parts.next()) {
        debit += parts.value(0).toLongLong();
        credit += parts.value(1).toLongLong();
        waiting = waiting || parts.value(2).toInt() == 1;
    }
    if (const Outcome ended = parts.end(); !ended)
        return ReadResult<LedgerTotals>::failed(ended);
    kept_totals::foldWhenWaiting(db, waiting);
    LedgerTotals sum;
    sum.debit = ledgerPaise(debit);
    sum.credit = ledgerPaise(credit);
    sum.balance = sum.debit.minus(sum.credit).value_or(Money());
    return ReadResult<LedgerTotals>::found(sum);
}

} // namespace

PartyLedger LedgerDetails_Load(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QDate &from,
                               const QDate &to)
{
    PartyLedger ledger;
    const LedgerPeriod period = ledgerPeriod(from, to);

    const ReadResult<LedgerTotals> asAt = asAtTotals(db, codes, partyCode, to, period.to);
    if (asAt.isFailed()) {
        ledger.postings.fail(asAt.outcome());
        return ledger;
    }
    ledger.asAtRead = true;
    ledger.asAt = *asAt;

    // Newest first; within a day by when each was made, since numbers of
    // different codes say nothing of their order; then by number.
    const QString statement =
        "SELECT DOC_CODE, DOC_DATE, DOC_NO, DOC_DESC, DB_AMT, CR_AMT, CREATED_ON, CREATED_BY "
        "FROM M_TBL_TRANSACTION WHERE " +
        partyRows(codes) +
        " AND DOC_DATE >= ? AND DOC_DATE <= ? ORDER BY DOC_DATE DESC, CREATED_ON DESC, DOC_NO DESC";
    // Walked back from the balance as at the to day: each posting is taken
    // out by its debit less its credit, so the bottom row opens with the
    // balance before the from day.
    Money running = ledger.asAt.balance;
    ledger.postings = readLedgerRows<LedgerPosting>(
        db, statement, partyValues(codes, partyCode) << period.from << period.to, [&running](const RowCursor &rows) {
            LedgerPosting p;
            p.code = ledgerText(rows, 0);
            p.date = rows.value(1);
            p.number = rows.value(2).toLongLong();
            p.description = rows.value(3);
            p.debit = ledgerAmount(rows.value(4));
            p.credit = ledgerAmount(rows.value(5));
            p.createdOn = rows.value(6);
            p.createdBy = ledgerText(rows, 7);
            p.closing = running;
            running = running.minus(p.debit.minus(p.credit).value_or(Money())).value_or(running);
            p.opening = running;
            return p;
        });
    if (ledger.postings.failed())
        return ledger;

    const ReadResult<LedgerTotals> inPeriod =
        totals(db, codes, partyCode, "DOC_DATE >= ? AND DOC_DATE <= ?", {period.from, period.to});
    if (inPeriod.isFailed()) {
        ledger.postings.fail(inPeriod.outcome());
        return ledger;
    }
    ledger.periodRead = true;
    ledger.period = *inPeriod;
    return ledger;
}
