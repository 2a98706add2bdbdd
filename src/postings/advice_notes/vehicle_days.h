#pragma once
#include "db/read_result.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The dates a new vehicle note starts from, and the quotation's itinerary days
// that the note's remarks copy from.

// The first day of a new vehicle note of the booking: the latest END_DT of
// its vehicle notes, cancelled ones included; else the tour's start.
ReadResult<QDate> VehicleNote_ChainedStart(QSqlDatabase db, qint64 bookingNo, const QDate &tourStart);

struct ItineraryDay {
    int day = 0;       // 1, 2, ... in the order of the lines
    QString dateText;  // tour start + day - 1, "dd/MM/yyyy - ddd"
    QString places;
};

// The day lines of the quotation's copy of its itinerary, by ITN_SLNO; none
// when the quotation has no header or no lines.
ReadResult<QList<ItineraryDay>> VehicleNote_Days(QSqlDatabase db, qint64 quotationNo, const QDate &tourStart);
