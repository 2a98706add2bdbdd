// The long lists of the queries and invoice menus on the shared generated
// ledger (listLedger() in list_timing.h; 100,000 bookings, receipts, payments
// and tax invoices, and one refund a day, when VANTEO_BENCH_LEDGER_ROWS is
// unset), each over the ledger's whole history (/month:0) and over its last
// month (/month:1). Each round times, one after the other in one process, the
// engine's own client running the list's statements, the rows read as the
// list reads them (its totals summed on the way), and the form's "Show
// Record" (grid, totals and counts); then the first screen painted
// (list_timing.h). Money received and refunds are timed again over the
// many-party month (ledger_data.h). Run one benchmark per process
// (--benchmark_filter) for its peak memory. On the embedded database, or on
// PostgreSQL under scripts/with-postgres.
#include "app/app_context.h"
#include "db/code_lists.h"
#include "invoice/frm_LstInv001.h"
#include "invoice/invoice_list.h"
#include "ledger_data.h"
#include "list_timing.h"
#include "queries/frm_LstCBPT01.h"
#include "queries/frm_LstFRDB01.h"
#include "queries/frm_LstFTCR01.h"
#include "queries/frm_LstFTREF01.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"
#include "queries/list_ftref01_rows.h"
#include "booking_list_per_row.h"
#include "codes_once.h"
#include <benchmark/benchmark.h>
#include <functional>

namespace {

ListFilter datesOf(const ListWindow &window) { return {window.from, window.to, "DOC_DATE", "APPRV"}; }

void BM_MoneyReceived(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window, {[window](QSqlDatabase db) {
                         CountedRows counted;
                         readReceipts(db, {datesOf(window)}, counted.sink());
                         return counted.rows;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstFRDB01(context); }});
}
BENCHMARK(BM_MoneyReceived)->Apply(bothWindows);

// The many-party month (ledger_data.h): money received and refunds, nearly
// every row a party's total of its own.
ListWindow manyPartiesWindow() { return {LedgerData::monthFrom(), LedgerData::monthTo()}; }

void BM_MoneyReceivedManyParties(benchmark::State &state)
{
    const ListWindow window = manyPartiesWindow();
    timeListForm(state, many_parties::month(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      readReceipts(db, {datesOf(window)}, counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstFRDB01(context); }});
}
BENCHMARK(BM_MoneyReceivedManyParties)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RefundsManyParties(benchmark::State &state)
{
    const ListWindow window = manyPartiesWindow();
    timeListForm(state, many_parties::month(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      const ListFilter dates = datesOf(window);
                      list_ftref01::read(db, {"FTREF01", dates.from, dates.to, "APPRV"}, counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstFTREF01(context); }});
}
BENCHMARK(BM_RefundsManyParties)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Payments(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window, {[window](QSqlDatabase db) {
                         CountedRows counted;
                         readPayments(db, {datesOf(window)}, counted.sink());
                         return counted.rows;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstFTCR01(context); }});
}
BENCHMARK(BM_Payments)->Apply(bothWindows);

void BM_Refunds(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window, {[window](QSqlDatabase db) {
                         CountedRows counted;
                         const ListFilter dates = datesOf(window);
                         list_ftref01::read(db, {"FTREF01", dates.from, dates.to, "APPRV"}, counted.sink());
                         return counted.rows;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstFTREF01(context); }});
}
BENCHMARK(BM_Refunds)->Apply(bothWindows);

// The engine of the shared ledger. The booking list reads through a
// statement of each engine's own, and the yardstick catches a server's
// statements on an embedded database: the list is told which engine's to build.
Engine ledgerEngine() { return listLedger().onPostgres() ? Engine::PostgreSQL : Engine::SQLite; }

// The rows read as the form reads them: the list, then the parties' sums of
// the same window beside it, so that the yardstick runs both statements the
// form runs and counts the list's rows, one from the end.
void BM_Bookings(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    readCodesBeforeTiming("PTBAL");
    ListForm form{[window](QSqlDatabase db) {
                      CountedRows counted;
                      const BookingListFilter filter{datesOf(window)};
                      const BookingList list =
                          readBookings(db, codesOnce(db, "PTBAL"), filter, counted.sink(), ledgerEngine());
                      if (list.listed.outcome)
                          readBookingPartySums(db, codesOnce(db, "PTBAL"), filter);
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstCBPT01(context); }};
    form.listedFromEnd = 1;
    timeListForm(state, listLedger(), window, form);
}
BENCHMARK(BM_Bookings)->Apply(bothWindows);

// The booking list's statement against the one it replaced, which looked up
// each listed booking's standing, quotation and lead row by row: both through
// the engine's own client, with the same rows.
void BM_BookingStatement(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    const BookingListFilter filter{datesOf(window)};
    timeStatements(
        state, listLedger(),
        [filter](QSqlDatabase db) {
            QVariantList values;
            const QString perRow = bookingStatementPerRow(readCodeList(db, "PTBAL"), filter, values);
            return int(readListRows(db, perRow, values, bookingListColumns(), [](const ListedValues &) {
                           return QColor();
                       }).rows.size());
        },
        [filter](QSqlDatabase db) {
            CountedRows counted;
            readBookings(db, readCodeList(db, "PTBAL"), filter, counted.sink(), ledgerEngine());
            return counted.rows;
        });
}
BENCHMARK(BM_BookingStatement)->Apply(bothWindows);

void BM_TaxInvoices(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window, {[window](QSqlDatabase db) {
                         CountedRows counted;
                         const ListFilter dates = datesOf(window);
                         Invoice_ReadList(db, {InvoiceKind::Tax, dates.from, dates.to, "APPRV"}, counted.sink());
                         return counted.rows;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstInv001(context, InvoiceKind::Tax); }});
}
BENCHMARK(BM_TaxInvoices)->Apply(bothWindows);

} // namespace
