#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/dialect.h"
#include "queries/list_columns.h"

// The list of customer bookings (CBPT01): each booking with what it amounts
// to, what its customer paid and still owes, its lead, quotation, itinerary
// and operations consultant; the sums per party; the totals of the list.

enum class BookingOption { All = 1, Party = 2, Booking = 3 };

struct BookingListFilter {
    ListFilter dates;      // dateColumn DOC_DATE ("REGD DT") or START_DT ("TOUR DT")
    BookingOption option = BookingOption::All;
    QString typed;         // the party code or booking number of the option
};

const QList<ListColumn> &bookingListColumns();      // Grid1, from column 1
const QList<ListColumn> &bookingPartyColumns();     // Grid2, from column 1
const QList<ListColumn> &bookingTotalsColumns();    // Grid3, from column 1

struct BookingList {
    ListRows listed;
    Money amount, paid;    // the sums of the amounts and payments shown
};

// The bookings of the filter, latest first, each with its party's standing
// on it under `codes` ("PTBAL"): one statement, the standing and the lead,
// quotation and itinerary looked up for the listed bookings alone, so that a
// window costs the same however long the ledger. A box without a whole
// number lists nothing.
BookingList readBookingList(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter);
// The same with the listed rows handed to `sink` as they are read, each in
// one string; the list's rows are left empty.
BookingList readBookings(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter,
                         const ListRowSink &sink);

// Each engine reads the list through a statement of its own, the embedded
// one in a single ordered pass, a server with the standing grouped by the
// booking before the other joins; both list the same rows. These read it as
// `as` would, on the connection `db`: a server's statement runs on the
// embedded engine too, where the benchmarks and the plan checks catch it for
// a server.
BookingList readBookingList(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter, Engine as);
BookingList readBookings(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter,
                         const ListRowSink &sink, Engine as);

// The rows of the code list per party by their own dates, in party name order.
ListRows readBookingPartySums(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter);

// Grid3's one row: the total amount, the total paid and their difference.
QStringList bookingTotalsRow(const BookingList &list);
