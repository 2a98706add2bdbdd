// The balances grid of a bulk posting: one party's open balances over 5,000
// bookings in a ledger of 100,000 documents, read as one grouped statement,
// against the same balances read booking by booking. Embedded database.
#include "app/registry_kinds.h"
#include "app/registry_schema.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "postings/fund_adjustment/booking_balance.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBookings = 5000;
constexpr int kDocuments = 100000;
constexpr qint64 kParty = 7;

// 5,000 bookings of one party, each with its own row and 19 receipts,
// payments and adjustments: 100,000 documents in all.
void fillLedger(QSqlDatabase db)
{
    sql::run(db, "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (7, 'RAVI TRAVELS', 1)");
    sql::run(db, "DELETE FROM MST_DOCUMENTCODES WHERE DOC_CODE IN ('CBPT01', 'FAAN01', 'FTCR01', 'FRCR01')");
    sql::run(db, "DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
    sql::run(db, "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_HEADER) VALUES (80, 'CBPT01', 'B'), "
                 "(81, 'FAAN01', 'A'), (82, 'FTCR01', 'P'), (84, 'FRCR01', 'R')");
    sql::run(db, "INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('LDOP', ?)",
             {QString("'CBPT01','FAAN01','FTCR01','FRCR01'")});
    const char *codes[] = {"FRCR01", "FTCR01", "FAAN01"};
    Transaction transaction(db);
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, "
                   "IN_DOCNO, DB_AMT, CR_AMT, DOC_STATUS) VALUES (?, ?, 0, ?, ?, 'CBPT01', ?, ?, ?, 'APPRV')");
    const QString date = dialect::toStored(QDate(2026, 3, 1));
    qint64 number = 0;
    for (int document = 0; document < kDocuments; ++document) {
        const qint64 booking = 1 + document % kBookings;
        const bool own = document < kBookings;
        insert.addBindValue(own ? QString("CBPT01") : QString(codes[document % 3]));
        insert.addBindValue(own ? booking : ++number);
        insert.addBindValue(date);
        insert.addBindValue(kParty);
        insert.addBindValue(booking);
        insert.addBindValue(own ? QString("10000") : QString("0"));
        insert.addBindValue(own ? QString("0") : QString("100.25"));
        insert.exec();
    }
    transaction.commit();
}

struct Ledger {
    QTemporaryDir dir;
    QSqlDatabase db;
    CodeList codes;
    Ledger()
    {
        ConnectionSettings settings;
        settings.sqliteFile = dir.filePath("balances.db");
        openConnection(settings, "bench_balances");
        db = QSqlDatabase::database("bench_balances");
        upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps());
        fillLedger(db);
        codes = BookingBalance_Codes(db);
    }
};

Ledger &ledgerOf100k()
{
    static Ledger ledger;
    return ledger;
}

void BM_BalancesGrouped(benchmark::State &state)
{
    Ledger &ledger = ledgerOf100k();
    for (auto _ : state) {
        const auto open = BookingBalance_Open(ledger.db, ledger.codes, kParty);
        if (!open.isFound() || open->size() != kBookings)
            state.SkipWithError("wrong balances");
    }
}
BENCHMARK(BM_BalancesGrouped)->Unit(benchmark::kMillisecond);

void BM_BalancesBookingByBooking(benchmark::State &state)
{
    Ledger &ledger = ledgerOf100k();
    for (auto _ : state)
        for (qint64 booking = 1; booking <= kBookings; ++booking)
            if (!BookingBalance_Of(ledger.db, ledger.codes, booking, kParty).isFound())
                state.SkipWithError("balance failed");
}
BENCHMARK(BM_BalancesBookingByBooking)->Unit(benchmark::kMillisecond)->Iterations(3);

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
