#pragma once
#include "booking/followup/followup_reads.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>

// The hotel lines of booked quotations and their hotel status.

// The status filter's entry that lists every status.
inline const QString kAnyHotelStatus = "%";

struct HotelListFilter {
    QDate from, to;             // check-in days, both whole days included
    bool byBooking = false;     // else by status
    QString status;             // kAnyHotelStatus, or one status name
    QString bookingNo;          // typed
};

// Columns 0 to 12 of the list, latest check-in first; column 5 holds the hotel
// text of eight lines.
ReadResult<QList<ColouredRow>> readHotelLines(QSqlDatabase db, const HotelListFilter &filter);
// The list's columns that name the line.
inline constexpr int kHotelBookingColumn = 8, kHotelQuotationColumn = 9, kHotelLineColumn = 10;
inline constexpr int kHotelTextColumn = 5;

// Every hotel status name, trimmed, by HOTEL_SLNO.
ReadResult<QStringList> readHotelStatusNames(QSqlDatabase db);
// The code of a status name, compared without regard to case or surrounding blanks.
ReadResult<qint64> readHotelStatusCode(QSqlDatabase db, const QString &name);

// One hotel line, named by its quotation, booking and line number.
struct HotelLineKey {
    qint64 quotation = 0, booking = 0, line = 0;
};
struct HotelLine {
    HotelLineKey key;
    QString partyName, touristName, hotelName, placeName, mealPlan, checkIn, roomType, checkOut, roomType2;
    QString rooms, singles, extraBeds, cwb, cnb, statusName, updateByOn;
};
// The line with its header, booking (whatever its status), party, meal plan,
// room type and status; not found without any of them.
ReadResult<HotelLine> readHotelLine(QSqlDatabase db, const HotelLineKey &key);

QString hotelConfirmText(const HotelLine &line);
QString hotelSavedText(const HotelLine &line);

// Sets the status named `statusName` on the line row and all its per-night
// rows, stamped with `user` and the server's time, in one statement. A name
// no longer in the status master is refused, with nothing written; a line
// gone since the list was read is told with hotelLineGoneText.
Outcome saveHotelStatus(QSqlDatabase db, const HotelLineKey &key, const QString &statusName, const QString &user);
QString hotelLineGoneText(const HotelLineKey &key);
