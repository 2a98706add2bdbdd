// The booking list and the list of hotel stays over the last year of the
// shared ledger of a million rows (ledger_data.h: about 2,900 bookings a
// year, each with its receipt, hotel note and payment). The booking list
// reads each booking's standing as one grouped join; against it, the same
// list with the standing read booking by booking. Embedded database; on
// PostgreSQL under scripts/with-postgres.
#include "ledger_data.h"
#include "queries/booking_standing.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_hotel_booked_rows.h"
#include <benchmark/benchmark.h>

namespace {

const QDate kYearFrom = LedgerData::lastDay().addYears(-1).addDays(1);

struct Ledger {
    QSqlDatabase db = LedgerData::ofSize(1000000).db();
};

Ledger &ledgerOf1M()
{
    static Ledger ledger;
    return ledger;
}

BookingListFilter wholeYear()
{
    BookingListFilter filter;
    filter.dates = {kYearFrom, LedgerData::lastDay(), "DOC_DATE", "APPRV"};
    return filter;
}

void BM_BookingListGrouped(benchmark::State &state)
{
    Ledger &ledger = ledgerOf1M();
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = readBookingList(ledger.db, codes, wholeYear()).listed.rows.size();
        if (rows == 0)
            state.SkipWithError("no bookings");
    }
    state.counters["bookings"] = double(rows);
}
BENCHMARK(BM_BookingListGrouped)->Unit(benchmark::kMillisecond);

// The list without its standing, then the standing read for every booking.
void BM_BookingListBookingByBooking(benchmark::State &state)
{
    Ledger &ledger = ledgerOf1M();
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    const CodeList none;
    for (auto _ : state) {
        const BookingList list = readBookingList(ledger.db, none, wholeYear());
        for (const ListedRow &row : list.listed.rows)
            if (!readBookingStanding(ledger.db, codes, StandingSide::Customer, row.cells[2].toLongLong(),
                                     row.cells[3].toLongLong())
                     .isFound())
                state.SkipWithError("standing failed");
    }
}
BENCHMARK(BM_BookingListBookingByBooking)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HotelStaysGrouped(benchmark::State &state)
{
    Ledger &ledger = ledgerOf1M();
    const CodeList codes = readCodeList(ledger.db, "ANCPBAL1");
    StayListFilter filter;
    filter.dates = {kYearFrom, LedgerData::lastDay(), "START_DT", "APPRV"};
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = readStayList(ledger.db, codes, filter).listed.rows.size();
        if (rows == 0)
            state.SkipWithError("no stays");
    }
    state.counters["stays"] = double(rows);
}
BENCHMARK(BM_HotelStaysGrouped)->Unit(benchmark::kMillisecond);

// One month of bookings: about a twelfth of the list, what an office asks first.
void BM_BookingListOneMonth(benchmark::State &state)
{
    Ledger &ledger = ledgerOf1M();
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    BookingListFilter filter = wholeYear();
    filter.dates.from = LedgerData::monthFrom();
    for (auto _ : state)
        benchmark::DoNotOptimize(readBookingList(ledger.db, codes, filter));
}
BENCHMARK(BM_BookingListOneMonth)->Unit(benchmark::kMillisecond);

} // namespace
