#pragma once
#include "booking/booking_lookups.h"
#include "db/outcome.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <optional>

// Saving the booking of a quotation: its CBPT01 row, the booking number and
// tourist data written back into the quotation header, the file number and
// tourist data into the lead, and the lead moved to the locking lead status,
// all in one transaction.
//
// The party, lead and quotation are those the form's look-ups found and show
// (never the boxes' texts); the figures are the quotation header's as the
// look-up read them.
struct BookingSaveInput {
    qint64 bookingNo = 0;  // the booking on the form; 0 for a new one, then the number drawn
    QDate docDate;
    QString fileNo;
    std::optional<BillParty> party;
    std::optional<BookingLead> lead;
    std::optional<BookingQuotation> quotation;
    // The number boxes as they stand at the save: one typed over since its
    // look-up counts as nothing looked up.
    QString typedParty, typedLead, typedQuotation;
    QString touristName, touristMobile, touristEmail;
    QString touristPan, touristAadhar, touristPassport, touristLicence;  // stored as typed
    QString bookedBy;
};

// The first failing check: the message and the objectName of the box to
// focus (empty when none). Empty message when the booking may be saved.
// Besides the party, lead, quotation and a grand total of at least one rupee,
// the tourist data that go back into the quotation must not be blank, and no
// typed text may be longer than its column or hold a control character.
struct BookingCheck {
    QString message;
    QString focus;
    bool ok() const { return message.isEmpty(); }
};
BookingCheck Booking_Check(const BookingSaveInput &input);

// Only the typed texts: none longer than its column, none holding a control
// character (what the sales desk's refresh asks of the boxes it writes).
BookingCheck Booking_CheckTypedTexts(const BookingSaveInput &input);

// The question asked before the save.
QString Booking_ConfirmText(const BookingSaveInput &input);
inline const QString kBookingSavedText = "UPDATION OF CUSTOMER BOOKING SUCCESSFULLY DONE ...";
// The refusals of a stored booking that was cancelled, or whose booking lock
// became "Y", after the form showed it.
inline const QString kBookingCancelledSaveText = "CANCELLED CUSTOMER BOOKING CANNOT BE SAVED ....";
inline const QString kBookingLockedSaveText = "CUSTOMER BOOKING IS LOCKED, UNABLE TO SAVE ....";
// The code of the lead status whose lead lock is "Y" (the first one when
// several claim it); not found when there is none.
ReadResult<qint64> lockingLeadStatus(QSqlDatabase db);
// The refusal when no lead status carries the lead lock: a booked lead must
// take the locking status.
QString Booking_NoLockingStatusText();

// The save, after the checks and the confirmation. Refused before anything is
// drawn or written: what Booking_Check refuses, a stored booking that is
// cancelled or whose LCK_CBPT is "Y" (read again inside the transaction, so a
// form left open while another workstation locks or cancels the booking
// writes nothing), a quotation that another booking not cancelled already
// holds, no locking lead status. A new booking
// draws its number from the counter "CBPT01"; the number stays drawn (and in
// input.bookingNo) when the writes then fail, and the next save adds the row
// under it. The quotation's other live booking is checked again inside the
// transaction, so two workstations cannot both book one quotation. A missing
// quotation header or lead row stores nothing.
Outcome Booking_Save(QSqlDatabase db, BookingSaveInput &input, const QString &user,
                     const QDateTime &now = QDateTime::currentDateTime());
