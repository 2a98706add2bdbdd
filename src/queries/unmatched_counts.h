#pragma once
#include "queries/ledger_common.h"
#include <QStringList>

// The approved bookings whose tour starts in a period, each with the number
// of hotel and vehicle lines of its quotation beside the number of approved
// hotel (ANCP01) and vehicle (ANCP02) advice notes posted against it, in the
// colours of its accounts status. The four numbers are counted inside the one
// statement that lists the bookings, each by an index look-up: grouping each
// count over the whole ledger first was slower than the booking-by-booking reads.

struct UnmatchedBooking {
    QVariant bookingDate; // as stored
    qint64 booking = 0;
    QVariant startDate;
    QVariant endDate;
    QString quotation;
    QString lead;
    qint64 quotationHotels = 0;
    qint64 hotelNotes = 0;
    qint64 quotationVehicles = 0;
    qint64 vehicleNotes = 0;
    QString statusName;
    QString statusBy;
    QVariant statusOn;
    int back[3] = {0, 0, 0}; // red, green, blue of the status's row colour
    int fore[3] = {0, 0, 0}; // and of its text
};

// The status names in their display order.
ReadResult<QStringList> Unmatched_StatusNames(QSqlDatabase db);
// The code of the status of that name (blanks and letter case aside);
// not found for a name no status has.
ReadResult<qint64> Unmatched_StatusCode(QSqlDatabase db, const QString &name);

// `status`: only the bookings of that accounts status code.
LedgerRows<UnmatchedBooking> Unmatched_Load(QSqlDatabase db, const QDate &from, const QDate &to,
                                            std::optional<qint64> status);
