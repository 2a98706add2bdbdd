#pragma once
#include "db/outcome.h"
#include "quotation/quotation_header.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// What a save takes from the form besides the header itself.
struct QuotationSaveInput {
    QuotationHeader header;
    QString partyCode;          // lbl_PartyCode, set when the lead was found
    QString itineraryName;      // lbl_ItineraryName, set when the itinerary was found
    QString itineraryDuration;  // lbl_ItineraryDuration, written to the booking's TOUR_DAYS
};

// The first failing check: the message to show and the objectName of the
// field to focus. Empty message when the quotation may be saved.
struct QuotationCheck {
    QString message;
    QString focus;
    bool ok() const { return message.isEmpty(); }
};
QuotationCheck Quotation_Check(const QuotationSaveInput &input);

// The confirmation asked before the user's save (same for new and saved).
QString Quotation_ConfirmText(const QString &leadNo, const QString &itineraryNo);
// The closing message of the user's save.
QString Quotation_SavedText(qint64 docNo);

// The user's save, after the checks and the confirmation. A new quotation
// (docNo 0) first draws its number from the counter "QGBL01", which stays
// drawn and is put into input.header.docNo even when the writes then fail.
// Then ONE transaction writes the header, re-prices the approved booking of
// this lead and quotation (unless the booking's lock flags forbid it), writes
// the traveller data back into the lead, and makes the quotation's copy of its
// itinerary where missing. On failure nothing of it is stored and the outcome
// carries the database's message. A new quotation always adds its header: a
// number that another quotation already holds is refused ("... IS ALREADY IN
// USE ...") and input.header.docNo goes back to 0.
Outcome Quotation_Save(QSqlDatabase db, QuotationSaveInput &input, const QString &user,
                       const QDateTime &now = QDateTime::currentDateTime());

// The silent save run after a line changes and before the previews: the same
// header, booking and lead writes in one transaction, no number drawn, no
// itinerary copy. A quotation without a number writes nothing. The caller
// reports a failure.
Outcome Quotation_SaveSilent(QSqlDatabase db, const QuotationSaveInput &input, const QString &user,
                             const QDateTime &now = QDateTime::currentDateTime());

// The booking's description: "RS 45000.00 AGAINST PACKAGE VIDE CBPT NO : 12, DT05/01/2024"
// (the date as the workstation writes a short date, with the time when it has one).
QString Quotation_BookingDescription(const QString &grandTotal, qint64 bookingNo, const QDateTime &bookingDate);

// Calendar days from start to end, both counted (a one-day journey gives 1).
qint64 Quotation_TourDays(const QDate &start, const QDate &end);
