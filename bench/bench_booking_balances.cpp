// The balances grid of a bulk posting: one customer's open balances over its
// bookings (some 460) in the shared ledger of a million rows (ledger_data.h),
// read as one grouped statement, against the same balances read booking by
// booking. Embedded database; on PostgreSQL under scripts/with-postgres.
#include "ledger_data.h"
#include "postings/fund_adjustment/booking_balance.h"
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kParty = 7;

struct Ledger {
    QSqlDatabase db;
    CodeList codes;
    QList<qint64> bookings; // the party's bookings with a balance
    Ledger() : db(LedgerData::ofSize(1000000).db()), codes(BookingBalance_Codes(db))
    {
        const auto open = BookingBalance_Open(db, codes, kParty);
        if (open.isFound())
            for (const OpenBooking &booking : *open)
                bookings << booking.bookingNo;
    }
};

Ledger &ledgerOf1M()
{
    static Ledger ledger;
    return ledger;
}

void BM_BalancesGrouped(benchmark::State &state)
{
    Ledger &ledger = ledgerOf1M();
    for (auto _ : state) {
        const auto open = BookingBalance_Open(ledger.db, ledger.codes, kParty);
        if (!open.isFound() || open->isEmpty() || open->size() != ledger.bookings.size())
            state.SkipWithError("wrong balances");
    }
    state.counters["bookings"] = double(ledger.bookings.size());
}
BENCHMARK(BM_BalancesGrouped)->Unit(benchmark::kMillisecond);

void BM_BalancesBookingByBooking(benchmark::State &state)
{
    Ledger &ledger = ledgerOf1M();
    for (auto _ : state)
        for (qint64 booking : ledger.bookings)
            if (!BookingBalance_Of(ledger.db, ledger.codes, booking, kParty).isFound())
                state.SkipWithError("balance failed");
}
BENCHMARK(BM_BalancesBookingByBooking)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
