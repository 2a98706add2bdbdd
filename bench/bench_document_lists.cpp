// The other-charge advice note list and the general expense list on the
// shared generated ledger (listLedger() in list_timing.h; 12,500 days when
// VANTEO_BENCH_LEDGER_ROWS is unset, two other-charge notes and one expense
// voucher a day): each list's window is the whole
// history. Each round times, one after the other in one process, the raw
// engine's run of the list's own row statement, the rows read as the list
// reads them, and the form's "Show Records" (grid with its rows raised to
// their wrapped remarks, totals); then the first screen painted
// (list_timing.h). Run one benchmark per process (--benchmark_filter) for its
// peak memory. On the embedded database.
#include "app/app_context.h"
#include "db/code_lists.h"
#include "ledger_data.h"
#include "list_timing.h"
#include "queries/frm_LstANCP03.h"
#include "queries/frm_LstAPCM01.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_apcm01_rows.h"
#include <benchmark/benchmark.h>

namespace {

DocumentListFilter wholeHistory(const QString &code)
{
    DocumentListFilter filter;
    filter.docCode = code;
    filter.from = listLedger().firstDay();
    filter.to = LedgerData::lastDay();
    filter.status = "APPRV";
    return filter;
}

void BM_OtherChargeNotes(benchmark::State &state)
{
    timeListForm(state, listLedger(), {[](QSqlDatabase db) {
                                       const CodeList codes = readCodeList(db, list_ancp03::kBalanceCodes);
                                       return int(list_ancp03::rows(db, wholeHistory("ANCP03"), codes).rows.size());
                                   },
                                   [](AppContext &context) -> QWidget * { return new frm_LstANCP03(context); }});
}
BENCHMARK(BM_OtherChargeNotes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Expenses(benchmark::State &state)
{
    // The rows read as the form reads them: handed over one by one as they
    // come, with the totals summed on the way.
    timeListForm(state, listLedger(), {[](QSqlDatabase db) {
                                       CountedRows counted;
                                       list_apcm01::readInto(db, wholeHistory("APCM01"), counted.sink());
                                       return counted.rows;
                                   },
                                   [](AppContext &context) -> QWidget * {
                                       return new frm_LstAPCM01(context, VoucherList::Expense);
                                   }});
}
BENCHMARK(BM_Expenses)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
