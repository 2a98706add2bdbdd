// The bank lists on the shared generated ledger (listLedger() in
// list_timing.h; 12,500 days when VANTEO_BENCH_LEDGER_ROWS is unset), one
// bank debit, one bank credit posting and one transfer a day: each list's
// window is the whole history. Each round times, one after the other in one
// process, the raw engine's run of the list's own row statement, the rows
// read as the list reads them (its totals summed on the way), and the form's
// "Show Record" (grid with its rows raised to their wrapped text, totals);
// then the first screen painted (list_timing.h). Run one benchmark per
// process (--benchmark_filter) for its peak memory. On the embedded database.
#include "app/app_context.h"
#include "ledger_data.h"
#include "list_timing.h"
#include "postings/bank/bank_lists.h"
#include "postings/bank/frm_LstBankPostings.h"
#include "postings/bank/frm_LstFTCB01.h"
#include <benchmark/benchmark.h>

namespace {

BankListFilter wholeHistory(const QString &code, std::optional<QString> bank)
{
    return {code, listLedger().firstDay(), LedgerData::lastDay(), bank, "APPRV"};
}

void timePostings(benchmark::State &state, BankTwin twin)
{
    const QString code = bankTwin(twin).code;
    timeListForm(state, listLedger(), {[code](QSqlDatabase db) {
                                       CountedRows counted;
                                       readBankPostings(db, wholeHistory(code, kEveryBank), counted.sink());
                                       return counted.rows;
                                   },
                                   [twin](AppContext &context) -> QWidget * {
                                       return new frm_LstBankPostings(context, twin);
                                   }});
}

void BM_BankDebits(benchmark::State &state) { timePostings(state, BankTwin::Debit); }
BENCHMARK(BM_BankDebits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BankCredits(benchmark::State &state) { timePostings(state, BankTwin::Credit); }
BENCHMARK(BM_BankCredits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BankTransfers(benchmark::State &state)
{
    timeListForm(state, listLedger(), {[](QSqlDatabase db) {
                                       CountedRows counted;
                                       readBankTransfers(db, wholeHistory("BTCR01", std::nullopt), counted.sink());
                                       return counted.rows;
                                   },
                                   [](AppContext &context) -> QWidget * { return new frm_LstFTCB01(context); }});
}
BENCHMARK(BM_BankTransfers)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
