#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>

// The accounts status of a booking and the lock flags it carries onto the
// booking, its lead and its quotation.

// The eight flags in the order of the form, named as on the booking row and
// in the status master.
inline const QStringList kLockColumns = {"LCK_LEAD",   "LCK_QUOT",   "LCK_MONEYRCPT", "LCK_ANCP01",
                                         "LCK_ANCP02", "LCK_ANCP03", "LCK_PAYMENT",   "LCK_CBPT"};

struct CbptStatus {
    qint64 code = 0;
    QString name;
    QStringList flags;  // the eight flags, trimmed, in kLockColumns order
};

// Every status name of M_TBL_CBPT_STATUS, trimmed, by CBPT_SLNO.
ReadResult<QStringList> readCbptStatusNames(QSqlDatabase db);
// The status of a name, compared as the status master's names were: without
// regard to case or surrounding blanks; the first when several share it.
ReadResult<CbptStatus> readCbptStatus(QSqlDatabase db, const QString &name);

// The booking as the status form shows it; each text without its leading blank.
struct BookingForStatus {
    qint64 number = 0;
    qint64 leadNo = 0;
    qint64 quotationNo = 0;
    QString docDate, partyName, touristName, leadNoText, quotationNoText, startDate, endDate, duration, grandTotal,
        createdByOn, updateByOn, statusName, statusByOn;
    // Of the lead (blank when it or its consultant is missing) and the quotation
    // (blank when it or its itinerary is missing).
    QString leadDate, consultant, fileNo, quotationDate, itineraryName;
};

// The booking of a typed number, whatever its status, with its party and
// accounts status; not found without either.
ReadResult<BookingForStatus> readBookingForStatus(QSqlDatabase db, const QString &typedNumber);

// The six lines of the question, and the five of the report after the save.
QString statusConfirmText(const BookingForStatus &shown, const QString &statusName);
QString statusSavedText(const BookingForStatus &shown, const QString &statusName);

inline const QString kStatusNoBookingText = "PLEASE ENTER CBPT NO PROPERLY ....";
inline const QString kStatusNoCodeText = "CANNOT PROCEED PLEASE SELECT PROPER STATUS CODE ....";

// Sets the status on the booking shown and copies its flags onto the booking,
// its lead and its quotation header, each stamped with `user` and `now`, in one
// transaction: a booking, lead or quotation row that is missing stores nothing
// and says which.
Outcome saveBookingStatus(QSqlDatabase db, const BookingForStatus &shown, const CbptStatus &status,
                          const QString &user, const QDateTime &now = QDateTime::currentDateTime());
