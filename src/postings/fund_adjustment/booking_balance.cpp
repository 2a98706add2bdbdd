/*
 * Works out what a party owes on bookings by summing transaction rows in the database.
 * BookingBalance_Of reads one total, while BookingBalance_Open groups the same total by booking
 * and leaves out those at zero. Both build on countedRows and countedValues, so they agree on
 * which rows count, and both take the code list that BookingBalance_Codes reads. A query that
 * fails gives a failed result, not a balance of zero.
 */
#include "postings/fund_adjustment/booking_balance.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// Debits less credits, a row's missing amount counting as 0, rounded in the
// statement so that a balance of zero reads as zero on every engine.
const char *kBalanceSql = "COALESCE(ROUND(SUM(COALESCE(T.DB_AMT, 0)) - SUM(COALESCE(T.CR_AMT, 0)), 2), 0)";

// The rows that count for a party on bookings, as bound conditions.
QString countedRows(const CodeList &codes)
{
    return codes.inCondition("T.DOC_CODE") + " AND T.IN_DOCCODE = ? AND T.PARTY_CODE = ? AND T.DOC_STATUS = ?";
}

// The order must follow the markers in countedRows: list codes, booking code, party, status. A
// caller that adds a condition after these has to append its value after them too.
QVariantList countedValues(const CodeList &codes, qint64 partyCode)
{
    return codes.values() + QVariantList{QString(kBookingCode), partyCode, QString(ledger::kApproved)};
}

} // namespace

CodeList BookingBalance_Codes(QSqlDatabase db) { return readCodeList(db, kBalanceListKey); }

ReadResult<Money> BookingBalance_Of(QSqlDatabase db, const CodeList &codes, qint64 bookingNo, qint64 partyCode)
{
    sql::Query query(db);
    const Outcome ran = query.run(QString("SELECT %1 AS PARTY_BALANCE FROM M_TBL_TRANSACTION T WHERE %2 AND T.IN_DOCNO = ?")
                                     .arg(kBalanceSql, countedRows(codes)),
                                 countedValues(codes, partyCode) << bookingNo);
    if (!ran)
        return ReadResult<Money>::failed(ran);
    // A sum without GROUP BY gives one row even when nothing matches, and COALESCE makes it 0. If
    // no row comes, end tells a failed fetch from an empty result, and only the latter counts as
    // zero.
    if (!query.next()) {
        if (const Outcome ended = query.end(); !ended)
            return ReadResult<Money>::failed(ended);
        return ReadResult<Money>::found(Money());
    }
    const std::optional<Money> balance = Money::fromValue(query.value(0));
    if (!balance)
        return ReadResult<Money>::failed(QString("THE BALANCE OF BOOKING %1 CANNOT BE READ ....").arg(bookingNo));
    return ReadResult<Money>::found(balance->amount());
}

// A balance of 0.50 is nil and 0.51 is not, yet BookingBalance_Open lists both, since it leaves
// out only an exact 0.
bool BookingBalance_IsNil(const Money &balance) { return balance.wholeRupees().isZero(); }

ReadResult<QList<OpenBooking>> BookingBalance_Open(QSqlDatabase db, const CodeList &codes, qint64 partyCode,
                                                   std::optional<qint64> onlyBooking)
{
    QVariantList values = countedValues(codes, partyCode);
    QString where = countedRows(codes);
    if (onlyBooking) {
        where += " AND T.IN_DOCNO = ?";
        values << *onlyBooking;
    }
    // Bound last because the join's marker stands after those of the inner select, including the
    // optional booking number.
    values << QString(kBookingCode);
    // HAVING repeats the whole expression instead of naming PARTY_BALANCE, as not every engine
    // accepts an alias there.
    const QString statement =
        QString("SELECT B.IN_DOCNO, B.PARTY_BALANCE, C.TOURIST_NAME, C.START_DT, C.END_DT FROM "
                "(SELECT T.IN_DOCNO, %1 AS PARTY_BALANCE FROM M_TBL_TRANSACTION T "
                "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE WHERE %2 "
                "GROUP BY T.IN_DOCNO HAVING %1 <> 0) B "
                "LEFT JOIN M_TBL_TRANSACTION C ON C.DOC_CODE = ? AND C.DOC_NO = B.IN_DOCNO AND C.DOC_SLNO = 0 "
                "ORDER BY B.IN_DOCNO DESC")
            .arg(kBalanceSql, where);
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ReadResult<QList<OpenBooking>>::failed(ran);
    QList<OpenBooking> bookings;
    while (query.next()) {
        OpenBooking booking;
        booking.bookingNo = query.value(0).toLongLong();
        booking.balance = Money::fromValue(query.value(1)).value_or(Money()).amount();
        booking.guestName = query.value(2).toString().trimmed();
        booking.startDate = dialect::dateFrom(query.value(3));
        booking.endDate = dialect::dateFrom(query.value(4));
        bookings << booking;
    }
    // The loop also stops when a fetch fails; without this test a list cut short would pass as
    // complete.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<OpenBooking>>::failed(ended);
    return ReadResult<QList<OpenBooking>>::found(bookings);
}
