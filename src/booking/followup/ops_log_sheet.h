#pragma once
#include "booking/followup/followup_reads.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The operations log sheet: the bookings handed to operations consultants in
// a range of assignment days, and their counts per consultant and status and
// per status. The three lists apply one filter, so the counts add up to the
// bookings listed.

enum class LogSheetBy { All, Consultant, Booking };

struct LogSheetFilter {
    QDate from, to;           // the whole of the "to" day is included
    LogSheetBy by = LogSheetBy::All;
    QString consultantCode;   // typed, under LogSheetBy::Consultant
    QString bookingNo;        // typed, under LogSheetBy::Booking
};

// Grid1: the cells of columns 0 to 16 (column 1 numbered from 1), latest
// assignment first. Empty when the filter's code is blank or no number.
ReadResult<QList<ColouredRow>> readLogSheet(QSqlDatabase db, const LogSheetFilter &filter);
// Grid2: columns 0 to 4, one row per consultant and status, by consultant.
ReadResult<QList<ColouredRow>> readLogCountsByConsultant(QSqlDatabase db, const LogSheetFilter &filter);
// Grid3: columns 0 to 3, one row per status, by status name.
ReadResult<QList<ColouredRow>> readLogCountsByStatus(QSqlDatabase db, const LogSheetFilter &filter);
