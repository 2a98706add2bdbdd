#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The three look-ups of the booking form: the bill-to party, the lead and the
// quotation, each from the number typed into its box. Widget-free: the form
// clears its fields, asks here and fills them from what is found. An empty or
// non-numeric number is not found; a read the database refuses is failed,
// with its text, never not found.
//
// Texts are as stored, trimmed; date texts are the workstation's short date,
// with the time only when the stored value carries one.

struct BillParty {
    qint64 code = 0;
    QString name, address, email, mobile, gstin, stateName, stateGstCode;
};

// The party and its state (a party whose state row is missing is not found).
ReadResult<BillParty> readBillParty(const QSqlDatabase &db, const QString &typedCode);

struct BookingLead {
    qint64 number = 0;
    QString date, fileNo, consultantName, partyCode, partyType;
};

// The lead with its consultant and its party (either missing: not found).
ReadResult<BookingLead> readBookingLead(const QSqlDatabase &db, const QString &typedNumber);

// The number of a booking of the quotation that is not cancelled, other than
// `ownBooking` (the booking on the form, 0 for a new one); not found when the
// quotation is free. An empty or non-numeric quotation number is free.
ReadResult<qint64> readLiveBooking(const QSqlDatabase &db, const QString &typedQuotation, qint64 ownBooking = 0);

// The three lines of the refusal of a quotation that has a live booking.
QString Booking_AlreadyBookedText(const QString &quotationNo, qint64 bookingNo);

// The quotation header with its itinerary: the figures the booking copies.
struct BookingQuotation {
    qint64 number = 0;
    qint64 leadNo = 0;
    QString date, startText, endText;
    QDate start, end;
    std::optional<qint64> adults, children;
    QString itineraryName, duration;
    QString markupOn;
    Money total, commPer, commAmount, taxPer, taxAmount, grandTotal;
    QString touristName, touristMobile, touristEmail, bookedBy;
};

// The header of quotation `typedQuotation` of lead `typedLead` whose itinerary
// exists; another lead's quotation is not found.
ReadResult<BookingQuotation> readBookingQuotation(const QSqlDatabase &db, const QString &typedLead,
                                                  const QString &typedQuotation);

// "UNABLE TO FIND QUOTATION FOR LEAD : " and the lead number as typed, trimmed.
QString Booking_QuotationNotFoundText(const QString &typedLead);

// How the form writes a count or percent "as stored": 2, 12.5, 18.
QString storedNumberText(const std::optional<qint64> &count);
QString storedNumberText(const Money &value);
