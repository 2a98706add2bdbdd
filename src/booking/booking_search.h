#pragma once
#include "db/read_result.h"
#include "quotation/quotation_grids.h"
#include <QDate>
#include <QSqlDatabase>

// The booking search: the CBPT01 bookings, whatever their status, registered
// (or starting their tour) within a range of whole days, narrowed by one
// filter, newest registration first. A booking whose bill-to party has no
// master row is never listed.
enum class BookingSearchBy { RegisteredOn, TourStart };  // "REGD DT", "TOUR DT"
enum class BookingSearchOption { All, BillParty, BookingNo, QuotationNo, FileNo };

struct BookingSearchFilter {
    BookingSearchBy by = BookingSearchBy::RegisteredOn;
    QDate from, to;  // both days included
    BookingSearchOption option = BookingSearchOption::All;
    // The option boxes as typed; only the selected option's box is read.
    // A number that is not a whole number matches nothing; the file number is
    // the whole LIKE pattern, whatever the letter case, "%" and "_" as the
    // user typed them and every other character (a backslash too) itself.
    QString partyCode, bookingNo, quotationNo, fileNo;
};

namespace booking_search {
inline constexpr int kColumns = 18;
inline constexpr int kNumberColumn = 3;  // "CBPT NO", the number handed back
GridLayout layout();
} // namespace booking_search

// The matching bookings as grid records (column 0 and "SLNO" left to the frame).
ReadResult<GridRows> Booking_Search(QSqlDatabase db, const BookingSearchFilter &filter);
