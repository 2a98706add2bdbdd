#include "queries/booking_standing.h"
#include "db/ledger.h"
#include "db/sql_reads.h"

namespace {

// The columns without a standing to show: the cells keep their layout.
QString noStanding(StandingSide side)
{
    return side == StandingSide::Customer ? QStringLiteral("NULL AS SUM_DB, NULL AS SUM_CR, NULL AS PARTY_BALANCE")
                                          : QStringLiteral("NULL AS SUM_DB, NULL AS SUM_CR, NULL AS PAID, "
                                                           "NULL AS PARTY_BALANCE");
}

// The standing's columns of a row's booking and party (standingJoin()), each
// 0 when nothing counts and null when the row names no booking, from the SQL
// of its two sums: `summed` makes the SQL of a figure from the sums' SQL.
template <typename Summed>
QString standingFigures(StandingSide side, const QString &bookingColumn, const QString &partyColumn,
                        const QString &debits, const QString &credits, Summed summed)
{
    const bool customer = side == StandingSide::Customer;
    const QString known = "CASE WHEN " + bookingColumn + " IS NULL OR " + partyColumn + " IS NULL THEN NULL ELSE ";
    const auto figure = [&](const QString &sum, const char *name) {
        return known + "COALESCE(" + summed(sum) + ", 0) END AS " + name;
    };
    // One figure after another, in the order their values bind. What the
    // customer paid is the credits already listed: no sum of its own.
    QString columns = figure(debits, "SUM_DB");
    columns += ", " + figure(credits, "SUM_CR");
    if (!customer)
        columns += ", " + figure(debits, "PAID");
    columns += ", " + figure(customer ? debits + " - " + credits : credits + " - " + debits, "PARTY_BALANCE");
    return columns;
}

// The ledger rows of the booking and party that count, as sb.
QString standingRowsJoin(const CodeList &codes, const QString &bookingColumn, const QString &partyColumn)
{
    return " LEFT JOIN M_TBL_TRANSACTION sb ON sb.IN_DOCCODE = 'CBPT01' AND sb.IN_DOCNO = " + bookingColumn +
           " AND sb.PARTY_CODE = " + partyColumn + " AND sb.DOC_STATUS = 'APPRV' AND " +
           codes.inCondition("sb.DOC_CODE");
}

// A figure of sums that are columns already.
QString alreadySummed(const QString &sum) { return sum; }

} // namespace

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
                          const QString &partyColumn, StandingRead read)
{
    StandingJoin join;
    if (codes.codes.isEmpty()) {
        join.columns = noStanding(side);
        return join;
    }
    const QString debits = Money::roundedSumSql("sb.DB_AMT");
    const QString credits = Money::roundedSumSql("sb.CR_AMT");
    if (read == StandingRead::Grouped) {
        join.values = codes.values();
        join.join = standingRowsJoin(codes, bookingColumn, partyColumn);
        join.columns = standingFigures(side, bookingColumn, partyColumn, debits, credits, alreadySummed);
        return join;
    }
    // Each figure is its own look-up of the row's booking and party, so that a
    // list reads the documents of its own bookings only, however long the ledger.
    join.columns = standingFigures(side, bookingColumn, partyColumn, debits, credits, [&](const QString &sum) {
        join.values << codes.values();
        return standingSum(codes, sum, bookingColumn, partyColumn);
    });
    return join;
}

GroupedStanding groupedStanding(const CodeList &codes, StandingSide side, const QString &bookingColumn,
                                const QString &partyColumn, const QString &groups)
{
    GroupedStanding standing;
    if (codes.codes.isEmpty()) {
        standing.columns = noStanding(side);
        return standing;
    }
    standing.values = codes.values();
    standing.join = standingRowsJoin(codes, bookingColumn, partyColumn);
    standing.sums = Money::roundedSumSql("sb.DB_AMT") + " AS STANDING_DB, " + Money::roundedSumSql("sb.CR_AMT") +
                    " AS STANDING_CR";
    // Each figure from the group's two sums, each rounded once.
    standing.columns = standingFigures(side, groups + ".DOC_NO", groups + ".PARTY_CODE", groups + ".STANDING_DB",
                                       groups + ".STANDING_CR", alreadySummed);
    return standing;
}
