#include "queries/booking_standing.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

std::optional<BookingStanding> standingOf(StandingSide side, Money debits, Money credits)
{
    if (side == StandingSide::Customer) {
        const std::optional<Money> owed = debits.minus(credits);
        if (!owed)
            return std::nullopt;
        return BookingStanding{debits, credits, *owed};
    }
    const std::optional<Money> owed = credits.minus(debits);
    if (!owed)
        return std::nullopt;
    return BookingStanding{credits, debits, *owed};
}

ReadResult<BookingStanding> readBookingStanding(QSqlDatabase db, const CodeList &codes, StandingSide side,
                                                qint64 bookingNo, qint64 partyCode)
{
    using Result = ReadResult<BookingStanding>;
    QVariantList values = codes.values();
    values << bookingNo << partyCode;
    struct Sums {
        std::optional<Money> debits;
        std::optional<Money> credits;
    };
    const ReadResult<Sums> read = sql::readOne(
        db,
        QString("SELECT %1, %2 FROM M_TBL_TRANSACTION WHERE IN_DOCCODE = 'CBPT01' AND DOC_STATUS = 'APPRV' "
                "AND %3 AND IN_DOCNO = ? AND PARTY_CODE = ?")
            .arg(Money::roundedSumSql("DB_AMT"), Money::roundedSumSql("CR_AMT"), codes.inCondition("DOC_CODE")),
        values, [](const QSqlQuery &q) { return Sums{Money::fromValue(q.value(0)), Money::fromValue(q.value(1))}; });
    if (read.isFailed())
        return Result::failed(read.error());
    const Sums sums = read.isFound() ? read.value() : Sums{Money(), Money()};
    if (!sums.debits || !sums.credits)
        return Result::failed(QStringLiteral("A booking's sum is no amount."));
    const std::optional<BookingStanding> standing = standingOf(side, *sums.debits, *sums.credits);
    if (!standing)
        return Result::failed(QStringLiteral("A booking's balance is out of range."));
    return Result::found(*standing);
}

QString standingSum(const CodeList &codes, const QString &sum, const QString &bookingColumn,
                    const QString &partyColumn)
{
    return "(SELECT " + sum + " FROM M_TBL_TRANSACTION sb WHERE sb.IN_DOCCODE = 'CBPT01' AND sb.IN_DOCNO = " +
           bookingColumn + " AND sb.PARTY_CODE = " + partyColumn + " AND sb.DOC_STATUS = 'APPRV' AND " +
           codes.inCondition("sb.DOC_CODE") + ")";
}

StandingJoin standingJoin(const CodeList &codes, StandingSide side, const QString &bookingColumn,
                          const QString &partyColumn, const ListedSource &listed)
{
    StandingJoin join;
    if (codes.codes.isEmpty()) {
        join.columns = "NULL AS SUM_DB, NULL AS SUM_CR, NULL AS PAID, NULL AS PARTY_BALANCE";
        return join;
    }
    // The two sums of each booking and party, read once for every listed
    // booking: a sum looked up again for each figure of each row was most of
    // a long list's time on a server. The listed source keeps its own
    // aliases inside its sub-select.
    join.values << codes.values() << listed.values;
    join.join = " LEFT JOIN (SELECT sb.IN_DOCNO, sb.PARTY_CODE, " + Money::roundedSumSql("sb.DB_AMT") +
                " AS STANDING_DB, " + Money::roundedSumSql("sb.CR_AMT") +
                " AS STANDING_CR FROM M_TBL_TRANSACTION sb WHERE sb.IN_DOCCODE = 'CBPT01' AND sb.DOC_STATUS = "
                "'APPRV' AND " +
                codes.inCondition("sb.DOC_CODE") + " AND sb.IN_DOCNO IN (SELECT " + bookingColumn + " " +
                listed.from + ") GROUP BY sb.IN_DOCNO, sb.PARTY_CODE) st ON st.IN_DOCNO = " + bookingColumn +
                " AND st.PARTY_CODE = " + partyColumn;
    const bool customer = side == StandingSide::Customer;
    const QString known = "CASE WHEN " + bookingColumn + " IS NULL OR " + partyColumn + " IS NULL THEN NULL ELSE ";
    const auto figure = [&](const QString &sum) { return known + "COALESCE(" + sum + ", 0) END"; };
    join.columns = figure("st.STANDING_DB") + " AS SUM_DB, ";
    join.columns += figure("st.STANDING_CR") + " AS SUM_CR, ";
    join.columns += figure(customer ? "st.STANDING_CR" : "st.STANDING_DB") + " AS PAID, ";
    join.columns += figure(customer ? "st.STANDING_DB - st.STANDING_CR" : "st.STANDING_CR - st.STANDING_DB") +
                    " AS PARTY_BALANCE";
    return join;
}
