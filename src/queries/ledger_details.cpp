#include "queries/ledger_details.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

namespace {

QString partyRows(const CodeList &codes)
{
    return codes.inCondition("DOC_CODE") + " AND PARTY_CODE = ? AND DOC_STATUS = ?";
}

QVariantList partyValues(const CodeList &codes, qint64 partyCode)
{
    return codes.values() + QVariantList{partyCode, QString(ledger::kApproved)};
}

ReadResult<LedgerTotals> totals(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QString &dateWhere,
                                const QVariantList &dateValues)
{
    const QString statement = QString("SELECT %1, %2 FROM M_TBL_TRANSACTION WHERE %3 AND %4")
                                  .arg(ledgerSumSql("DB_AMT"), ledgerSumSql("CR_AMT"), partyRows(codes), dateWhere);
    auto read = sql::readOne(db, statement, partyValues(codes, partyCode) + dateValues, [](const QSqlQuery &q) {
        LedgerTotals t;
        t.debit = ledgerAmount(q.value(0));
        t.credit = ledgerAmount(q.value(1));
        t.balance = t.debit.minus(t.credit).value_or(Money());
        return t;
    });
    if (read.isNotFound())
        return ReadResult<LedgerTotals>::found(LedgerTotals{});
    return read;
}

} // namespace

PartyLedger LedgerDetails_Load(QSqlDatabase db, const CodeList &codes, qint64 partyCode, const QDate &from,
                               const QDate &to)
{
    PartyLedger ledger;
    const LedgerPeriod period = ledgerPeriod(from, to);

    const ReadResult<LedgerTotals> asAt = totals(db, codes, partyCode, "DOC_DATE <= ?", {period.to});
    if (asAt.isFailed()) {
        ledger.postings.error = asAt.error();
        return ledger;
    }
    ledger.asAtRead = true;
    ledger.asAt = *asAt;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString statement =
        "SELECT DOC_CODE, DOC_DATE, DOC_NO, DOC_DESC, DB_AMT, CR_AMT, CREATED_ON, CREATED_BY "
        "FROM M_TBL_TRANSACTION WHERE " +
        partyRows(codes) + " AND DOC_DATE >= ? AND DOC_DATE <= ? ORDER BY DOC_DATE DESC, DOC_NO DESC";
    if (const Outcome ran = sql::run(query, statement, partyValues(codes, partyCode) << period.from << period.to);
        !ran) {
        ledger.postings.error = ran.error;
        return ledger;
    }
    // Walked back from the balance as at the to day: each posting is taken
    // out by its debit less its credit, so the bottom row opens with the
    // balance before the from day.
    Money running = ledger.asAt.balance;
    while (query.next()) {
        LedgerPosting p;
        p.code = query.value(0).toString().trimmed();
        p.date = query.value(1);
        p.number = query.value(2).toLongLong();
        p.description = query.value(3);
        p.debit = ledgerAmount(query.value(4));
        p.credit = ledgerAmount(query.value(5));
        p.createdOn = query.value(6);
        p.createdBy = query.value(7).toString().trimmed();
        p.closing = running;
        running = running.minus(p.debit.minus(p.credit).value_or(Money())).value_or(running);
        p.opening = running;
        ledger.postings.rows.append(p);
    }
    if (const Outcome ended = sql::fetchEnd(query); !ended) {
        ledger.postings.error = ended.error;
        return ledger;
    }

    const ReadResult<LedgerTotals> inPeriod =
        totals(db, codes, partyCode, "DOC_DATE >= ? AND DOC_DATE <= ?", {period.from, period.to});
    if (inPeriod.isFailed()) {
        ledger.postings.error = inPeriod.error();
        return ledger;
    }
    ledger.periodRead = true;
    ledger.period = *inPeriod;
    return ledger;
}
