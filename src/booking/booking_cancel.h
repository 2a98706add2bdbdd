#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "quotation/quotation_grids.h"
#include <QSqlDatabase>

// The cancellation of a customer booking (CBPT01): the booking shown with its
// bill-to party, lead, consultant, quotation and itinerary, the list of its
// approved documents, and the cancellation itself.

// The booking as the cancellation form shows it: each label's text after its
// leading blank, and the keys the cancellation acts on.
struct BookingToCancel {
    qint64 number = 0;
    qint64 leadNo = 0;
    QString status;  // DOC_STATUS, trimmed
    QString docDate, partyName, partyCode, leadNoText, leadDate, consultant, fileNo, quotationNo, quotationDate;
    QString adults, children, itineraryName, startDate, endDate, duration;
    QString amount, markupOn, commPer, commAmount, taxPer, taxAmount, grandTotal;
    QString createdByOn, cancelledByOn, reason;
    bool cancelled() const { return status == "CNCL"; }
};

// The booking `typedNumber` (trimmed, a whole number) whatever its status,
// found only with its party, lead, the lead's consultant, its quotation and
// that quotation's itinerary.
ReadResult<BookingToCancel> readBookingToCancel(QSqlDatabase db, const QString &typedNumber);

// The booking's approved documents (every code but its own), by code and
// number, as rows of the form's list; not found when there is none.
namespace booking_cancel {
GridLayout layout();
}
ReadResult<GridRows> approvedDocuments(QSqlDatabase db, qint64 bookingNo);

// The nine lines of the question asked before cancelling.
QString Booking_CancelConfirmText(const BookingToCancel &shown);

inline const QString kCancelPickFirstText = "PLEASE ENTER CBPT NO PROPERLY ......";
inline const QString kCancelReasonText = "MENTION REASON FOR CANCELLATION...";
inline constexpr int kCancelReasonLimit = 100;
inline const QString kCancelledText = "CANCELLATION SUCCESSFULLY DONE ....";
QString Booking_HasApprovedDocumentsText(qint64 bookingNo);

// Cancels the booking shown: marks its row "CNCL" with the server's time, the
// user and the reason (trimmed), and sets its lead's status to the locking
// lead status's code less one, in one transaction. Refused, with nothing
// written: a booking already cancelled (here or on another workstation since
// it was shown), one with an approved document (checked again in the
// transaction), no lead status carrying the lead lock.
Outcome Booking_Cancel(QSqlDatabase db, const BookingToCancel &shown, const QString &reason, const QString &user);
