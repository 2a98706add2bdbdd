#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "registration/registration_common.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The customer's feedback on a booking, kept in the booking row's REMARKS.

struct BookingForFeedback {
    qint64 number = 0;
    QString partyName, guestName, tourDates, itineraryName, feedback;
};

// The booking of a typed number, whatever its status, found only with its
// party, quotation header and that quotation's itinerary.
ReadResult<BookingForFeedback> readBookingForFeedback(QSqlDatabase db, const QString &typed);

inline const QString kFeedbackEmptyText = "CANNOT PROCEED AS FEEDBACK IS NOT ENTERED ....";
inline const QString kFeedbackNoBookingText = "PLEASE ENTER CBPT NO PROPERLY ....";
inline const QString kFeedbackSavedText = "UPDATION OF FEEDBACK SUCCESSFULLY DONE ...";

// Stores the feedback, trimmed of spaces, with the update stamps. A booking no
// longer stored changes nothing and is refused.
Outcome saveFeedback(QSqlDatabase db, qint64 booking, const QString &feedback, const QString &user,
                     const QDateTime &now = QDateTime::currentDateTime());
