#pragma once
#include "db/outcome.h"
#include "leads/lead_role.h"
#include "quotation/quotation_header.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// What a save takes from the form besides the header itself. The header's lead
// and itinerary numbers are those of the lead and itinerary the form looked up
// and shows, never the boxes' texts.
struct QuotationSaveInput {
    QuotationHeader header;
    QString partyCode;          // the shown lead's party; empty when no lead is shown
    QString itineraryName;      // the shown itinerary's name; empty when none is shown
    QString itineraryDuration;  // the shown itinerary's duration, written to the booking's TOUR_DAYS
    QString typedLeadNo;        // txt_LeadCode as it stands at the save
    QString typedItineraryNo;   // txt_ItineraryNO as it stands at the save
    LeadAccess access;          // the user's right on leads: the lead is written back only where it allows
};

// The first failing check: the message to show and the objectName of the
// field to focus. Empty message when the quotation may be saved.
struct QuotationCheck {
    QString message;
    QString focus;
    bool ok() const { return message.isEmpty(); }
};
// A lead or itinerary number box that no longer holds the number shown (typed
// over without Enter) fails like one never looked up. The travellers' and the
// columns' checks come last.
QuotationCheck Quotation_Check(const QuotationSaveInput &input);

// The traveller figures the lead takes back, checked as the lead form checks
// them: at least one adult, no negative children, and a journey whose end is
// not before its start. Both saves refuse what fails here.
QuotationCheck Quotation_CheckTravellers(const QuotationHeader &header);

// The header's texts as stored and its traveller counts within their columns,
// both the quotation's and the lead's (or booking's) that take them back:
// too long, past INTEGER, a control character. Both saves refuse what fails here.
QuotationCheck Quotation_CheckColumns(const QuotationHeader &header);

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
// carries the database's message. Refused before any write: traveller figures
// that Quotation_CheckTravellers refuses, and a lead that exists but is
// another consultant's for a user limited to his own leads (input.access).
// A new quotation always adds its header: a number that another quotation
// already holds is refused ("... IS ALREADY IN USE ...") and
// input.header.docNo goes back to 0.
Outcome Quotation_Save(QSqlDatabase db, QuotationSaveInput &input, const QString &user,
                       const QDateTime &now = QDateTime::currentDateTime());

// The silent save run after a line changes and before the previews: the same
// header, booking and lead writes in one transaction, no number drawn, no
// itinerary copy, the same refusals. A quotation without a number writes
// nothing. The caller reports a failure.
Outcome Quotation_SaveSilent(QSqlDatabase db, const QuotationSaveInput &input, const QString &user,
                             const QDateTime &now = QDateTime::currentDateTime());

// The booking's description: "RS 45000.00 AGAINST PACKAGE VIDE CBPT NO : 12, DT05/01/2024"
// (the date as the workstation writes a short date, with the time when it has one).
QString Quotation_BookingDescription(const QString &grandTotal, qint64 bookingNo, const QDateTime &bookingDate);

// Calendar days from start to end, both counted (a one-day journey gives 1).
qint64 Quotation_TourDays(const QDate &start, const QDate &end);
