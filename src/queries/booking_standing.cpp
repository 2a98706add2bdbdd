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

StandingSums standingSums(const CodeList &codes)
{
    StandingSums sums;
    sums.sql = QString("SELECT IN_DOCNO, PARTY_CODE, %1 AS SUM_DB, %2 AS SUM_CR FROM M_TBL_TRANSACTION "
                       "WHERE IN_DOCCODE = 'CBPT01' AND DOC_STATUS = 'APPRV' AND %3 "
                       "GROUP BY IN_DOCNO, PARTY_CODE")
                   .arg(Money::roundedSumSql("DB_AMT"), Money::roundedSumSql("CR_AMT"),
                        codes.inCondition("DOC_CODE"));
    sums.values = codes.values();
    return sums;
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

StandingJoin standingJoin(const CodeList &codes, StandingSide side, const QString &bookingColumn,
                          const QString &partyColumn)
{
    StandingJoin join;
    if (codes.codes.isEmpty()) {
        join.columns = "NULL AS SUM_DB, NULL AS SUM_CR, NULL AS PAID, NULL AS PARTY_BALANCE";
        return join;
    }
    const StandingSums sums = standingSums(codes);
    const QString known = "CASE WHEN " + bookingColumn + " IS NULL OR " + partyColumn + " IS NULL THEN NULL ELSE ";
    const QString db = known + "COALESCE(s.SUM_DB, 0) END";
    const QString cr = known + "COALESCE(s.SUM_CR, 0) END";
    const bool customer = side == StandingSide::Customer;
    join.columns = db + " AS SUM_DB, " + cr + " AS SUM_CR, " + (customer ? cr : db) + " AS PAID, " +
                   (customer ? db + " - " + cr : cr + " - " + db) + " AS PARTY_BALANCE";
    join.join = " LEFT JOIN (" + sums.sql + ") s ON s.IN_DOCNO = " + bookingColumn + " AND s.PARTY_CODE = " +
                partyColumn;
    join.values = sums.values;
    return join;
}
