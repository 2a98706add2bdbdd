/*
 * Reads a booking for cancellation, lists the approved documents that block it, words the
 * confirmation question and carries out the cancellation. readBookingToCancel fills a
 * BookingToCancel, and that same copy is what Booking_CancelConfirmText words and Booking_Cancel
 * acts on. Since the copy may be out of date by then, Booking_Cancel counts the approved documents
 * again as part of the ledger's cancellation. The list and that count share one condition and one
 * set of values, so they cannot differ on which documents block.
 */
#include "booking/booking_cancel.h"
#include "app/number_text.h"
#include "booking/booking_kind.h"
#include "booking/booking_save.h"
#include "booking/grid_frame.h"
#include "db/field_limits.h"
#include "db/query.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString value(const QSqlRecord &row, const char *column) { return grid_frame::text(row.value(column)); }

// The booking's own row also carries its code and number in IN_DOCCODE and IN_DOCNO, so without
// DOC_CODE <> ? an approved booking would count as its own blocking document.
const char *kApprovedDocumentsWhere =
    " FROM M_TBL_TRANSACTION WHERE IN_DOCCODE = ? AND DOC_CODE <> ? AND IN_DOCNO = ? AND DOC_STATUS = ?";

// The order follows the placeholders: the code for IN_DOCCODE, the same code again for the
// exclusion, then the number and the status. A change to the condition needs the same change here.
QVariantList approvedDocumentsValues(qint64 bookingNo)
{
    return {QString(booking_db::kCode), QString(booking_db::kCode), bookingNo, QString(ledger::kApproved)};
}

} // namespace

namespace booking_cancel {

GridLayout layout()
{
    return grid_frame::layoutOf({{"SLNO", 800}, {"DOCUMNT CODE", 1200}, {"DOCUMNT NO", 1500}, {"GRAND TOTAL", 1800, "0.00"}});
}

} // namespace booking_cancel

