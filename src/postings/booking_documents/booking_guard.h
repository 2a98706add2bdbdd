#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

// The documents a booking's accounts desk posts against it, each with the
// lock flag of the booking that opens or closes it.
enum class BookingDocument { MoneyReceipt, VehicleNote, OtherChargeNote, Payment };

// How a read of the booking holds its row.
enum class BookingRow {
    Read,    // read as it stands, held by nothing (before a save's transaction)
    Shared,  // inside a save's transaction: shared until it ends. Saves of
             // documents of one booking go on together, while a change of
             // its status, locks or party on another workstation (which
             // writes the row) waits for them, or they for it.
};

// Whether a document of this kind may still be posted against booking
// `bookingNo`: the booking is "APPRV" and its lock flag for the document is
// "N". Answers a refusal in the user's words (a cancelled booking is named
// cancelled, any other not approved), or the database's text when
// the read failed. Run before a number is drawn and again, Shared, inside
// the save's transaction before its rows are written, since a form (the
// money receipt above all) can stay open while the booking-status form
// changes the locks.
Outcome Booking_OpenFor(QSqlDatabase db, qint64 bookingNo, BookingDocument document,
                        BookingRow row = BookingRow::Read);

// The booking's bill-to party, as a document that takes its party from the
// booking stores it.
struct BookingParty {
    qint64 code = 0;
    QString name;  // trimmed; empty when the party has no row
};

// Booking_OpenFor inside a save's transaction (Shared), answering the
// booking's bill-to party as it stands: a change of its party on another
// workstation either came before this read or waits for the save to commit
// (and then moves what the save stored).
Outcome Booking_HoldPartyFor(QSqlDatabase db, qint64 bookingNo, BookingDocument document, BookingParty &party);

// Whether booking `bookingNo` is stored and "APPRV": what a document without a
// lock flag of its own (the refund from a party) needs of it.
Outcome Booking_Approved(QSqlDatabase db, qint64 bookingNo, BookingRow row = BookingRow::Read);
