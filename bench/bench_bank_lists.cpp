// The bank lists on the shared generated ledger (listLedger() in
// list_timing.h; 12,500 days when VANTEO_BENCH_LEDGER_ROWS is unset), one
// bank debit, one bank credit posting and one transfer a day, each over the
// ledger's whole history (/month:0) and over its last month (/month:1); and
// the bank debit list on a ledger of bank debits alone (kDebitsAlone of them,
// ten a day). Each round times, one after the other in one process, the
// engine's own client running the list's statements, the rows read as the
// list reads them (its totals summed on the way), and the form's "Show
// Record" (grid with its rows raised to their wrapped text, totals); then the
// first screen painted (list_timing.h). Run one benchmark per process
// (--benchmark_filter) for its peak memory. On the embedded database, or on
// PostgreSQL under scripts/with-postgres.
#include "app/app_context.h"
#include "bench_store.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/transaction.h"
#include "fixed_sequence.h"
#include "ledger_data.h"
#include "list_timing.h"
#include "postings/bank/bank_lists.h"
#include "postings/bank/frm_LstBankPostings.h"
#include "postings/bank/frm_LstFTCB01.h"
#include "vanteo/registry_schema.h"
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

BankListFilter filterOf(const QString &code, const ListWindow &window, std::optional<QString> bank)
{
    return {code, window.from, window.to, bank, "APPRV"};
}

void timePostings(benchmark::State &state, BankTwin twin)
{
    const QString code = bankTwin(twin).code;
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window,
                 {[code, window](QSqlDatabase db) {
                      CountedRows counted;
                      readBankPostings(db, filterOf(code, window, kEveryBank), counted.sink());
                      return counted.rows;
                  },
                  [twin](AppContext &context) -> QWidget * { return new frm_LstBankPostings(context, twin); }});
}

void BM_BankDebits(benchmark::State &state) { timePostings(state, BankTwin::Debit); }
BENCHMARK(BM_BankDebits)->Apply(bothWindows);

void BM_BankCredits(benchmark::State &state) { timePostings(state, BankTwin::Credit); }
BENCHMARK(BM_BankCredits)->Apply(bothWindows);

void BM_BankTransfers(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      readBankTransfers(db, filterOf("BTCR01", window, std::nullopt), counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstFTCB01(context); }});
}
BENCHMARK(BM_BankTransfers)->Apply(bothWindows);

// A ledger of bank debits alone, ten a day back from the shared ledger's last
// day, made once and kept like it: the list's own cost with no other
// documents for the engine to pass over.
constexpr int kDebitsAlone = 100000;
constexpr int kDebitsADay = 10;
constexpr int kBanks = 8;

ListWindow debitsAloneWindow()
{
    return {LedgerData::lastDay().addDays(1 - kDebitsAlone / kDebitsADay), LedgerData::lastDay()};
}

void makeDebitsAlone(const BenchStore &store)
{
    QSqlDatabase db = store.db();
    if (!upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()).ok())
        qFatal("the bank debits' schema could not be made");
    Transaction transaction(db);
    BatchInsert banks(db, "MST_BANK", {"BANK_ID", "BANK_NAME"});
    for (int b = 2; b <= 1 + kBanks; ++b)
        banks.add({b, QString("BANK %1").arg(b)});
    BatchInsert heads(db, "M_TBL_DOCUMENTACCOUNT_COMB", {"DOC_CODE", "ACC_CODE", "ACCOUNT_DESC"});
    for (int h = 1; h <= 4; ++h)
        heads.add({"BDAP01", QString("BD%1").arg(h), QString("BDAP01 HEAD %1").arg(h)});
    BatchInsert debits(db, "M_TBL_TRANSACTION",
                       {"DOC_CODE", "DOC_NO", "DOC_SLNO", "DOC_DATE", "DOC_DESC", "DB_AMT", "CR_AMT", "GRAND_TOTAL",
                        "DOC_STATUS", "TO_BANKID", "BANK_ID", "PAY_MODEID", "INSTR_NO", "INSTR_DATE", "REMARKS",
                        "TO_ACC", "CREATED_BY", "CREATED_ON", "CNCL_BY", "CNCL_ON"});
    FixedSequence random(31);
    const ListWindow window = debitsAloneWindow();
    qint64 number = 0;
    for (QDate day = window.from; day <= window.to; day = day.addDays(1))
        for (int d = 0; d < kDebitsADay; ++d) {
            // Counted in paise: every amount carries them.
            const QVariant money = LedgerData::amountValue(qint64(1000 + random.next(50000)) * 100 + random.next(100));
            const bool cancelled = random.next(20) == 0;
            const QDateTime stamp(day, QTime(9 + random.next(9), random.next(60)));
            debits.add({"BDAP01", ++number, 0, dialect::toStored(day), "BDAP01 DOCUMENT", money, 0, money,
                        cancelled ? "CNCL" : "APPRV", 2 + random.next(kBanks), 1 + random.next(kBanks + 1),
                        1 + random.next(4), QString::number(100000 + random.next(900000)), dialect::toStored(day),
                        "PAID AGAINST BILL", QString("BD%1").arg(1 + random.next(4)), "ANITA",
                        dialect::toStored(stamp), cancelled ? QVariant("RAVI") : QVariant(),
                        cancelled ? QVariant(dialect::toStored(stamp.addSecs(3600))) : QVariant()});
        }
    if (!banks.finish() || !heads.finish() || !debits.finish() || !transaction.commit().ok)
        qFatal("the bank debits could not be stored");
    QSqlQuery(db).exec(store.onPostgres() ? "VACUUM ANALYZE" : "ANALYZE");
}

const BenchStore &debitsAlone()
{
    return keptStore(QString("bank_debits_v2_%1").arg(kDebitsAlone), makeDebitsAlone);
}

void BM_BankDebitsAlone(benchmark::State &state)
{
    const ListWindow window = debitsAloneWindow();
    timeListForm(state, debitsAlone(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      readBankPostings(db, filterOf("BDAP01", window, kEveryBank), counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstBankPostings(context, BankTwin::Debit); }});
}
BENCHMARK(BM_BankDebitsAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
