#include "booking/booking_save.h"
#include "app/amount_words.h"
#include "app/number_text.h"
#include "booking/booking_kind.h"
#include "booking/booking_record.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "quotation/quotation_save.h"
#include <QSqlQuery>

namespace {

bool sameNumber(const QString &typed, qint64 found)
{
    const std::optional<qint64> number = wholeNumber(typed.trimmed());
    return number && *number == found;
}

// The grand total as the form shows it (two decimals).
Money grandTotalOf(const BookingSaveInput &in)
{
    return in.quotation ? in.quotation->grandTotal.amount() : Money();
}

// Runs an update that must find its row.
Outcome updateOne(QSqlDatabase db, const QString &statement, const QVariantList &values, const QString &missing)
{
    sql::Query query(db);
    if (const Outcome run = query.run(statement, values); !run)
        return run;
    return query.numRowsAffected() > 0 ? Outcome::done() : Outcome::failed(missing);
}

Outcome refusalOfBookingSave(const ReadResult<qint64> &status)
{
    if (status.isFailed())
        return status.outcome();
    return status.isFound() ? Outcome::done() : Outcome::failed(Booking_NoLockingStatusText());
}

FieldValues bookingFields(const BookingSaveInput &in, const QString &words)
{
    const BookingQuotation &q = *in.quotation;
    const Money grandTotal = grandTotalOf(in);
    return {{"IN_DOCCODE", QString(booking_db::kCode)},
            {"FILENO", in.fileNo.trimmed()},
            {"DOC_DATE", dialect::storedOrNull(in.docDate)},
            {"PARTY_CODE", in.party->code},
            {"TOURIST_NAME", in.touristName.trimmed()},
            {"TOURIST_MOBNO", in.touristMobile.trimmed()},
            {"TOURIST_EMAIL", in.touristEmail.trimmed()},
            {"TOURIST_PAN", in.touristPan.trimmed()},
            {"TOURIST_AADHAR", in.touristAadhar.trimmed()},
            {"TOURIST_PASSPORT", in.touristPassport.trimmed()},
            {"TOURIST_DRVLICENSE", in.touristLicence.trimmed()},
            {"BOOKED_BY", in.bookedBy.trimmed()},
            {"LEAD_NO", in.lead->number},
            {"QUOTATION_NO", q.number},
            {"START_DT", dialect::storedOrNull(q.start)},
            {"END_DT", dialect::storedOrNull(q.end)},
            {"TOUR_DAYS", q.duration},
            {"NOOF_PAX", storedCount(q.adults)},
            {"NOOF_CHILD", storedCount(q.children)},
            {"TOTAL_AMOUNT", q.total.amount().toValue()},
            {"MARKUP_ON", q.markupOn},
            {"COMM_PER", q.commPer.toValue()},
            {"COMM_AMOUNT", q.commAmount.amount().toValue()},
            {"TAX_PER", q.taxPer.toValue()},
            {"TAX_AMT", q.taxAmount.amount().toValue()},
            {"GRAND_TOTAL", grandTotal.toValue()},
            {"DB_AMT", grandTotal.toValue()},
            {"CR_AMT", Money().toValue()},
            {"AMT_INWORDS", words},
            {"DOC_STATUS", QString(ledger::kApproved)}};
}

// A stored booking is saved again only while it is approved and its booking
// lock is not "Y": another workstation may have cancelled or locked it since
// the form showed it. A number drawn by a failed save names no row yet.
Outcome storedBookingOpen(QSqlDatabase db, qint64 bookingNo)
{
    if (bookingNo <= 0)
        return Outcome::done();
    const ReadResult<BookingRecord> stored = readBooking(db, bookingNo);
    if (stored.isFailed())
        return stored.outcome();
    if (!stored.isFound())
        return Outcome::done();
    if (stored->status != ledger::kApproved)
        return Outcome::failed(kBookingCancelledSaveText);
    if (stored->lockBooking.compare("Y", Qt::CaseInsensitive) == 0)
        return Outcome::failed(kBookingLockedSaveText);
    return Outcome::done();
}

// The quotation and the lead take the booking's number and tourist data, the
// lead the locking status; the quotation must still have no other live booking.
// The booking's lock and status are read again first, inside the transaction.
Outcome writeBacksBookingSave(QSqlDatabase db, const BookingSaveInput &in, qint64 bookingNo)
{
    if (const Outcome open = storedBookingOpen(db, bookingNo); !open)
        return open;
    const qint64 quotationNo = in.quotation->number;
    const qint64 leadNo = in.lead->number;
    const QVariantList tourist = {in.touristName.trimmed(), in.touristMobile.trimmed(), in.touristEmail.trimmed(),
                                  in.bookedBy.trimmed()};
    // Updating the header first holds its row: a second workstation booking
    // the same quotation waits here until this save ends, then sees its booking.
    Outcome step = updateOne(db,
                             "UPDATE M_TBL_QUOTATION SET CBPT_NO = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, "
                             "TOURIST_EMAIL = ?, BOOKED_BY = ? WHERE DOC_CODE = ? AND LEAD_NO = ? AND DOC_NO = ?",
                             QVariantList{bookingNo} + tourist +
                                 QVariantList{QString(booking_db::kQuotationCode), leadNo, quotationNo},
                             QString("QUOTATION NO : %1 OF LEAD NO : %2 WAS NOT FOUND, NOTHING WAS SAVED ....")
                                 .arg(quotationNo)
                                 .arg(leadNo));
    if (!step)
        return step;
    const ReadResult<qint64> other = readLiveBooking(db, QString::number(quotationNo), bookingNo);
    if (other.isFailed())
        return other.outcome();
    if (other.isFound())
        return Outcome::failed(Booking_AlreadyBookedText(QString::number(quotationNo), other.value()));

    const QString leadMissing = QString("LEAD NO : %1 WAS NOT FOUND, NOTHING WAS SAVED ....").arg(leadNo);
    step = updateOne(db,
                     "UPDATE M_TBL_TRANSACTION SET FILENO = ?, TOURIST_NAME = ?, TOURIST_MOBNO = ?, TOURIST_EMAIL = ?, "
                     "BOOKED_BY = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                     QVariantList{in.fileNo.trimmed()} + tourist + QVariantList{QString(booking_db::kLeadCode), leadNo},
                     leadMissing);
    if (!step)
        return step;
    const ReadResult<qint64> status = lockingLeadStatus(db);
    if (const Outcome refused = refusalOfBookingSave(status); !refused)
        return refused;
    return updateOne(db, "UPDATE M_TBL_TRANSACTION SET LEADSTATUS_CODE = ? WHERE DOC_CODE = ? AND DOC_NO = ?",
                     {status.value(), QString(booking_db::kLeadCode), leadNo}, leadMissing);
}

// What is refused before a number is drawn: a stored booking cancelled or
// locked since it was shown, a quotation booked elsewhere (both checked again
// in the save's transaction) and no locking lead status.
Outcome checkBeforeDrawing(QSqlDatabase db, const BookingSaveInput &in)
{
    if (const Outcome open = storedBookingOpen(db, in.bookingNo); !open)
        return open;
    const ReadResult<qint64> other = readLiveBooking(db, QString::number(in.quotation->number), in.bookingNo);
    if (other.isFailed())
        return other.outcome();
    if (other.isFound())
        return Outcome::failed(Booking_AlreadyBookedText(QString::number(in.quotation->number), other.value()));
    return refusalOfBookingSave(lockingLeadStatus(db));
}

// A typed text that its column cannot take: longer than the column, or
// holding a control character (pasted, or typed with a key the box passed).
BookingCheck checkTypedTexts(const BookingSaveInput &in)
{
    const struct {
        const QString &value;
        int limit;
        const char *caption;
        const char *focus;
    } texts[] = {{in.fileNo, 50, "FILE NO", "txt_FileNO"},
                 {in.touristName, 50, "TOURIST NAME", "txt_TouristName"},
                 {in.touristMobile, 50, "TOURIST MOBILE NO", "txt_TouristMob"},
                 {in.touristEmail, 50, "TOURIST EMAIL ADD", "txt_TouristEmail"},
                 {in.touristPan, 15, "TOURIST PAN CARD NO", "txt_TouristPan"},
                 {in.touristAadhar, 20, "TOURIST AADHAAR NO", "txt_TouristAadhar"},
                 {in.touristPassport, 30, "TOURIST PASSPORT NO", "txt_TouristPassport"},
                 {in.touristLicence, 30, "TOURIST DRIVING LICENCE", "txt_TouristDrvLicense"},
                 {in.bookedBy, 50, "BOOKED BY", "txt_BookBy"}};
    for (const auto &t : texts) {
        const QString value = t.value.trimmed();
        if (value.size() > t.limit)
            return {QString("%1 CANNOT BE LONGER THAN %2 CHARACTERS ....").arg(t.caption).arg(t.limit), t.focus};
        if (const QString refused = characterRefusal(value, t.caption); !refused.isEmpty())
            return {refused, t.focus};
    }
    return {};
}

// The tourist data go back into the quotation header, which the quotation
// form never saves without them: the booking refuses the same blanks.
BookingCheck checkTouristData(const BookingSaveInput &in)
{
    const struct {
        const QString &value;
        const char *message;
        const char *focus;
    } required[] = {
        {in.bookedBy, "PLEASE MENTION BOOKED BY, ITS COMPULSORY ......", "txt_BookBy"},
        {in.touristName, "PLEASE MENTION TOURIST NAME, ITS COMPULSORY ......", "txt_TouristName"},
        {in.touristMobile, "PLEASE MENTION TOURIST MOBILE NO, ITS COMPULSORY ......", "txt_TouristMob"},
        {in.touristEmail, "PLEASE MENTION TOURIST E-MAIL ADDRESS, ITS COMPULSORY ......", "txt_TouristEmail"},
    };
    for (const auto &r : required)
        if (r.value.trimmed().isEmpty())
            return {r.message, r.focus};
    return checkTypedTexts(in);
}

} // namespace

