/*
 * Reads what the status form needs and writes the status chosen on it. A typed number becomes a
 * booking with its party, status, lead and quotation details; a status name becomes a code with
 * its lock flags. The save takes these two records, not the typed texts, and runs four updates in
 * one write transaction: the booking's status, one flag on the lead, one on the quotation, then
 * the full flag set on the booking. The order of kLockColumns ties the flags read to the columns
 * written.
 */
#include "booking/followup/booking_status.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_reads.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/transaction.h"

namespace {

// Runs an update that must change exactly the one row it names.
Outcome updateOne(QSqlDatabase db, const QString &statement, const QVariantList &values, const QString &missing)
{
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ran;
    // An update that matches no row is no error to the database, so it becomes a failure here,
    // with the caller's text.
    if (query.numRowsAffected() < 1)
        return Outcome::failed(missing);
    return Outcome::done();
}

// Gives "LCK_LEAD = ?, LCK_QUOT = ?" and so on to LCK_CBPT: eight placeholders, to be bound in
// kLockColumns order.
QString flagSets()
{
    QStringList sets;
    for (const QString &column : kLockColumns)
        sets << column + " = ?";
    return sets.join(", ");
}

} // namespace

ReadResult<QStringList> readCbptStatusNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT CBPT_STATUS FROM M_TBL_CBPT_STATUS ORDER BY CBPT_SLNO, CBPTSTATUS_CODE");
}

ReadResult<CbptStatus> readCbptStatus(QSqlDatabase db, const QString &name)
{
    // Both sides go through the database's UPPER, so one set of rules folds the case: " Open "
    // finds a row stored as "OPEN".
    return sql::readOne(db,
                        "SELECT CBPTSTATUS_CODE, CBPT_STATUS, " + kLockColumns.join(", ") +
                            " FROM M_TBL_CBPT_STATUS WHERE UPPER(TRIM(CBPT_STATUS)) = UPPER(?) ORDER BY CBPTSTATUS_CODE",
                        {name.trimmed()}, [](const QSqlQuery &q) {
                            CbptStatus s;
                            s.code = q.value(0).toLongLong();
                            s.name = cell(q.value(1));
                            // Kept in kLockColumns order, since the save takes flags[0] for
                            // LCK_LEAD and flags[1] for LCK_QUOT. A NULL flag still adds an empty
                            // text, which keeps the list at eight.
                            for (const QString &column : kLockColumns)
                                s.flags << cell(q.value(column));
                            return s;
                        });
}

ReadResult<BookingForStatus> readBookingForStatus(QSqlDatabase db, const QString &typed)
{
    // Text that is no number ends as "not found" without a query.
    const std::optional<qint64> number = typedNumber(typed);
    if (!number)
        return ReadResult<BookingForStatus>::notFound();
    using namespace grid_frame;
    // The WHERE fixes DOC_NO, so if a number occurs twice the later DOC_DATE comes first.
    ReadResult<BookingForStatus> booking = sql::readOne(
        db,
        "SELECT a.DOC_NO, a.DOC_DATE, a.LEAD_NO, a.QUOTATION_NO, a.TOURIST_NAME, a.START_DT, a.END_DT, a.TOUR_DAYS, "
        "a.DB_AMT, a.CREATED_BY, a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, a.CBPT_STATUS_UPDBY, a.CBPT_STATUS_UPDON, "
        "b.PARTY_NAME, c.CBPT_STATUS FROM M_TBL_TRANSACTION a "
        "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
        "INNER JOIN M_TBL_CBPT_STATUS c ON a.CBPTSTATUS_CODE = c.CBPTSTATUS_CODE "
        "WHERE a.DOC_CODE = ? AND a.DOC_NO = ? ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
        {QString(booking_db::kCode), *number}, [](const QSqlQuery &q) {
            BookingForStatus b;
            b.number = q.value("DOC_NO").toLongLong();
            // The numbers are the keys for the look-ups below and for the save. A NULL gives 0
            // here but a blank in leadNoText and quotationNoText.
            b.leadNo = q.value("LEAD_NO").toLongLong();
            b.quotationNo = q.value("QUOTATION_NO").toLongLong();
            b.docDate = date(q.value("DOC_DATE"));
            b.partyName = cell(q.value("PARTY_NAME"));
            b.touristName = cell(q.value("TOURIST_NAME"));
            b.leadNoText = cell(q.value("LEAD_NO"));
            b.quotationNoText = cell(q.value("QUOTATION_NO"));
            b.startDate = date(q.value("START_DT"));
            b.endDate = date(q.value("END_DT"));
            b.duration = cell(q.value("TOUR_DAYS"));
            b.grandTotal = amount(q.value("DB_AMT"));
            if (b.grandTotal.isNull())
                b.grandTotal = "0.00";
            b.createdByOn = byOn(q.value("CREATED_BY"), q.value("CREATED_ON"));
            b.updateByOn = byOn(q.value("UPDATE_BY"), q.value("UPDATE_ON"));
            b.statusName = cell(q.value("CBPT_STATUS"));
            b.statusByOn = byOn(q.value("CBPT_STATUS_UPDBY"), q.value("CBPT_STATUS_UPDON"));
            return b;
        });
    if (!booking.isFound())
        return booking;
    // A reference into the result, so what the lead and quotation add below is part of what is
    // returned.
    BookingForStatus &b = booking.value();
    // The list holds date, consultant, file number, although FILENO is selected second. A lead
    // without its consultant gives no row, so its date and file number stay blank too.
    const auto lead = sql::readOne(
        db,
        "SELECT a.DOC_DATE, a.FILENO, b.CONSULTANT_NAME FROM M_TBL_TRANSACTION a "
        "INNER JOIN M_TBL_CONSULTANT b ON a.CONSULTANT_CODE = b.CONSULTANT_CODE WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
        {QString(booking_db::kLeadCode), b.leadNo},
        [](const QSqlQuery &q) { return QStringList{date(q.value(0)), cell(q.value(2)), cell(q.value(1))}; });
    // A failed read gives up the whole booking; blank fields would look like a lead that does not
    // exist.
    if (lead.isFailed())
        return ReadResult<BookingForStatus>::failed(lead.error());
    if (lead.isFound()) {
        b.leadDate = lead.value()[0];
        b.consultant = lead.value()[1];
        b.fileNo = lead.value()[2];
    }
    const auto quotation = sql::readOne(
        db,
        "SELECT a.DOC_DATE, b.ITN_NAME FROM M_TBL_QUOTATION a INNER JOIN M_TBL_ITINERARY_HEADER b "
        "ON a.ITINERARY_NO = b.ITN_DOCNO WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
        {QString(booking_db::kQuotationCode), b.quotationNo},
        [](const QSqlQuery &q) { return QStringList{date(q.value(0)), cell(q.value(1))}; });
    if (quotation.isFailed())
        return ReadResult<BookingForStatus>::failed(quotation.error());
    if (quotation.isFound()) {
        b.quotationDate = quotation.value()[0];
        b.itineraryName = quotation.value()[1];
    }
    return booking;
}

