// The booking search over a year and the accounts view of one booking, on
// the shared ledger of 100,000 rows (ledger_data.h, about three years).
// Embedded database; on PostgreSQL under scripts/with-postgres.
#include "booking/booking_accounts.h"
#include "booking/booking_search.h"
#include "db/code_lists.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "ledger_data.h"
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kShownBooking = 777;
// The first day of a year that counts both its ends: with a last day of 31 December, one year back
// plus one day gives 1 January.
const QDate kYearFrom = LedgerData::lastDay().addYears(-1).addDays(1);

QSqlDatabase ledgerOf100k() { return LedgerData::ofSize(100000).db(); }

void BM_BookingSearchYear(benchmark::State &state)
{
    // Opened before the loop, so that getting the ledger ready stays out of the measured time.
    QSqlDatabase db = ledgerOf100k();
    BookingSearchFilter filter;
    filter.from = kYearFrom;
    filter.to = LedgerData::lastDay();
    qsizetype rows = 0;
    for (auto _ : state) {
        const ReadResult<GridRows> found = Booking_Search(db, filter);
        // SkipWithError marks the run as failed but does not leave the loop body, so the size
        // below is read only from a found result and is 0 otherwise.
        if (!found.isFound())
            state.SkipWithError("nothing found");
        rows = found.isFound() ? found->size() : 0;
    }
    state.counters["bookings"] = double(rows);
}

// The same rows fetched without making them into grid text: what the search
// costs beyond the database itself.
void BM_BookingSearchYearRawFetch(benchmark::State &state)
{
    QSqlDatabase db = ledgerOf100k();
    for (auto _ : state) {
        QSqlQuery query(db);
        // Set before the statement runs: the rows are read once, in order, and the driver need not
        // keep those already passed.
        query.setForwardOnly(true);
        // The values bind to the question marks in order. The upper bound is the last second of
        // the last day, so that documents stamped during that day are counted in.
        sql::run(query,
                 "SELECT a.DOC_DATE, a.DOC_NO, a.FILENO, a.QUOTATION_NO, a.START_DT, b.PARTY_NAME, a.TOUR_DAYS, "
                 "a.TOURIST_NAME, a.TOURIST_MOBNO, a.NOOF_PAX, a.NOOF_CHILD, a.GRAND_TOTAL, a.DOC_STATUS, a.CREATED_BY, "
                 "a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, a.CNCL_BY, a.CNCL_ON FROM M_TBL_TRANSACTION a "
                 "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE WHERE a.DOC_CODE = ? AND a.DOC_DATE >= ? "
                 "AND a.DOC_DATE <= ? ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                 {QString("CBPT01"), dialect::toStored(kYearFrom),
                  dialect::toStored(QDateTime(LedgerData::lastDay(), QTime(23, 59, 59)))});
        // The bound 19 is the number of columns selected above and must change with them.
        // DoNotOptimize keeps the compiler from dropping values nobody uses.
        while (query.next())
            for (int c = 0; c < 19; ++c)
                benchmark::DoNotOptimize(query.value(c));
    }
}

// One iteration makes all ten reads of the same booking one after the other, so the reported time
// is their sum.
void BM_BookingShown(benchmark::State &state)
{
    QSqlDatabase db = ledgerOf100k();
    // Read once outside the loop: the timed balance and outstanding reads share it, and its own
    // cost is not counted.
    const CodeList codes = readCodeList(db, "LDOP");
    for (auto _ : state) {
        namespace ba = booking_accounts;
        benchmark::DoNotOptimize(ba::balance(db, codes, kShownBooking, 1));
        benchmark::DoNotOptimize(ba::moneyReceipts(db, kShownBooking));
        benchmark::DoNotOptimize(ba::hotelNotes(db, kShownBooking));
        benchmark::DoNotOptimize(ba::vehicleNotes(db, kShownBooking));
        benchmark::DoNotOptimize(ba::otherChargeNotes(db, kShownBooking));
        benchmark::DoNotOptimize(ba::outstanding(db, codes, kShownBooking));
        benchmark::DoNotOptimize(ba::receivedPaid(db, kShownBooking));
        benchmark::DoNotOptimize(ba::payments(db, kShownBooking));
        benchmark::DoNotOptimize(ba::refunds(db, kShownBooking));
        benchmark::DoNotOptimize(ba::fundAdjustments(db, kShownBooking));
    }
}

} // namespace

BENCHMARK(BM_BookingSearchYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookingSearchYearRawFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookingShown)->Unit(benchmark::kMillisecond);
