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
