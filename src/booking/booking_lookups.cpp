/*
 * Looks up what a booking refers to, starting from typed text: its bill-to party, its lead, its
 * quotation, and any live booking that already uses that quotation. Each reader turns the text
 * into a whole number, runs a query through firstRow and copies the cells into its result. Text
 * that is no number and a missing row both come back as not found, while a database error comes
 * back as failed, so callers can tell the two apart. The quotation reader also fails when a stored
 * figure cannot be read as money.
 */
#include "booking/booking_lookups.h"
#include "app/query_cells.h"
#include "app/number_text.h"
#include "booking/booking_kind.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

// A stored amount or percent; one that is no number fails the read rather
// than show (and later store) a wrong figure. Null reads as 0.
struct MoneyReader {
    // Held by reference, so the query must outlive the reader and stay on the row being read.
    const QSqlQuery &q;
    // Empty as long as every figure so far could be read.
    QString error;
    Money operator()(const char *column)
    {
        const QVariant value = q.value(column);
        const std::optional<Money> read = Money::fromValue(value);
        if (read)
            return *read;
        // Only the first bad column is reported. A COMM_PER holding "abc" gives "THE STORED
        // COMM_PER IS NOT AN AMOUNT : abc ....", and the zero returned with it is only a filler,
        // so the caller must test error before using any figure.
        if (error.isEmpty())
            error = QString("THE STORED %1 IS NOT AN AMOUNT : %2 ....")
                        .arg(QString::fromLatin1(column), value.toString().trimmed());
        return Money();
    }
};

// Unlike MoneyReader this never fails the read: a null, or text that wholeNumber does not accept,
// simply gives no value.
std::optional<qint64> count(const QSqlQuery &q, const char *column)
{
    const QVariant value = q.value(column);
    if (value.isNull())
        return std::nullopt;
    return wholeNumber(value.toString().trimmed());
}

// Runs a read of one row: failed with the database's text, else whether a row came.
ReadResult<bool> firstRow(sql::Query &q, const QString &statement, const QVariantList &values)
{
    const Outcome read = q.run(statement, values);
    if (!read)
        return ReadResult<bool>::failed(read);
    // On success the query is left standing on the row, and the callers read their cells from it.
    // When no row came, missingRow gets the query's state, so that a fetch that failed is not
    // taken for an absent row.
    return q.next() ? ReadResult<bool>::found(true) : sql::missingRow<bool>(q.row());
}

} // namespace

// The inner join means that a party whose state code has no row in M_TBL_CSP_STATE is reported as
// not found, even though the party exists.
ReadResult<BillParty> readBillParty(const QSqlDatabase &db, const QString &typedCode)
{
    const std::optional<qint64> code = wholeNumber(typedCode.trimmed());
    if (!code)
        return ReadResult<BillParty>::notFound();
    sql::Query q(db);
    const ReadResult<bool> row = firstRow(
        q,
        "SELECT P.PARTY_NAME, P.PARTY_ADDRESS, P.EMAIL_ADD, P.MOBILE_NOS, P.GSTIN_NO, S.STATE_NAME, S.STATE_CODE2 "
        "FROM M_TBL_PARTY P INNER JOIN M_TBL_CSP_STATE S ON S.STATE_CODE = P.STATE_CODE WHERE P.PARTY_CODE = ?",
        {*code});
    // The result of firstRow is of another type, so its failure is carried over by hand; returning
    // not found for both would present a database error as an unknown code.
    if (!row.isFound())
        return row.isFailed() ? ReadResult<BillParty>::failed(row.outcome()) : ReadResult<BillParty>::notFound();
    // The values fill BillParty by position. Most are strings, so two in the wrong order would
    // still compile and show, say, the e-mail as the address.
    return ReadResult<BillParty>::found({*code, cellText(q, "PARTY_NAME"), cellText(q, "PARTY_ADDRESS"), cellText(q, "EMAIL_ADD"),
                                         cellText(q, "MOBILE_NOS"), cellText(q, "GSTIN_NO"), cellText(q, "STATE_NAME"),
                                         cellText(q, "STATE_CODE2")});
}

// The lead is found only together with its consultant and its party. Should several rows match,
// the one with the lowest ROW_ID is used.
ReadResult<BookingLead> readBookingLead(const QSqlDatabase &db, const QString &typedNumber)
{
    const std::optional<qint64> number = wholeNumber(typedNumber.trimmed());
    if (!number)
        return ReadResult<BookingLead>::notFound();
    sql::Query q(db);
    const ReadResult<bool> row = firstRow(
        q,
        "SELECT T.DOC_DATE, T.FILENO, T.PARTY_CODE, C.CONSULTANT_NAME, P.BUSINESS_RELTYPE FROM M_TBL_TRANSACTION T "
        "INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = T.CONSULTANT_CODE "
        "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
        "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID",
        {QString(booking_db::kLeadCode), *number});
    if (!row.isFound())
        return row.isFailed() ? ReadResult<BookingLead>::failed(row.outcome()) : ReadResult<BookingLead>::notFound();
    return ReadResult<BookingLead>::found({*number, dateTimeText(q.value("DOC_DATE")), cellText(q, "FILENO"),
                                           cellText(q, "CONSULTANT_NAME"), cellText(q, "PARTY_CODE"),
                                           cellText(q, "BUSINESS_RELTYPE")});
}

