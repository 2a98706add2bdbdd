// Documents saved per second through the ledger API against the same rows
// written by plain statements, on the embedded database; prints the ratio.
#include "vanteo/registry_kinds.h"
#include "vanteo/registry_schema.h"
#include "db/connection.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>

namespace {

// The caller owns the directory and must keep it alive while it uses the connection, because the
// database file lies inside it and is deleted with it.
QSqlDatabase freshDatabase(const QString &prefix, QTemporaryDir &dir)
{
    // Each run of a benchmark gets its own file and connection.
    static int runs = 0;
    // The counter is shared by all callers, so the number is unique even across prefixes. The
    // library may call a benchmark function several times while it settles on an iteration count,
    // and a repeated name would reuse the earlier connection and file.
    const QString name = prefix + QString::number(++runs);
    ConnectionSettings settings;
    settings.sqliteFile = dir.filePath(name + ".db");
    openConnection(settings, name);
    QSqlDatabase db = QSqlDatabase::database(name);
    upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps());
    return db;
}

// Builds a balanced pair from one amount: 100 gives a debit row of 100/0 and a credit row of
// 0/100, with the date, party and source document the same on both.
ledger::Document twoRowDocument(double amount)
{
    ledger::Document doc;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))}, {"PARTY_CODE", 7},
                                {"IN_DOCCODE", QString("CBPT01")}, {"IN_DOCNO", 3}};
    ledger::Row debit{"FRDB01", common};
    debit.fields += FieldValues{{"DB_AMT", amount}, {"CR_AMT", 0}};
    ledger::Row credit{"FRCR01", common};
    credit.fields += FieldValues{{"DB_AMT", 0}, {"CR_AMT", amount}};
    doc.rows = {debit, credit};
    return doc;
}

void BM_LedgerSave(benchmark::State &state)
{
    QTemporaryDir dir;
    QSqlDatabase db = freshDatabase("bench_ledger", dir);
    for (auto _ : state) {
        // Built anew for each save, inside the timed loop, so its construction counts towards the
        // ledger's time.
        ledger::Document doc = twoRowDocument(100);
        if (!ledger::save(db, doc, "BENCH").ok)
            state.SkipWithError("save failed");
    }
    // One item is one document, so the two rows of a save count once in the items per second.
    state.SetItemsProcessed(state.iterations());
}

// The same save through ODBC on PostgreSQL, where every statement is a round
// trip; runs when VANTEO_TEST_PG names the data source (scripts/with-postgres).
void BM_LedgerSaveOdbc(benchmark::State &state)
{
    const QString source = qEnvironmentVariable("VANTEO_TEST_PG");
    if (source.isEmpty()) {
        state.SkipWithError("VANTEO_TEST_PG names no data source");
        return;
    }
    static int runs = 0;
    const QString name = QString("bench_odbc%1").arg(++runs);
    QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", name);
    db.setDatabaseName(source);
    if (!db.open()) {
        state.SkipWithError("the data source does not open");
        return;
    }
    // The counter restarts at 1 in each process, so a schema of this name may remain from an
    // earlier run; CREATE SCHEMA would then fail.
    sql::run(db, "DROP SCHEMA IF EXISTS " + name + " CASCADE");
    sql::run(db, "CREATE SCHEMA " + name);
    // Must come before ensureSchema, so that unqualified table names resolve to this run's schema.
    // The setting belongs to the session and holds for this connection alone.
    sql::run(db, "SET search_path TO " + name);
    ensureSchema(db, buildSchema());
    for (auto _ : state) {
        ledger::Document doc = twoRowDocument(100);
        if (!ledger::save(db, doc, "BENCH").ok)
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations());
}

// The yardstick for the ledger API: the same two rows per document, with the counter draw and the
// date conversions inside the timed loop.
void BM_PlainInsert(benchmark::State &state)
{
    QTemporaryDir dir;
    QSqlDatabase db = freshDatabase("bench_plain", dir);
    // Thirteen columns take twelve bound values, since DOC_STATUS is a literal; the value lists
    // below must keep this order.
    const QString insert =
        "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, DB_AMT, CR_AMT, "
        "DOC_STATUS, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'APPRV', ?, ?, ?, ?)";
    for (auto _ : state) {
        // Drawn once per document and before the transaction opens; both rows carry this number.
        const qint64 number = Draw_Counter(db, "FRDB01").number;
        const QString now = dialect::toStored(QDateTime::currentDateTime());
        const QString date = dialect::toStored(QDate(2026, 12, 1));
        // One commit covers both rows. Without it each insert would commit by itself, slowing the
        // yardstick and making the ratio look better.
        db.transaction();
        sql::run(db, insert, {"FRDB01", number, date, 7, "CBPT01", 3, 100, 0, "BENCH", now, "BENCH", now});
        sql::run(db, insert, {"FRCR01", number, date, 7, "CBPT01", 3, 0, 100, "BENCH", now, "BENCH", now});
        db.commit();
    }
    state.SetItemsProcessed(state.iterations());
}

// Prints the ledger's time per document as a multiple of the plain inserts'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Calls the base class first so the usual console table still appears, then keeps the
    // per-iteration times for main.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.benchmark_name().rfind("BM_LedgerSave", 0) == 0)
                ledger = run.GetAdjustedRealTime();
            if (run.benchmark_name().rfind("BM_PlainInsert", 0) == 0)
                plain = run.GetAdjustedRealTime();
        }
    }
    double ledger = 0;
    // Stays 0 when no plain insert run is reported, for example under a filter, and main then
    // prints no ratio.
    double plain = 0;
};

} // namespace

// The adjusted times are expressed in each benchmark's own unit, so the units must match for the
// ratio to mean anything.
BENCHMARK(BM_LedgerSave)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PlainInsert)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_LedgerSaveOdbc)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    // Qt needs the application object before it loads SQL driver plugins.
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Guards the division; 300 against 200 microseconds prints 1.5x.
    if (reporter.plain > 0)
        std::cout << "ledger API / plain inserts: " << reporter.ledger / reporter.plain << "x (target 1.5x or less)\n";
    benchmark::Shutdown();
    return 0;
}
