#pragma once
#include "booking/booking_save.h"
#include "db/outcome.h"
#include <QDateTime>
#include <QSqlDatabase>

// The refresh of a stored booking from its quotation as that quotation now
// stands: the booking row takes the quotation's dates, travellers, duration,
// figures and tourist data; the quotation header takes the booking's number
// and its own tourist data trimmed; the lead takes the booking's file number
// (its own when the booking has none) and the tourist data. The bill-to
// party, the statuses, the booking's own file number, its date and its
// identity numbers stay as stored.
//
// Everything is read afresh from the database, never from the form; the three
// writes are one transaction.
struct BookingRefresh {
    enum class Result {
        Done,
        QuotationMissing,  // the quotation (or its itinerary) is gone: nothing written
        Refused,           // not approved, locked, or no longer stored: nothing written
        Failed,            // the database refused a read or a write: nothing written
    };
    Result result = Result::Done;
    QString message;  // what to show for Refused and Failed; the missing quotation's text
    bool done() const { return result == Result::Done; }
};

// Refused for a booking that is not "APPRV" or whose LCK_CBPT is "Y" (the
// quotation save leaves such a booking alone as well), checked again by the
// write itself; a booking row that vanished is not added again.
BookingRefresh Booking_Refresh(QSqlDatabase db, qint64 bookingNo, const QString &user,
                               const QDateTime &now = QDateTime::currentDateTime());

inline const QString kRefreshCancelledText = "CANCELLED CUSTOMER BOOKING CANNOT BE REFRESHED ....";
inline const QString kRefreshLockedText = "CUSTOMER BOOKING IS LOCKED, UNABLE TO REFRESH ....";
QString Booking_RefreshMissingText(qint64 bookingNo);

// The sales desk's refresh: the booking on the form is written as the form
// shows it, without reading it afresh first: the figures of the quotation its
// look-up found, the tourist boxes as typed since. The quotation header takes
// the booking's number and the tourist data, the lead (the quotation's) the
// form's file number and the tourist data; the lead's status and the
// booking's own file number, date, party, lead and quotation stay as stored.
// Refused, with nothing written, when no quotation was found for the form
// (QuotationMissing: its blanks are never written), when a typed text does not
// fit its column, and for a booking that is not "APPRV" or whose LCK_CBPT is
// "Y" (checked by the write itself). The three writes are one transaction; a
// missing quotation header or lead row is left alone.
BookingRefresh Booking_RefreshShown(QSqlDatabase db, const BookingSaveInput &shown, const QString &user,
                                    const QDateTime &now = QDateTime::currentDateTime());