namespace {

QString statusLines(const QString &first, const BookingForStatus &shown, const QString &statusName)
{
    // The last line has no line break, so the question adds one before its sixth line.
    return QStringList{first, " CBPT NO : " + QString::number(shown.number), " BILL PARTY : " + shown.partyName.trimmed(),
                       " ITN NAME : " + shown.itineraryName.trimmed(), " CBPT STATUS :" + statusName.trimmed()}
        .join("\r\n");
}

} // namespace

QString statusConfirmText(const BookingForStatus &shown, const QString &statusName)
{
    return statusLines(" YOU ARE ABOUT TO UPDATE CBPT STATUS TO ... ", shown, statusName) +
           "\r\n DO YOU WANT TO PROCEED (Y/N) ?";
}

QString statusSavedText(const BookingForStatus &shown, const QString &statusName)
{
    return statusLines(" UPDATION OF CBPT STATUS SUCCESSFULLY DONE ... ", shown, statusName);
}

Outcome saveBookingStatus(QSqlDatabase db, const BookingForStatus &booked, const CbptStatus &chosen,
                          const QString &by, const QDateTime &now)
{
    // Protects flags[0], flags[1] and the eight placeholders below. A default CbptStatus has no
    // flags and is refused here, before a transaction begins.
    if (chosen.flags.size() != kLockColumns.size())
        return Outcome::failed(kStatusNoCodeText);
    // Taken once, so the four updates carry the same time.
    const QString stamp = dialect::toStored(now);
    // On copies of its own.
    const BookingForStatus shown = booked;
    const CbptStatus status = chosen;
    const QString user = by;
    return inWriteTransaction(db, [&]() -> Outcome {
        const QString bookingMissing = QString("CBPT NO %1 WAS NOT FOUND ....").arg(shown.number);
        // The booking comes first, so a missing one is reported before its lead or quotation is
        // touched.
        if (Outcome done = updateOne(db,
                                     "UPDATE M_TBL_TRANSACTION SET CBPTSTATUS_CODE = ?, CBPT_STATUS_UPDBY = ?, "
                                     "CBPT_STATUS_UPDON = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                                     {status.code, user, stamp, QString(booking_db::kCode), shown.number},
                                     bookingMissing);
            !done)
            return done;
        // Leads share the table with bookings and differ by DOC_CODE. A booking without a lead
        // number looks for lead 0 here, and the save fails if there is no such row.
        if (Outcome done = updateOne(db,
                                     "UPDATE M_TBL_TRANSACTION SET LCK_LEAD = ?, LCK_UPDATEBY = ?, LCK_UPDATEON = ? "
                                     "WHERE DOC_CODE = ? AND DOC_NO = ?",
                                     {status.flags[0], user, stamp, QString(booking_db::kLeadCode), shown.leadNo},
                                     QString("LEAD NO %1 OF CBPT NO %2 WAS NOT FOUND: NOTHING WAS UPDATED ....")
                                         .arg(shown.leadNo)
                                         .arg(shown.number));
            !done)
            return done;
        // Failing here also undoes the two updates before it, as they belong to the same
        // transaction.
        if (Outcome done = updateOne(db,
                                     "UPDATE M_TBL_QUOTATION SET LCK_QUOT = ?, LCK_UPDATEBY = ?, LCK_UPDATEON = ? "
                                     "WHERE DOC_CODE = ? AND DOC_NO = ?",
                                     {status.flags[1], user, stamp, QString(booking_db::kQuotationCode),
                                      shown.quotationNo},
                                     QString("QUOTATION NO %1 OF CBPT NO %2 WAS NOT FOUND: NOTHING WAS UPDATED ....")
                                         .arg(shown.quotationNo)
                                         .arg(shown.number));
            !done)
            return done;
        // The order must follow the placeholders: eight flags, user and stamp, then the two keys,
        // twelve values in all.
        QVariantList values;
        for (const QString &flag : status.flags)
            values << flag;
        values << user << stamp << QString(booking_db::kCode) << shown.number;
        return updateOne(db,
                         "UPDATE M_TBL_TRANSACTION SET " + flagSets() +
                             ", LCK_UPDATEBY = ?, LCK_UPDATEON = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                         values, bookingMissing);
    });
}
