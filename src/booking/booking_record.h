#pragma once
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// A count of the booking's quotation to bind: null when none was given.
inline QVariant storedCount(const std::optional<qint64> &count) { return count ? QVariant(*count) : QVariant(); }

// A stored booking as the form shows it again: the boxes' texts (trimmed,
// empty for a null column) and the labels' texts (each behind one leading
// blank; a stamp as " BY - ON", its fixed parts alone when the columns are
// empty).
struct BookingRecord {
    qint64 number = 0;
    QString fileNo;
    QDate docDate;
    QString partyCode, leadNo, quotationNo;
    QString touristName, touristMobile, touristEmail, touristPan, touristAadhar, touristPassport, touristLicence;
    QString bookedBy, feedback;
    QString status;  // DOC_STATUS, trimmed
    QString createdOnBy, updateOnBy, cancelledOnBy, lockUpdateByOn;  // label texts
    // The lock flags, trimmed: "Y", "N" or empty when never set.
    QString lockBooking, lockMoneyReceipt, lockHotel, lockVehicle, lockOtherCharge, lockPayment;
};

// The booking CBPT01 numbered `number`.
ReadResult<BookingRecord> readBooking(const QSqlDatabase &db, qint64 number);
