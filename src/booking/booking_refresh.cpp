/*
 * Brings an approved, unlocked booking up to date with its quotation, and copies the booking
 * number, file number and tourist to the quotation header and the lead. Booking_Refresh works from
 * what is stored, Booking_RefreshShown from what the form holds. Both prepare every text first and
 * then write in one transaction, where the guarded update of the booking row decides whether the
 * other two rows are touched. When that update hits no row, the booking is read again to tell the
 * user why.
 */
#include "booking/booking_refresh.h"
#include "app/amount_words.h"
#include "booking/booking_kind.h"
#include "booking/booking_lookups.h"
#include "booking/booking_record.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "quotation/quotation_save.h"
#include <QSqlQuery>

namespace {

// Also used for failures, with the error text as the message. A refresh that went through returns
// {} instead.
BookingRefresh refused(BookingRefresh::Result result, const QString &message) { return {result, message}; }

// Why a booking may not be refreshed; empty when it may.
QString refusalOf(const BookingRecord &booking)
{
    // Every status but the approved one gets the cancelled text. It is tested first, so a booking
    // that is both cancelled and locked is reported as cancelled.
    if (booking.status != ledger::kApproved)
        return kRefreshCancelledText;
    // An empty flag or "N" leaves the booking open, which matches the condition on LCK_CBPT in the
    // updates below.
    if (booking.lockBooking.compare("Y", Qt::CaseInsensitive) == 0)
        return kRefreshLockedText;
    return {};
}

// The lead's own file number, for a booking without one.
ReadResult<QString> leadFileNo(QSqlDatabase db, const QString &leadNo)
{
    // The outcome is kept apart from the value because a null file number is no error: it comes
    // back as found, with an empty text.
    Outcome read;
    const QVariant fileNo = sql::scalar(db, "SELECT FILENO FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                        {QString(booking_db::kLeadCode), leadNo.toLongLong()}, &read);
    if (!read)
        return ReadResult<QString>::failed(read);
    return ReadResult<QString>::found(fileNo.isNull() ? QString() : fileNo.toString().trimmed());
}

// The first two members are references, so the read results they point into have to outlive this
// object; in Booking_Refresh both are locals of the same call. fileNo is held separately because
// it may come from the lead and not from the booking.
struct Writes {
    const BookingRecord &booking;
    const BookingQuotation &q;
    QString fileNo, words, description, user, now;
};

// The booking row, only while it is still approved and not locked.
Outcome writeBooking(QSqlDatabase db, const Writes &w, bool *written)
{
    const BookingQuotation &q = w.q;
    // Written to both GRAND_TOTAL and DB_AMT, with CR_AMT set to zero. Amounts pass through
    // amount() before they are stored, whereas the two percentages are bound as they are.
    const Money grandTotal = q.grandTotal.amount();
    sql::Query query(db);
    // Values are bound by position: 22 for the SET list, then code, number and status, so a new
    // column needs its value at the same place. The IS NULL test matters because in SQL a null
    // flag compared with 'Y' is neither true nor false, and a booking whose lock was never set
    // would be skipped. FILENO is not among the columns.
    const Outcome run = query.run("UPDATE M_TBL_TRANSACTION SET DOC_DESC = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, TOURIST_EMAIL = ?, "
        "BOOKED_BY = ?, START_DT = ?, END_DT = ?, TOUR_DAYS = ?, NOOF_PAX = ?, NOOF_CHILD = ?, TOTAL_AMOUNT = ?, "
        "MARKUP_ON = ?, COMM_PER = ?, COMM_AMOUNT = ?, TAX_PER = ?, TAX_AMT = ?, GRAND_TOTAL = ?, DB_AMT = ?, "
        "CR_AMT = ?, AMT_INWORDS = ?, UPDATE_BY = ?, UPDATE_ON = ? WHERE DOC_CODE = ? AND DOC_NO = ? AND "
        "DOC_STATUS = ? AND (LCK_CBPT IS NULL OR UPPER(LCK_CBPT) <> 'Y')",
        {w.description, q.touristName.trimmed(), q.touristMobile.trimmed(), q.touristEmail.trimmed(),
         q.bookedBy.trimmed(), dialect::storedOrNull(q.start), dialect::storedOrNull(q.end), q.duration.trimmed(), storedCount(q.adults),
         storedCount(q.children), q.total.amount().toValue(), q.markupOn.trimmed(), q.commPer.toValue(),
         q.commAmount.amount().toValue(), q.taxPer.toValue(), q.taxAmount.amount().toValue(), grandTotal.toValue(),
         grandTotal.toValue(), Money().toValue(), w.words, w.user, w.now, QString(booking_db::kCode),
         w.booking.number, QString(ledger::kApproved)});
    *written = run && query.numRowsAffected() > 0;
    // An update that hits no row still counts as a success here; `written` alone tells that the
    // booking was no longer approved and open.
    return run;
}

// The booking's number and tourist onto the quotation header, the file number
// and tourist onto the lead; a row that is missing is left alone.
Outcome writeTouristBack(QSqlDatabase db, const BookingQuotation &q, const QVariant &bookingNo,
                         const QVariant &fileNo, const QVariantList &tourist)
{
    // `tourist` must hold name, mobile, e-mail and booked-by in that order, since the list is
    // joined between the first value and the keys to line up with the question marks. Both
    // statements rely on this.
    const Outcome header = sql::run(db,
                                    "UPDATE M_TBL_QUOTATION SET CBPT_NO = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, "
                                    "TOURIST_EMAIL = ?, BOOKED_BY = ? WHERE DOC_CODE = ? AND LEAD_NO = ? AND DOC_NO = ?",
                                    QVariantList{bookingNo} + tourist +
                                        QVariantList{QString(booking_db::kQuotationCode), q.leadNo, q.number});
    // A failed header update ends the work before the lead is touched.
    if (!header)
        return header;
    return sql::run(db,
                    "UPDATE M_TBL_TRANSACTION SET FILENO = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, TOURIST_EMAIL = ?, "
                    "BOOKED_BY = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                    QVariantList{fileNo} + tourist + QVariantList{QString(booking_db::kLeadCode), q.leadNo});
}

// The quotation header and the lead; a row that is missing is left alone.
Outcome writeBacks(QSqlDatabase db, const Writes &w)
{
    // The tourist is taken from the quotation, as in writeBooking, so all three rows end up with
    // the same four texts.
    const BookingQuotation &q = w.q;
    const QVariantList tourist{q.touristName.trimmed(), q.touristMobile.trimmed(), q.touristEmail.trimmed(),
                               q.bookedBy.trimmed()};
    return writeTouristBack(db, q, w.booking.number, w.fileNo, tourist);
}

} // namespace

QString Booking_RefreshMissingText(qint64 bookingNo)
{
    return QString("CUSTOMER BOOKING NO : %1 WAS NOT FOUND, NOTHING WAS REFRESHED ....").arg(bookingNo);
}

// Everything that can refuse the refresh is settled before the transaction opens: the booking's
// state, its quotation, and whether the amount in words fits. The state is tested again inside the
// update, since another workstation may cancel or lock the booking in between.
BookingRefresh Booking_Refresh(QSqlDatabase db, qint64 bookingNo, const QString &user, const QDateTime &now)
{
    using R = BookingRefresh::Result;
    const ReadResult<BookingRecord> booking = readBooking(db, bookingNo);
    if (booking.isFailed())
        return refused(R::Failed, booking.error());
    if (!booking.isFound())
        return refused(R::Refused, Booking_RefreshMissingText(bookingNo));
    if (const QString why = refusalOf(booking.value()); !why.isEmpty())
        return refused(R::Refused, why);

    const BookingRecord &b = booking.value();
    const ReadResult<BookingQuotation> quotation = readBookingQuotation(db, b.leadNo, b.quotationNo);
    if (quotation.isFailed())
        return refused(R::Failed, quotation.error());
    // Has a result of its own, so the caller can tell a missing quotation from a booking that may
    // not be changed.
    if (!quotation.isFound())
        return refused(R::QuotationMissing, Booking_QuotationNotFoundText(b.leadNo));

    // The booking's own file number wins. The lead is asked when there is none, because
    // writeTouristBack overwrites the lead's FILENO: with an empty text here, a lead holding "F12"
    // would lose it, while this way "F12" is written back over itself.
    QString fileNo = b.fileNo;
    if (fileNo.isEmpty()) {
        const ReadResult<QString> own = leadFileNo(db, b.leadNo);
        if (own.isFailed())
            return refused(R::Failed, own.error());
        fileNo = own.value();
    }
    const BookingQuotation &q = quotation.value();
    bool fits = false;
    Writes w{b, q, fileNo, AmountWords_Stored(q.grandTotal.amount(), &fits), {}, user, dialect::toStored(now)};
    // The words are checked before any write, so an amount they cannot hold leaves all three rows
    // as they were.
    if (!fits)
        return refused(R::Failed, "Overflow");
    // The booking date goes in as midnight because the description takes a date with a time.
    w.description = ledger::cutDescription(
        booking_db::kCode,
        Quotation_BookingDescription(q.grandTotal.amount().amountText(), bookingNo, QDateTime(b.docDate, QTime(0, 0))));

    // Declared outside the callback because it is needed after the transaction, and reset inside
    // so that a repeated run would not start with the result of an earlier one.
    bool written = false;
    const Outcome stored = inWriteTransaction(db, [&] {
        written = false;
        Outcome step = writeBooking(db, w, &written);
        // Cancelled, locked or removed since it was read: nothing more is written.
        if (!step || !written)
            return step;
        return writeBacks(db, w);
    });
    // Tested before `written`, which is already true when the booking row was updated and a later
    // write failed.
    if (!stored)
        return refused(R::Failed, stored.error);
    if (!written) {
        // Finds the reason for the untouched row. If the booking was locked after the first read,
        // the update hits nothing, this read sees the "Y" and the user gets the locked text; a row
        // that has gone gets the missing text.
        const ReadResult<BookingRecord> again = readBooking(db, bookingNo);
        if (again.isFailed())
            return refused(R::Failed, again.error());
        if (again.isFound() && !refusalOf(again.value()).isEmpty())
            return refused(R::Refused, refusalOf(again.value()));
        return refused(R::Refused, Booking_RefreshMissingText(bookingNo));
    }
    return {};
}

namespace {

// The booking row as the form shows it; only while it is approved and open.
Outcome writeShownBooking(QSqlDatabase db, const BookingSaveInput &in, const QString &words,
                          const QString &description, const QString &user, const QString &now, bool *written)
{
    // Dereferenced without a test, so the caller must have made sure there is a quotation, as
    // Booking_RefreshShown does.
    const BookingQuotation &q = *in.quotation;
    const Money grandTotal = q.grandTotal.amount();
    sql::Query query(db);
    // The tourist's texts, including the four identity documents that writeBooking leaves alone,
    // come from the form, while dates, counts and money come from the quotation. That makes 26
    // values for the SET list before the three keys.
    const Outcome run = query.run("UPDATE M_TBL_TRANSACTION SET DOC_DESC = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, TOURIST_EMAIL = ?, "
        "TOURIST_PAN = ?, TOURIST_AADHAR = ?, TOURIST_PASSPORT = ?, TOURIST_DRVLICENSE = ?, BOOKED_BY = ?, "
        "START_DT = ?, END_DT = ?, TOUR_DAYS = ?, NOOF_PAX = ?, NOOF_CHILD = ?, TOTAL_AMOUNT = ?, MARKUP_ON = ?, "
        "COMM_PER = ?, COMM_AMOUNT = ?, TAX_PER = ?, TAX_AMT = ?, GRAND_TOTAL = ?, DB_AMT = ?, CR_AMT = ?, "
        "AMT_INWORDS = ?, UPDATE_BY = ?, UPDATE_ON = ? WHERE DOC_CODE = ? AND DOC_NO = ? AND DOC_STATUS = ? AND "
        "(LCK_CBPT IS NULL OR UPPER(LCK_CBPT) <> 'Y')",
        {description, in.touristName.trimmed(), in.touristMobile.trimmed(), in.touristEmail.trimmed(),
         in.touristPan.trimmed(), in.touristAadhar.trimmed(), in.touristPassport.trimmed(),
         in.touristLicence.trimmed(), in.bookedBy.trimmed(), dialect::storedOrNull(q.start), dialect::storedOrNull(q.end),
         q.duration.trimmed(), storedCount(q.adults), storedCount(q.children), q.total.amount().toValue(),
         q.markupOn.trimmed(), q.commPer.toValue(), q.commAmount.amount().toValue(), q.taxPer.toValue(),
         q.taxAmount.amount().toValue(), grandTotal.toValue(), grandTotal.toValue(), Money().toValue(), words, user,
         now, QString(booking_db::kCode), in.bookingNo, QString(ledger::kApproved)});
    *written = run && query.numRowsAffected() > 0;
    return run;
}

// Passes on the form's tourist and file number, where writeBacks uses the quotation's tourist and
// the file number found by Booking_Refresh.
Outcome writeShownBacks(QSqlDatabase db, const BookingSaveInput &in)
{
    const BookingQuotation &q = *in.quotation;
    const QVariantList tourist{in.touristName.trimmed(), in.touristMobile.trimmed(), in.touristEmail.trimmed(),
                               in.bookedBy.trimmed()};
    return writeTouristBack(db, q, in.bookingNo, in.fileNo.trimmed(), tourist);
}

} // namespace

// Unlike Booking_Refresh, this does not read the booking beforehand: the condition in
// writeShownBooking is the one test of status and lock, and the reason for a refusal is looked up
// afterwards.
BookingRefresh Booking_RefreshShown(QSqlDatabase db, const BookingSaveInput &shown, const QString &by,
                                    const QDateTime &now)
{
    // The write works on copies of its own.
    const BookingSaveInput in = shown;
    const QString user = by;
    using R = BookingRefresh::Result;
    // A new booking has no number yet, so there is no stored row to refresh.
    if (in.bookingNo <= 0)
        return refused(R::Refused, Booking_RefreshMissingText(in.bookingNo));
    // Has to come before anything that uses the quotation, as the amounts and both write steps
    // dereference it.
    if (!in.quotation)
        return refused(R::QuotationMissing, Booking_QuotationNotFoundText(in.typedLead));
    // The message of the failed check is handed on unchanged, and nothing has been written at this
    // point.
    if (const BookingCheck typed = Booking_CheckTypedTexts(in); !typed.ok())
        return refused(R::Refused, typed.message);
    const Money grandTotal = in.quotation->grandTotal.amount();
    bool fits = false;
    const QString words = AmountWords_Stored(grandTotal, &fits);
    if (!fits)
        return refused(R::Failed, "Overflow");
    const QString description = ledger::cutDescription(
        booking_db::kCode,
        Quotation_BookingDescription(grandTotal.amountText(), in.bookingNo, QDateTime(in.docDate, QTime(0, 0))));

    bool written = false;
    // Converted once, ahead of the transaction, so the stored time is the `now` of the caller and
    // not the moment of the write.
    const QString stamp = dialect::toStored(now);
    const Outcome stored = inWriteTransaction(db, [&] {
        written = false;
        Outcome step = writeShownBooking(db, in, words, description, user, stamp, &written);
        // Zero rows hit is returned as a success, so the transaction ends without an error and the
        // `written` test below picks the answer.
        if (!step || !written)
            return step;
        return writeShownBacks(db, in);
    });
    if (!stored)
        return refused(R::Failed, stored.error);
    if (!written) {
        // The same second look as in Booking_Refresh: cancelled or locked gives that text, and a
        // failed read is reported as a failure, not as a missing booking.
        const ReadResult<BookingRecord> again = readBooking(db, in.bookingNo);
        if (again.isFailed())
            return refused(R::Failed, again.error());
        if (again.isFound() && !refusalOf(again.value()).isEmpty())
            return refused(R::Refused, refusalOf(again.value()));
        return refused(R::Refused, Booking_RefreshMissingText(in.bookingNo));
    }
    return {};
}
