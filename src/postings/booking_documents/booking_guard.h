#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>

// The documents a booking's accounts desk posts against it, each with the
// lock flag of the booking that opens or closes it.
enum class BookingDocument { MoneyReceipt, VehicleNote, OtherChargeNote, Payment };

// Whether a document of this kind may still be posted against booking
// `bookingNo`: the booking is "APPRV" and its lock flag for the document is
// "N". Answers a refusal in the user's words (a cancelled booking is named
// cancelled, any other not approved), or the database's text when
// the read failed. Run before a number is drawn and again inside the save's
// transaction, since a form (the money receipt above all) can stay open
// while the booking-status form changes the locks.
Outcome Booking_OpenFor(QSqlDatabase db, qint64 bookingNo, BookingDocument document);

// Whether booking `bookingNo` is stored and "APPRV": what a document without a
// lock flag of its own (the refund from a party) needs of it.
Outcome Booking_Approved(QSqlDatabase db, qint64 bookingNo);