ReadResult<BookingToCancel> readBookingToCancel(QSqlDatabase db, const QString &typedNumber)
{
    // Text that is not a whole number ends as not found, without a query, rather than as a
    // failure.
    const std::optional<qint64> number = wholeNumber(typedNumber.trimmed());
    if (!number)
        return ReadResult<BookingToCancel>::notFound();
    sql::Query query(db);
    // Bookings and leads are rows of the same table, so the join on c needs the document code as
    // well as the number. DOC_DATE exists in three of the joined tables, hence the aliases LEAD_DT
    // and QUOT_DT for the lead's and the quotation's. The join placeholders stand before those of
    // WHERE, so the lead and quotation codes are bound ahead of the booking's code and number.
    const Outcome run = query.run("SELECT a.DOC_NO, a.DOC_DATE, a.PARTY_CODE, a.LEAD_NO, a.FILENO, a.QUOTATION_NO, a.NOOF_PAX, a.NOOF_CHILD, "
        "a.START_DT, a.END_DT, a.TOUR_DAYS, a.TOTAL_AMOUNT, a.MARKUP_ON, a.COMM_PER, a.COMM_AMOUNT, a.TAX_PER, "
        "a.TAX_AMT, a.GRAND_TOTAL, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, a.REASON_CNCL, "
        "b.PARTY_NAME, c.DOC_DATE AS LEAD_DT, d.CONSULTANT_NAME, e.DOC_DATE AS QUOT_DT, f.ITN_NAME "
        "FROM M_TBL_TRANSACTION a INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
        "INNER JOIN M_TBL_TRANSACTION c ON c.DOC_CODE = ? AND a.LEAD_NO = c.DOC_NO "
        "INNER JOIN M_TBL_CONSULTANT d ON c.CONSULTANT_CODE = d.CONSULTANT_CODE "
        "INNER JOIN M_TBL_QUOTATION e ON e.DOC_CODE = ? AND a.QUOTATION_NO = e.DOC_NO "
        "INNER JOIN M_TBL_ITINERARY_HEADER f ON e.ITINERARY_NO = f.ITN_DOCNO "
        "WHERE a.DOC_CODE = ? AND a.DOC_NO = ? ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
        {QString(booking_db::kLeadCode), QString(booking_db::kQuotationCode), QString(booking_db::kCode), *number});
    if (!run)
        return ReadResult<BookingToCancel>::failed(run);
    if (!query.next())
        return sql::missingRow<BookingToCancel>(query.row());
    const QSqlRecord row = query.record();
    BookingToCancel b;
    b.number = *number;
    // The lead number is kept twice: as a number for the update in Booking_Cancel, and as
    // leadNoText for display.
    b.leadNo = row.value("LEAD_NO").toLongLong();
    b.status = value(row, "DOC_STATUS");
    b.docDate = grid_frame::date(row.value("DOC_DATE"));
    b.partyName = value(row, "PARTY_NAME");
    b.partyCode = value(row, "PARTY_CODE");
    b.leadNoText = value(row, "LEAD_NO");
    b.leadDate = grid_frame::date(row.value("LEAD_DT"));
    b.consultant = value(row, "CONSULTANT_NAME");
    b.fileNo = value(row, "FILENO");
    b.quotationNo = value(row, "QUOTATION_NO");
    b.quotationDate = grid_frame::date(row.value("QUOT_DT"));
    b.adults = value(row, "NOOF_PAX");
    b.children = value(row, "NOOF_CHILD");
    b.itineraryName = value(row, "ITN_NAME");
    b.startDate = grid_frame::date(row.value("START_DT"));
    b.endDate = grid_frame::date(row.value("END_DT"));
    b.duration = value(row, "TOUR_DAYS");
    b.amount = grid_frame::amount(row.value("TOTAL_AMOUNT"));
    b.markupOn = value(row, "MARKUP_ON");
    b.commPer = value(row, "COMM_PER");
    b.commAmount = grid_frame::amount(row.value("COMM_AMOUNT"));
    b.taxPer = value(row, "TAX_PER");
    b.taxAmount = grid_frame::amount(row.value("TAX_AMT"));
    b.grandTotal = grid_frame::amount(row.value("GRAND_TOTAL"));
    b.createdByOn = grid_frame::createdBy(row.value("CREATED_BY"), row.value("CREATED_ON"));
    b.cancelledByOn = grid_frame::createdBy(row.value("CNCL_BY"), row.value("CNCL_ON"));
    b.reason = value(row, "REASON_CNCL");
    return ReadResult<BookingToCancel>::found(b);
}

ReadResult<GridRows> approvedDocuments(QSqlDatabase db, qint64 bookingNo)
{
    sql::Query query(db);
    const Outcome run = query.run(QString("SELECT DOC_CODE, DOC_NO, GRAND_TOTAL") + kApprovedDocumentsWhere +
                                     " ORDER BY DOC_CODE, DOC_NO",
                                 approvedDocumentsValues(bookingNo));
    if (!run)
        return ReadResult<GridRows>::failed(run);
    GridRows rows;
    // Two blank cells lead each row, for the frame's first column and SLNO, so that code, number
    // and total fall under their captions in layout().
    while (query.next())
        rows << QStringList{QString(), QString(), grid_frame::text(query.value(0)), grid_frame::text(query.value(1)), grid_frame::amount(query.value(2))};
    // The loop also stops when a fetch fails. Without this test a list cut short would pass for
    // the complete one, and an early failure for a booking with no approved documents.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<GridRows>::failed(ended);
    return rows.isEmpty() ? ReadResult<GridRows>::notFound() : ReadResult<GridRows>::found(rows);
}

