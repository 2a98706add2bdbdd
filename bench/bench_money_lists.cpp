// The long lists of the queries and invoice menus on the shared generated
// ledger (listLedger() in list_timing.h; 100,000 bookings, receipts, payments
// and tax invoices, and one refund a day, when VANTEO_BENCH_LEDGER_ROWS is
// unset), each over the ledger's whole history (/month:0) and over its last
// month (/month:1). Each round times, one after the other in one process, the
// engine's own client running the list's statements, the rows read as the
// list reads them (its totals summed on the way), and the form's "Show
// Record" (grid, totals and counts); then the first screen painted
// (list_timing.h). Run one benchmark per process (--benchmark_filter) for its
// peak memory. On the embedded database, or on PostgreSQL under
// scripts/with-postgres.
#include "app/app_context.h"
#include "bench_store.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/transaction.h"
#include "fixed_sequence.h"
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
#include "vanteo/registry_schema.h"
#include <QSqlQuery>
#include "booking_list_per_row.h"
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

// One month of money received, each receipt from a party of its own: a
// month of an office with many customers, where nearly every row opens a
// party's total of its own, among kManyParties parties in the master. Made
// once and kept, like the shared ledger.
constexpr int kManyParties = 5000;
constexpr int kReceiptsADay = 30;
constexpr int kReceiptBanks = 8;

ListWindow manyPartiesWindow() { return {LedgerData::monthFrom(), LedgerData::monthTo()}; }

void makeManyParties(const BenchStore &store)
{
    QSqlDatabase db = store.db();
    if (!upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()).ok())
        qFatal("the receipts' schema could not be made");
    Transaction transaction(db);
    FixedSequence random(47);
    BatchInsert parties(db, "M_TBL_PARTY", {"PARTY_CODE", "PARTY_NAME", "CFA"});
    for (int p = 1; p <= kManyParties; ++p)
        parties.add({p, QString("CUSTOMER %1 %2 TRAVELS").arg(random.next(100000)).arg(p), "N"});
    BatchInsert banks(db, "MST_BANK", {"BANK_ID", "BANK_NAME"});
    // From 2: the first bank and mode are the cash counter's, which a new database holds.
    for (int b = 2; b <= 1 + kReceiptBanks; ++b)
        banks.add({b, QString("BANK %1").arg(b)});
    BatchInsert modes(db, "MST_PAYMODE", {"MODE_ID", "PAY_MODE"});
    for (int m = 2; m <= 5; ++m)
        modes.add({m, QString("MODE %1").arg(m)});
    BatchInsert receipts(db, "M_TBL_TRANSACTION",
                         {"DOC_CODE", "DOC_NO", "DOC_SLNO", "DOC_DATE", "IN_DOCCODE", "IN_DOCNO", "PARTY_CODE",
                          "DB_AMT", "CR_AMT", "GRAND_TOTAL", "DOC_STATUS", "TO_BANKID", "BANK_ID", "PAY_MODEID",
                          "INSTR_NO", "INSTR_DATE", "REMARKS", "CREATED_BY", "CREATED_ON", "CNCL_BY", "CNCL_ON"});
    const ListWindow window = manyPartiesWindow();
    // Each receipt's party a different one, spread over the master's names.
    qint64 number = 0;
    const QString remark = QString("RECEIVED AGAINST THE TOUR BOOKED, BALANCE ON ARRIVAL ").repeated(5);
    for (QDate day = window.from; day <= window.to; day = day.addDays(1))
        for (int r = 0; r < kReceiptsADay; ++r) {
            ++number;
            const QVariant money = LedgerData::amountValue(qint64(1000 + random.next(90000)) * 100 + random.next(100));
            const bool cancelled = random.next(20) == 0;
            const QDateTime stamp(day, QTime(9 + random.next(9), random.next(60)));
            const QString stored = dialect::toStored(stamp);
            receipts.add({"FRDB01", number, 0, dialect::toStored(day), "CBPT01", 500000 + number,
                          1 + (number * 37) % kManyParties, money, 0, money, cancelled ? "CNCL" : "APPRV",
                          2 + random.next(kReceiptBanks), 1 + random.next(kReceiptBanks + 1), 2 + random.next(4),
                          QString::number(100000 + random.next(900000)), dialect::toStored(day),
                          remark.left(100 + random.next(141)), "ANITA", stored,
                          cancelled ? QVariant("RAVI") : QVariant(), cancelled ? QVariant(stored) : QVariant()});
        }
    if (!parties.finish() || !banks.finish() || !modes.finish() || !receipts.finish() || !transaction.commit().ok)
        qFatal("the receipts could not be stored");
    QSqlQuery(db).exec(store.onPostgres() ? "VACUUM ANALYZE" : "ANALYZE");
}

const BenchStore &manyParties()
{
    return keptStore(QString("receipts_many_parties_v1_%1").arg(kManyParties), makeManyParties);
}

void BM_MoneyReceivedManyParties(benchmark::State &state)
{
    const ListWindow window = manyPartiesWindow();
    timeListForm(state, manyParties(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      readReceipts(db, {datesOf(window)}, counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstFRDB01(context); }});
}
BENCHMARK(BM_MoneyReceivedManyParties)->Unit(benchmark::kMillisecond)->Iterations(5);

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

void BM_Bookings(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window, {[window](QSqlDatabase db) {
                         CountedRows counted;
                         readBookings(db, readCodeList(db, "PTBAL"), {datesOf(window)}, counted.sink());
                         return counted.rows;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstCBPT01(context); }});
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
            readBookings(db, readCodeList(db, "PTBAL"), filter, counted.sink());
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
