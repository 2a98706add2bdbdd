/*
 * Loads one booking through the ledger and flattens its first row into the texts the form shows.
 * Booking_Refresh and Booking_RefreshShown also judge by this record whether a booking may be
 * changed.
 */
#include "booking/booking_record.h"
#include "booking/booking_kind.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "registration/registration_common.h"
#include <QSqlRecord>

namespace {

// A column name the row does not have gives an invalid value, which counts as null, so a misspelt
// name shows up as an empty text and not as an error.
QString text(const QSqlRecord &row, const char *column)
{
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString().trimmed();
}

// With an empty user and no date the result is "  - ", the fixed parts alone.
QString stamp(const QSqlRecord &row, const char *by, const char *on)
{
    return " " + text(row, by) + " - " + dateTimeText(row.value(on));
}

} // namespace

ReadResult<BookingRecord> readBooking(const QSqlDatabase &db, qint64 number)
{
    const ledger::DocumentRows read = ledger::read(db, booking_db::kCode, number);
    // The failure is tested before the row, so that a refused read is not reported as a missing
    // booking.
    if (!read.outcome)
        return ReadResult<BookingRecord>::failed(read.outcome);
    if (!read.found())
        return ReadResult<BookingRecord>::notFound();
    const QSqlRecord &row = read.rows.first();
    BookingRecord b;
    b.number = number;
    b.fileNo = text(row, "FILENO");
    b.docDate = dialect::dateFrom(row.value("DOC_DATE"));
    b.partyCode = text(row, "PARTY_CODE");
    b.leadNo = text(row, "LEAD_NO");
    b.quotationNo = text(row, "QUOTATION_NO");
    b.touristName = text(row, "TOURIST_NAME");
    b.touristMobile = text(row, "TOURIST_MOBNO");
    b.touristEmail = text(row, "TOURIST_EMAIL");
    b.touristPan = text(row, "TOURIST_PAN");
    b.touristAadhar = text(row, "TOURIST_AADHAR");
    b.touristPassport = text(row, "TOURIST_PASSPORT");
    b.touristLicence = text(row, "TOURIST_DRVLICENSE");
    b.bookedBy = text(row, "BOOKED_BY");
    b.feedback = text(row, "REMARKS");
    // Trimmed because the refresh compares it for equality with ledger::kApproved.
    b.status = text(row, "DOC_STATUS");
    b.createdOnBy = stamp(row, "CREATED_BY", "CREATED_ON");
    b.updateOnBy = stamp(row, "UPDATE_BY", "UPDATE_ON");
    b.cancelledOnBy = stamp(row, "CNCL_BY", "CNCL_ON");
    b.lockUpdateByOn = stamp(row, "LCK_UPDATEBY", "LCK_UPDATEON");
    // The flag keeps its stored case; refusalOf compares it without regard to case.
    b.lockBooking = text(row, "LCK_CBPT");
    b.lockMoneyReceipt = text(row, "LCK_MONEYRCPT");
    b.lockHotel = text(row, "LCK_ANCP01");
    b.lockVehicle = text(row, "LCK_ANCP02");
    b.lockOtherCharge = text(row, "LCK_ANCP03");
    b.lockPayment = text(row, "LCK_PAYMENT");
    return ReadResult<BookingRecord>::found(b);
}