// Finds a booking other than ownBooking that holds the quotation and is not cancelled. If booking
// 7 is cancelled and booking 9 is live on the same quotation, ownBooking 9 gives not found, so a
// booking does not block itself, while ownBooking 12 gives 9.
ReadResult<qint64> readLiveBooking(const QSqlDatabase &db, const QString &typedQuotation, qint64 ownBooking)
{
    const std::optional<qint64> quotation = wholeNumber(typedQuotation.trimmed());
    if (!quotation)
        return ReadResult<qint64>::notFound();
    sql::Query q(db);
    // COALESCE matters for rows without a status: in SQL, NULL <> ? is not true, so such a booking
    // would be skipped and its quotation would seem free.
    const ReadResult<bool> row =
        firstRow(q,
                 "SELECT DOC_NO FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND QUOTATION_NO = ? "
                 "AND COALESCE(DOC_STATUS, '') <> ? AND DOC_NO <> ? ORDER BY ROW_ID",
                 {QString(booking_db::kCode), *quotation, QString(ledger::kCancelled), ownBooking});
    if (!row.isFound())
        return row.isFailed() ? ReadResult<qint64>::failed(row.outcome()) : ReadResult<qint64>::notFound();
    return ReadResult<qint64>::found(q.value(0).toLongLong());
}

QString Booking_AlreadyBookedText(const QString &quotationNo, qint64 bookingNo)
{
    return QStringList{" QUOTATION NO : " + quotationNo.trimmed(), " CBPT NO : " + QString::number(bookingNo),
                       " ALREADY GENERATED, UNABLE TO PROCEED ...."}
        .join("\r\n");
}

ReadResult<BookingQuotation> readBookingQuotation(const QSqlDatabase &db, const QString &typedLead,
                                                  const QString &typedQuotation)
{
    const std::optional<qint64> lead = wholeNumber(typedLead.trimmed());
    const std::optional<qint64> number = wholeNumber(typedQuotation.trimmed());
    if (!lead || !number)
        return ReadResult<BookingQuotation>::notFound();
    sql::Query q(db);
    // The lead is part of the condition, so a quotation number that exists under another lead is
    // not found. A quotation whose itinerary header is missing is not found either.
    const ReadResult<bool> row = firstRow(
        q,
        "SELECT Q.DOC_DATE, Q.NOOF_ADULT, Q.NOOF_CHILDREN, Q.JOURNEY_STRTDT, Q.JOURNEY_ENDDT, Q.TOTAL_AMOUNT, "
        "Q.MARKUP_ON, Q.COMM_PER, Q.COMM_AMOUNT, Q.TAX_PER, Q.TAX_AMOUNT, Q.GRAND_TOTAL, Q.TOURIST_NAME, "
        "Q.TOURIST_MOBNO, Q.TOURIST_EMAIL, Q.BOOKED_BY, I.ITN_NAME, I.ITN_DURATION FROM M_TBL_QUOTATION Q "
        "INNER JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
        "WHERE Q.DOC_CODE = ? AND Q.LEAD_NO = ? AND Q.DOC_NO = ? ORDER BY Q.ROW_ID",
        {QString(booking_db::kQuotationCode), *lead, *number});
    if (!row.isFound())
        return row.isFailed() ? ReadResult<BookingQuotation>::failed(row.outcome())
                              : ReadResult<BookingQuotation>::notFound();
    BookingQuotation quotation;
    quotation.number = *number;
    quotation.leadNo = *lead;
    quotation.date = dateTimeText(q.value("DOC_DATE"));
    quotation.startText = dateTimeText(q.value("JOURNEY_STRTDT"));
    quotation.endText = dateTimeText(q.value("JOURNEY_ENDDT"));
    // The journey dates are kept both as text and as dates, each pair read from the same column.
    quotation.start = dialect::dateFrom(q.value("JOURNEY_STRTDT"));
    quotation.end = dialect::dateFrom(q.value("JOURNEY_ENDDT"));
    quotation.adults = count(q, "NOOF_ADULT");
    quotation.children = count(q, "NOOF_CHILDREN");
    quotation.itineraryName = cellText(q, "ITN_NAME");
    quotation.duration = cellText(q, "ITN_DURATION");
    quotation.markupOn = cellText(q, "MARKUP_ON");
    // One reader serves all six figures, so a single test after the last of them covers them all.
    // It has to come before the result is returned as found, or the filler zeros would pass for
    // stored amounts.
    MoneyReader money{q, {}};
    quotation.total = money("TOTAL_AMOUNT");
    quotation.commPer = money("COMM_PER");
    quotation.commAmount = money("COMM_AMOUNT");
    quotation.taxPer = money("TAX_PER");
    quotation.taxAmount = money("TAX_AMOUNT");
    quotation.grandTotal = money("GRAND_TOTAL");
    if (!money.error.isEmpty())
        return ReadResult<BookingQuotation>::failed(money.error);
    quotation.touristName = cellText(q, "TOURIST_NAME");
    quotation.touristMobile = cellText(q, "TOURIST_MOBNO");
    quotation.touristEmail = cellText(q, "TOURIST_EMAIL");
    quotation.bookedBy = cellText(q, "BOOKED_BY");
    return ReadResult<BookingQuotation>::found(quotation);
}

QString Booking_QuotationNotFoundText(const QString &typedLead)
{
    return "UNABLE TO FIND QUOTATION FOR LEAD : " + typedLead.trimmed();
}

// A missing count gives an empty text and a stored zero gives "0", so the two stay distinct on
// display.
QString storedNumberText(const std::optional<qint64> &count)
{
    return count ? QString::number(*count) : QString();
}

// Money has no missing state here: MoneyReader has already turned a null into 0, so it shows as a
// zero amount and not as a blank.
QString storedNumberText(const Money &value)
{
    return value.plainText();
}