BookingCheck Booking_Check(const BookingSaveInput &in)
{
    if (!in.party || in.party->name.isEmpty() || !sameNumber(in.typedParty, in.party->code))
        return {"CANNOT PROCEED, PLEASE ENTER BILL TO PARTY CODE ....", "txt_BillPartyCode"};
    if (!in.lead || in.lead->date.isEmpty() || !sameNumber(in.typedLead, in.lead->number))
        return {"CANNOT PROCEED, PLEASE LEAD NO PROPERLY ....", "txt_LeadNO"};
    // The quotation shown must be one of the lead shown.
    if (!in.quotation || in.quotation->itineraryName.isEmpty() || !sameNumber(in.typedQuotation, in.quotation->number) ||
        in.quotation->leadNo != in.lead->number)
        return {"CANNOT PROCEED, PLEASE ENTER QUOTATION NO PROPERLY .....", "txt_QuotationNO"};
    // Whole rupees, a half to the even neighbour: 0.50 counts as zero.
    if (grandTotalOf(in).wholeRupees().isZero())
        return {"QUOTATION AMOUNT CANNOT BE ZERO..., PLEASE ENTER QUOTATION NO PROPERLY ....", "txt_QuotationNO"};
    bool fits = false;
    AmountWords_Stored(grandTotalOf(in), &fits);
    if (!fits)
        return {"Overflow", {}};
    return checkTouristData(in);
}

