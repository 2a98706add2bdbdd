#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// The hand-over of a booking to an operations consultant.

// The booking as the assignment form shows it; each text without its leading blank.
struct BookingForAssignment {
    qint64 number = 0;
    QString docDate, partyName, touristName, consultant, leadNo, leadDate, leadFileNo, quotationNo, quotationDate,
        itineraryName, adults, children, startDate, endDate, duration;
    qint64 opsCode = 0;   // CONSLT_OPS: 0 while not assigned
    QString opsName;      // that consultant's name
};

// The booking of a typed number, whatever its status, with its party and its
// operations consultant (the code-0 row while unassigned); not found without
// either. The quotation and the lead fill their fields when found; the lead's
// tour consultant then replaces the operations consultant in `consultant`.
ReadResult<BookingForAssignment> readBookingForAssignment(QSqlDatabase db, const QString &typedNumber);

// The question before an assignment and the report after it.
QString assignConfirmText(qint64 booking, qint64 consultant);
QString assignedText(qint64 booking, const QString &consultantName);

inline const QString kAssignNoBookingText = "CANNOT PROCEED PLEASE ENTER CBPT NO PROPERLY ....";
inline const QString kAssignNoConsultantText = "CANNOT PROCEED, PLEASE ENTER CONSULTNT OPS CODE .....";

// Gives the booking to the consultant, stamped with `user` and the server's
// time. A booking no longer stored changes nothing and is refused.
Outcome assignBooking(QSqlDatabase db, qint64 booking, qint64 consultant, const QString &user);
