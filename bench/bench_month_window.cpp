// The booking list's one-month window on ledgers of 10,000, 100,000 and a
// million rows: the office books about 930 bookings a month, each with three
// more documents (a receipt, a hotel note, a payment), so a longer ledger is a
// longer history, not a busier month. The month should cost the same on every
// size. Each round times the list, then the raw engine's run of the list's own
// statement (SQLite's C interface on the same file), alternately, in one
// process; the counters give both medians and their ratio. Embedded database.
#include "app/registry_kinds.h"
#include "app/registry_schema.h"
#include "db/connection.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "queries/list_cbpt01_rows.h"
#include "raw_engine.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int kBookingsPerDay = 31;
constexpr int kRowsPerBooking = 4;
constexpr int kRowsPerDay = kBookingsPerDay * kRowsPerBooking;
const QDate kLastDay(2026, 12, 31);

// The day (from 0, counted back from kLastDay) and kind of ledger row i.
QString ledgerInsert(int rows)
{
    const QString day = QString("(i - 1) / %1").arg(kRowsPerDay);
    const QString booking = QString("1 + (i - 1) / %1").arg(kRowsPerBooking);
    const QString date = "date('" + kLastDay.toString(Qt::ISODate) + "', '-' || (" + day + ") || ' days') || ' 00:00:00'";
    return QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, START_DT, PARTY_CODE, "
                   "IN_DOCCODE, IN_DOCNO, DB_AMT, CR_AMT, CONSLT_OPS, DOC_STATUS) "
                   "SELECT CASE (i - 1) % 4 WHEN 0 THEN 'CBPT01' WHEN 1 THEN 'FRCR01' WHEN 2 THEN 'ANCP01' "
                   "ELSE 'FTCR01' END, i, 0, %2, %2, 1 + (%3) % 5000, 'CBPT01', %3, "
                   "CASE (i - 1) % 4 WHEN 0 THEN 10000 ELSE 0 END, CASE (i - 1) % 4 WHEN 1 THEN 2500.5 ELSE 0 END, "
                   "0, 'APPRV' FROM n")
        .arg(rows)
        .arg(date, booking);
}

struct Ledger {
    QTemporaryDir dir;
    QString file;
    QSqlDatabase db;
    explicit Ledger(int rows)
    {
        const QString name = QString("month_window_%1").arg(rows);
        ConnectionSettings settings;
        file = dir.filePath(name + ".db");
        settings.sqliteFile = file;
        openConnection(settings, name);
        db = QSqlDatabase::database(name);
        upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps());
        sql::run(db, "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                     "SELECT i, 'PARTY ' || i FROM n");
        for (const char *code : {"CBPT01", "FRCR01"})
            sql::run(db, "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_HEADER) "
                         "SELECT COALESCE(MAX(SLNO), 0) + 1, ?, 'B' FROM MST_DOCUMENTCODES WHERE NOT EXISTS "
                         "(SELECT 1 FROM MST_DOCUMENTCODES WHERE DOC_CODE = ?)",
                     {QString(code), QString(code)});
        sql::run(db, "DELETE FROM M_TBL_CODES WHERE CODE = 'PTBAL'");
        sql::run(db, "INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('PTBAL', ?)", {QString("'CBPT01','FRCR01'")});
        sql::run(db, ledgerInsert(rows));
        sql::run(db, "ANALYZE");
    }
};

Ledger &ledgerOf(int rows)
{
    static std::map<int, std::unique_ptr<Ledger>> ledgers;
    std::unique_ptr<Ledger> &ledger = ledgers[rows];
    if (!ledger)
        ledger = std::make_unique<Ledger>(rows);
    return *ledger;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The last full month of the ledger: the one every size holds whole.
void BM_BookingListMonth(benchmark::State &state)
{
    Ledger &ledger = ledgerOf(int(state.range(0)));
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    if (codes.codes.isEmpty()) {
        state.SkipWithError("no codes to sum the bookings' standing by");
        return;
    }
    BookingListFilter filter;
    filter.dates = {QDate(2026, 12, 1), kLastDay, "DOC_DATE", "APPRV"};
    const QString select =
        raw_engine::capturedSelect(ledger.db, [&] { readBookingList(ledger.db, codes, filter); });
    std::vector<double> program, raw;
    qsizetype listed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        listed = readBookingList(ledger.db, codes, filter).listed.rows.size();
        program.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const int rawRows = raw_engine::sqliteRead(ledger.file, select);
        raw.push_back(timer.nsecsElapsed() / 1e6);
        if (rawRows != listed)
            state.SkipWithError("the list and the raw engine read different rows");
    }
    state.counters["bookings"] = double(listed);
    state.counters["list_ms"] = median(program);
    state.counters["raw_ms"] = median(raw);
    state.counters["ratio"] = median(raw) > 0 ? median(program) / median(raw) : 0;
}
BENCHMARK(BM_BookingListMonth)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