// The AMOUNT INR line shows grandTotal, not the amount field.
QString Booking_CancelConfirmText(const BookingToCancel &b)
{
    return QStringList{" YOU ARE ABOUT TO CANCEL CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 ) ...",
                       " CBPT NO : " + QString::number(b.number),
                       " CBPT DT : " + b.docDate,
                       " PARTY NAME : " + b.partyName,
                       " LEAD NO :" + b.leadNoText,
                       " QUOTATION NO :" + b.quotationNo,
                       " ITINERARY :" + b.itineraryName,
                       " AMOUNT INR : " + b.grandTotal,
                       " ARE YOU SURE WANT TO PROCEED WITH CANCELLATION (Y/N) ?"}
        .join("\r\n");
}

QString Booking_HasApprovedDocumentsText(qint64 bookingNo)
{
    return QString("CBPT NO : %1 HAS APPROVED DOCUMENTS, CANCEL THEM FIRST, UNABLE TO PROCEED ....").arg(bookingNo);
}

Outcome Booking_Cancel(QSqlDatabase db, const BookingToCancel &shown, const QString &reason, const QString &user)
{
    // A default BookingToCancel has number 0 and no party name, so a cancellation asked for before
    // any booking was read stops here.
    if (shown.number <= 0 || shown.partyName.isEmpty())
        return Outcome::failed(kCancelPickFirstText);
    const QString why = reason.trimmed();
    if (why.isEmpty())
        return Outcome::failed(kCancelReasonText);
    // The limit applies to the trimmed reason: 100 characters with blanks around them pass, 101
    // are refused.
    if (why.size() > kCancelReasonLimit)
        return Outcome::failed(QString("CANCEL REASON CANNOT BE LONGER THAN %1 CHARACTERS ....").arg(kCancelReasonLimit));
    if (const QString refused = characterRefusal(why, "CANCEL REASON"); !refused.isEmpty())
        return Outcome::failed(refused);
    // This sees only the status as it was when the booking was read; it spares a needless
    // transaction.
    if (shown.cancelled())
        return Outcome::failed(ledger::notCancelledText(booking_db::kCode, shown.number));

    // Checked again with the marks, so that a document approved on another
    // workstation since the booking was shown still blocks. On the database
    // layer's thread: it reads copies of its own of what was shown.
    const qint64 number = shown.number;
    const qint64 leadNo = shown.leadNo;
    // Handed to ledger::cancel below, which cancels the booking only if this succeeds. The lead is
    // updated last, after the checks that can refuse.
    const auto checksAndLead = [db, number, leadNo]() -> Outcome {
        Outcome read;
        const QVariant approved =
            sql::scalar(db, QString("SELECT COUNT(*)") + kApprovedDocumentsWhere, approvedDocumentsValues(number), &read);
        // The read error must be tested before the count: a failed read leaves no usable value,
        // which would convert to 0 and look like a booking without approved documents.
        if (!read)
            return read;
        if (approved.toLongLong() > 0)
            return Outcome::failed(Booking_HasApprovedDocumentsText(number));
        // A failed read passes on the database's error, while a missing locking status gets a
        // message of its own, because without its code there is no value to set on the lead.
        const ReadResult<qint64> locking = lockingLeadStatus(db);
        if (locking.isFailed())
            return locking.outcome();
        if (!locking.isFound())
            return Outcome::failed(Booking_NoLockingStatusText());
        sql::Query lead(db);
        // The new status is worked out by subtraction: if the locking status has code 6, the lead
        // is set to 5. Nothing here checks that a status with that code exists.
        const Outcome stepped = lead.run("UPDATE M_TBL_TRANSACTION SET LEADSTATUS_CODE = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                                         {locking.value() - 1, QString(booking_db::kLeadCode), leadNo});
        // An update that matches no row still succeeds in SQL, so the row count is what reveals a
        // missing lead. If the statement itself failed, its own error is returned below instead.
        if (stepped && lead.numRowsAffected() == 0)
            return Outcome::failed(QString("LEAD NO : %1 WAS NOT FOUND, NOTHING WAS CANCELLED ....").arg(leadNo));
        return stepped;
    };
    return ledger::cancel(db, booking_db::kCode, shown.number, why, user, checksAndLead);
}