BookingCheck Booking_CheckTypedTexts(const BookingSaveInput &input) { return checkTypedTexts(input); }

QString Booking_ConfirmText(const BookingSaveInput &in)
{
    const QString party = in.party ? QString::number(in.party->code) : QString();
    return QStringList{" YOU ARE ABOUT TO PERFORM CUSTOMER BOOKING FOR PACKAGE TOUR ...",
                       " BILL TO PARTY :" + party,
                       " BILL TO PARTY NAME : " + (in.party ? in.party->name : QString()),
                       " LEAD NO : " + (in.lead ? QString::number(in.lead->number) : QString()),
                       " QUOTATION NO : " + (in.quotation ? QString::number(in.quotation->number) : QString()),
                       " GRAND TOTAL : " + grandTotalOf(in).amountText(),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

ReadResult<qint64> lockingLeadStatus(QSqlDatabase db)
{
    Outcome read;
    const QVariant code = sql::scalar(
        db, "SELECT LEADSTATUS_CODE FROM M_TBL_LEADSTATUS WHERE LEAD_LOCK = 'Y' ORDER BY LEADSTATUS_CODE", {}, &read);
    if (!read)
        return ReadResult<qint64>::failed(read);
    if (!code.isValid() || code.isNull())
        return ReadResult<qint64>::notFound();
    return ReadResult<qint64>::found(code.toLongLong());
}

QString Booking_NoLockingStatusText()
{
    return "CANNOT PROCEED, NO LEAD STATUS CARRIES LEAD LOCK \"Y\", PLEASE MARK THE BOOKED STATUS IN LEAD STATUS "
           "MAINTENANCE ....";
}

namespace {

Outcome saveBookingWhole(QSqlDatabase db, BookingSaveInput &input, const QString &user, const QDateTime &now)
{
    if (const BookingCheck check = Booking_Check(input); !check.ok())
        return Outcome::failed(check.message);
    if (const Outcome free = checkBeforeDrawing(db, input); !free)
        return free;

    const QString words = AmountWords_Stored(grandTotalOf(input));
    const BookingSaveInput &in = input;
    ledger::Document doc;
    doc.number = input.bookingNo;
    doc.rows = {{booking_db::kCode, bookingFields(in, words)}};
    doc.withNumber = [&in](qint64 number, QList<ledger::Row> &rows) {
        const QString description =
            Quotation_BookingDescription(grandTotalOf(in).amountText(), number, QDateTime(in.docDate, QTime(0, 0)));
        rows.first().fields << FieldValues{{"IN_DOCNO", number}, {"DOC_DESC", description}};
    };
    doc.alsoWrite = [db, &in](qint64 number) { return writeBacksBookingSave(db, in, number); };
    const Outcome saved = ledger::save(db, doc, user, now);
    input.bookingNo = doc.number;
    return saved;
}

} // namespace

Outcome Booking_Save(QSqlDatabase db, BookingSaveInput &input, const QString &user, const QDateTime &now)
{
    // The checks read before the number is drawn, the draw and the write:
    // one hand-over to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, input, [=](BookingSaveInput &own) { return saveBookingWhole(db, own, user, now); });
}
