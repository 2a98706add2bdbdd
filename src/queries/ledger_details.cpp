#include "queries/ledger_details.h"
#include "app/list_rows.h"
#include "app/money_text.h"
#include "db/date_text.h"
#include "db/kept_totals.h"
#include "db/ledger.h"
#include "db/text_row.h"
#include <optional>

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

// An amount column of the postings at two decimals; null reads as 0.
Money postingAmount(const RowCursor &rows, int column)
{
    return listedAmount(rows, column).value_or(Money()).amount();
}

// A text column with its white space cut from both ends; nothing for a null.
void appendPostingText(const RowCursor &rows, int column, QString &into)
{
    if (!rows.isNull(column))
        rows.appendTrimmed(column, into);
}

// A stored date-time as the workstation writes it; nothing for a null.
void appendPostingStamp(const RowCursor &rows, int column, QString &into)
{
    if (!rows.isNull(column))
        rows.appendDateTime(column, DateText::workstation(), into);
}

// The posting the reader stands on (DOC_CODE, DOC_DATE, DOC_NO, DOC_DESC,
// DB_AMT, CR_AMT, CREATED_ON, CREATED_BY), numbered `serial`, its cells
// written straight into the row's one string: `room` is the length of the
// row before, which a ledger's rows are mostly near. `running` is the balance
// after it and is left at the balance before it.
LedgerPosting postingOf(const RowCursor &rows, int serial, qsizetype room, Money &running)
{
    LedgerPosting p;
    const std::optional<qint64> number = rows.wholeNumber(2);
    p.number = number ? *number : rows.value(2).toLongLong();
    p.debit = postingAmount(rows, 4);
    p.credit = postingAmount(rows, 5);
    p.closing = running;
    running = running.minus(p.debit.minus(p.credit).value_or(Money())).value_or(running);
    p.opening = running;

    TextRow &cells = p.cells;
    cells.reserve(room, LedgerPosting::kCells);
    cells.appendWith([serial](QString &cell) { appendDecimal(cell, serial); });
    cells.appendWith([&rows](QString &cell) { appendPostingText(rows, 0, cell); });
    cells.appendWith([&rows](QString &cell) { appendPostingStamp(rows, 1, cell); });
    cells.appendWith([&p](QString &cell) { appendDecimal(cell, p.number); });
    cells.appendWith([&rows](QString &cell) { appendPostingText(rows, 3, cell); });
    for (const Money &amount : {p.opening, p.debit, p.credit, p.closing})
        cells.appendWith([&amount](QString &cell) { appendMoneyText(cell, amount, 2); });
    cells.appendWith([&rows](QString &cell) {
        appendPostingStamp(rows, 6, cell);
        cell += QLatin1StringView(" - ");
        appendPostingText(rows, 7, cell);
    });
    return p;
}

// The totals of the period: the sums of its postings, which are the rows
// the period's totals take, each at the two decimals it is stored with; a
// read of their sums on the server would cost one more round trip.
LedgerTotals periodTotals(const QList<LedgerPosting> &postings)
{
    LedgerTotals t;
    for (const LedgerPosting &p : postings) {
        t.debit = t.debit.plus(p.debit).value_or(t.debit);
        t.credit = t.credit.plus(p.credit).value_or(t.credit);
    }
    t.balance = t.debit.minus(t.credit).value_or(Money());
    return t;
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
    int serial = 0;
    qsizetype room = 0;
    ledger.postings = readLedgerRows<LedgerPosting>(
        db, statement, partyValues(codes, partyCode) << period.from << period.to, [&](const RowCursor &rows) {
            LedgerPosting p = postingOf(rows, ++serial, room, running);
            room = p.cells.characterCount();
            return p;
        });
    if (ledger.postings.failed())
        return ledger;

    ledger.periodRead = true;
    ledger.period = periodTotals(ledger.postings.rows);
    return ledger;
}
