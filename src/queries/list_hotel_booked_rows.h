#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "queries/list_columns.h"

// The hotel stays checking in between two dates (ANCP01 notes by START_DT):
// guest, rooms, room-nights, rates, what the supplier was paid on the booking
// and is still owed; the amount and room-night totals.

enum class StayOption { All = 1, Party = 2, Booking = 3, Quotation = 4 };

struct StayListFilter {
    ListFilter dates;  // dateColumn START_DT, the check-in
    StayOption option = StayOption::All;
    QString typed;
};

const QList<ListColumn> &stayListColumns();    // 28 columns from column 1
const QList<ListColumn> &stayTotalsColumns();  // 4 columns from column 1

struct StayTotals {
    Money amount;
    Money roomNights;    // rooms x nights
    Money singleNights;  // single rooms x nights
};

struct StayList {
    ListRows listed;
    StayTotals totals;
};

// `codes` is "ANCPBAL1".
StayList readStayList(QSqlDatabase db, const CodeList &codes, const StayListFilter &filter);

// The same stays handed to `sink` as they are read, for a grid filled in one
// pass, and their totals.
struct StayTotalsRead {
    Outcome outcome;
    StayTotals totals;
};
StayTotalsRead readStayListInto(QSqlDatabase db, const CodeList &codes, const StayListFilter &filter,
                                const ListRowSink &sink);

// The totals row: the amount, the two night totals and their sum, each
// night total taken as a whole number.
QStringList stayTotalsRow(const StayTotals &totals);
