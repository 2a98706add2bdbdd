/*
 * Gathers what is known of one booking before it is handed to an operations consultant, words the
 * question and the report around the hand-over, and writes it. The read runs up to three queries
 * in turn: the booking row supplies the lead and quotation numbers by which the other two search.
 * A quotation or lead that is missing leaves gaps in the result, while a failed query fails the
 * whole read. The write is one UPDATE on the same document code and number, and its row count
 * tells whether the booking was still there.
 */
#include "booking/followup/ops_assignment.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_reads.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"

using grid_frame::date;

ReadResult<BookingForAssignment> readBookingForAssignment(QSqlDatabase db, const QString &typed)
{
    // Text that yields no number ends as not found, the same answer as a number with no booking,
    // and no query is run.
    const std::optional<qint64> number = typedNumber(typed);
    if (!number)
        return ReadResult<BookingForAssignment>::notFound();
    ReadResult<BookingForAssignment> booking = sql::readOne(
        db,
        "SELECT a.DOC_NO, a.DOC_DATE, a.TOURIST_NAME, a.LEAD_NO, a.QUOTATION_NO, a.CONSLT_OPS, "
        "b.PARTY_NAME AS BILL_PARTYNAME, c.CONSULTANT_NAME FROM M_TBL_TRANSACTION a "
        "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
        "INNER JOIN M_TBL_CONSULTANT_OP c ON a.CONSLT_OPS = c.CONSULTANT_CODE WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
        {QString(booking_db::kCode), *number}, [](const QSqlQuery &q) {
            BookingForAssignment b;
            b.number = q.value("DOC_NO").toLongLong();
            b.docDate = date(q.value("DOC_DATE"));
            b.partyName = cell(q.value("BILL_PARTYNAME"));
            b.touristName = cell(q.value("TOURIST_NAME"));
            b.leadNo = cell(q.value("LEAD_NO"));
            b.quotationNo = cell(q.value("QUOTATION_NO"));
            b.opsCode = q.value("CONSLT_OPS").toLongLong();
            b.opsName = cell(q.value("CONSULTANT_NAME"));
            // The fallback name: it stays when the lead query further down finds no row.
            b.consultant = b.opsName;
            return b;
        });
    // Not found and failed both leave here, because the lines below need a booking to take the
    // lead and quotation numbers from.
    if (!booking.isFound())
        return booking;
    // A reference into the result, so the fields filled from here on are part of what the last
    // line returns.
    BookingForAssignment &b = booking.value();
    // Lead and quotation number must both match, so a quotation of that number under another lead
    // is not taken. A number stored blank is searched as 0 instead of stopping the read.
    const auto quotation = sql::readOne(
        db,
        "SELECT a.DOC_DATE, b.ITN_NAME, a.NOOF_ADULT, a.NOOF_CHILDREN, a.JOURNEY_STRTDT, a.JOURNEY_ENDDT, "
        "b.ITN_DURATION FROM M_TBL_QUOTATION a INNER JOIN M_TBL_ITINERARY_HEADER b ON a.ITINERARY_NO = b.ITN_DOCNO "
        "WHERE a.DOC_CODE = ? AND a.LEAD_NO = ? AND a.DOC_NO = ?",
        {QString(booking_db::kQuotationCode), typedNumber(b.leadNo).value_or(0), typedNumber(b.quotationNo).value_or(0)},
        [](const QSqlQuery &q) {
            // The positions matter: the block below takes them by index, 0 for the quotation date
            // up to 6 for the duration. A column added to the SELECT has to keep that order or
            // change both places.
            return QStringList{date(q.value(0)), cell(q.value(1)), cell(q.value(2)), cell(q.value(3)),
                               date(q.value(4)), date(q.value(5)), cell(q.value(6))};
        });
    if (quotation.isFailed())
        return ReadResult<BookingForAssignment>::failed(quotation.outcome());
    if (quotation.isFound()) {
        const QStringList &v = quotation.value();
        b.quotationDate = v[0];
        b.itineraryName = v[1];
        b.adults = v[2];
        b.children = v[3];
        b.startDate = v[4];
        b.endDate = v[5];
        b.duration = v[6];
    }
    // Leads lie in the same table as bookings and differ by DOC_CODE. The party join supplies no
    // column, yet a lead whose party has no row is not found because of it.
    const auto lead = sql::readOne(
        db,
        "SELECT a.DOC_DATE, a.FILENO, b.CONSULTANT_NAME FROM M_TBL_TRANSACTION a "
        "INNER JOIN M_TBL_CONSULTANT b ON a.CONSULTANT_CODE = b.CONSULTANT_CODE "
        "INNER JOIN M_TBL_PARTY c ON a.PARTY_CODE = c.PARTY_CODE WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
        {QString(booking_db::kLeadCode), typedNumber(b.leadNo).value_or(0)},
        [](const QSqlQuery &q) { return QStringList{date(q.value(0)), cell(q.value(1)), cell(q.value(2))}; });
    if (lead.isFailed())
        return ReadResult<BookingForAssignment>::failed(lead.outcome());
    if (lead.isFound()) {
        b.leadDate = lead.value()[0];
        b.leadFileNo = lead.value()[1];
        b.consultant = lead.value()[2];
    }
    return booking;
}

QString assignConfirmText(qint64 booking, qint64 consultant)
{
    return QStringList{" YOU ARE ABOUT TO ASSIGN ....",
                       " CBPT NO : " + QString::number(booking) + " TO " + " CONSLTNT CODE : " +
                           QString::number(consultant),
                       " ARE YOU ABOUT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

QString assignedText(qint64 booking, const QString &consultantName)
{
    return " CBPT NO : " + QString::number(booking) + " ASSIGFNED TO " + "\r\n" + " CONSLTNT - OPS: " +
           consultantName.trimmed();
}

Outcome assignBooking(QSqlDatabase db, qint64 booking, qint64 consultant, const QString &user)
{
    sql::Query query(db);
    // The server's time goes into the statement as SQL text, since it is an expression and not a
    // value to bind. The bound values follow the question marks: consultant, user, document code,
    // booking number.
    const Outcome ran = query.run("UPDATE M_TBL_TRANSACTION SET CONSLT_OPS = ?, CBPT_STATUS_O_UPDON = " +
                                     dialect::serverNow(db) +
                                     ", CBPT_STATUS_O_UPDBY = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                                 {consultant, user, QString(booking_db::kCode), booking});
    if (!ran)
        return ran;
    // An UPDATE that matches no row is no error to the database, so the missing booking shows only
    // in the count.
    if (query.numRowsAffected() < 1)
        return Outcome::failed(QString("CBPT NO %1 WAS NOT FOUND: NOTHING WAS ASSIGNED ....").arg(booking));
    return Outcome::done();
}
