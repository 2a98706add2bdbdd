#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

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

// The booking's bill-to party, as a document that takes its party from the
// booking stores it.
struct BookingParty {
    qint64 code = 0;
    QString name;  // trimmed; empty when the party has no row
};

// Booking_OpenFor inside a save's transaction, answering the booking's
// bill-to party as it stands: the booking's row is held until the
// transaction ends, so that a change of its party on another workstation
// either came before this read or waits for the save to commit (and then
// moves what the save stored).
Outcome Booking_HoldPartyFor(QSqlDatabase db, qint64 bookingNo, BookingDocument document, BookingParty &party);

// Whether booking `bookingNo` is stored and "APPRV": what a document without a
// lock flag of its own (the refund from a party) needs of it.
Outcome Booking_Approved(QSqlDatabase db, qint64 bookingNo);
