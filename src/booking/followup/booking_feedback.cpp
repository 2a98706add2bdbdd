/*
 * Reads a booking with the names and dates that identify it, and writes the customer's feedback
 * into that booking's row. Both functions address the row by document code and number, and the
 * feedback text travels through REMARKS in each direction. The write does not depend on an earlier
 * read: it finds out for itself whether the row still exists.
 */
#include "booking/followup/booking_feedback.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_reads.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "registration/registration_common.h"

ReadResult<BookingForFeedback> readBookingForFeedback(QSqlDatabase db, const QString &typed)
{
    const std::optional<qint64> number = typedNumber(typed);
    if (!number)
        return ReadResult<BookingForFeedback>::notFound();
    // The first question mark stands in the join, so the quotation code is bound before the
    // booking code. The inner joins drop a booking lacking its party, quotation or itinerary,
    // which then reads as not found.
    return sql::readOne(
        db,
        "SELECT a.DOC_NO, b.PARTY_NAME, a.TOURIST_NAME, a.START_DT, a.END_DT, d.ITN_NAME, a.REMARKS "
        "FROM M_TBL_TRANSACTION a INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
        "INNER JOIN M_TBL_QUOTATION c ON c.DOC_CODE = ? AND a.QUOTATION_NO = c.DOC_NO "
        "INNER JOIN M_TBL_ITINERARY_HEADER d ON c.ITINERARY_NO = d.ITN_DOCNO WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
        {QString(booking_db::kQuotationCode), QString(booking_db::kCode), *number}, [](const QSqlQuery &q) {
            BookingForFeedback b;
            b.number = q.value(0).toLongLong();
            b.partyName = cell(q.value(1));
            b.guestName = cell(q.value(2));
            b.tourDates = " STRT DT: " + grid_frame::date(q.value(3)) + " END DT: " + grid_frame::date(q.value(4));
            b.itineraryName = cell(q.value(5));
            b.feedback = cell(q.value(6));
            return b;
        });
}

Outcome saveFeedback(QSqlDatabase db, qint64 booking, const QString &feedback, const QString &user,
                     const QDateTime &now)
{
    sql::Query query(db);
    const Outcome ran = query.run("UPDATE M_TBL_TRANSACTION SET REMARKS = ?, UPDATE_BY = ?, UPDATE_ON = ? "
                                 "WHERE DOC_CODE = ? AND DOC_NO = ?",
                                 {trimSpaces(feedback), user.trimmed(), dialect::toStored(now),
                                  QString(booking_db::kCode), booking});
    if (!ran)
        return ran;
    // An update matching no row still succeeds as a statement; only the affected count reveals
    // that the booking is gone.
    if (query.numRowsAffected() < 1)
        return Outcome::failed(QString("CBPT NO %1 WAS NOT FOUND ....").arg(booking));
    return Outcome::done();
}
