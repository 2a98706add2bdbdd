// The ledgers and balance queries on 100,000 bookings, each with a receipt,
// a payment and a hotel advice note (700,000 ledger rows): one party's ledger
// against its raw statement, the outstanding list, and the party ledger by
// booking and the unmatched counts against the per-booking reads they replace.
// Embedded database.
#include "app/registry_kinds.h"
#include "app/registry_schema.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "queries/ledger_details.h"
#include "queries/outstanding_list.h"
#include "queries/party_ledger_cbpt.h"
#include "queries/unmatched_counts.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBookings = 100000;
constexpr int kCustomers = 1000; // parties 1 .. 1000, 100 bookings each
constexpr int kHotels = 200;     // parties 5001 .. 5200, 500 bookings each
constexpr qint64 kCustomer = 17;
constexpr qint64 kHotel = 5017;

QDate dayOf(int booking) { return QDate(2025, 1, 1).addDays(booking % 365); }

void fill(QSqlDatabase db)
{
    Transaction transaction(db);
    sql::run(db, "INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'HOTEL')");
    QSqlQuery party(db);
    party.prepare("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (?, ?, ?)");
    for (int p = 1; p <= kCustomers; ++p) {
        party.addBindValue(p), party.addBindValue(QString("CUSTOMER %1").arg(p)), party.addBindValue(1);
        party.exec();
    }
    for (int p = 5001; p <= 5000 + kHotels; ++p) {
        party.addBindValue(p), party.addBindValue(QString("HOTEL %1").arg(p)), party.addBindValue(2);
        party.exec();
    }
    QSqlQuery row(db);
    row.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, START_DT, PARTY_CODE, IN_DOCCODE, "
                "IN_DOCNO, DB_AMT, CR_AMT, DOC_STATUS, QUOTATION_NO, LEAD_NO, CBPTSTATUS_CODE, DOC_DESC, CREATED_BY, "
                "CREATED_ON) VALUES (?, ?, 0, ?, ?, ?, 'CBPT01', ?, ?, ?, 'APPRV', ?, ?, 0, 'A POSTING', 'CLERK', ?)");
    QSqlQuery line(db);
    line.prepare("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACCOUNT_DESC) VALUES ('QGBL02', ?, ?)");
    auto add = [&](const char *code, int no, int booking, int partyCode, const char *debit, const char *credit) {
        const QString date = dialect::toStored(dayOf(booking));
        for (const QVariant &v : QVariantList{QString(code), no, date, date, partyCode, booking, QString(debit),
                                              QString(credit), booking, booking, date})
            row.addBindValue(v);
        row.exec();
    };
    for (int b = 1; b <= kBookings; ++b) {
        const int customer = 1 + b % kCustomers;
        const int hotel = 5001 + b % kHotels;
        add("CBPT01", b, b, customer, "10000", "0");
        add("FRDB01", b, b, customer, "4000", "0");
        add("FRCR01", b, b, customer, "0", "4000");
        add("ANCP01", b, b, hotel, "0", "7000");
        add("FTCR01", b, b, hotel, "0", "3000");
        add("FTDB01", b, b, hotel, "3000", "0");
        add("ANCP02", b, b, hotel, "0", "500");
        for (const char *kind : {"HOTEL", "HOTEL", "VEHICLE"}) {
            line.addBindValue(b), line.addBindValue(QString(kind));
            line.exec();
        }
    }
    transaction.commit();
}

struct Books {
    QTemporaryDir dir;
    QSqlDatabase db;
    CodeList codes;
    Books()
    {
        ConnectionSettings settings;
        settings.sqliteFile = dir.filePath("queries.db");
        openConnection(settings, "bench_queries");
        db = QSqlDatabase::database("bench_queries");
        upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps());
        fill(db);
        sql::run(db, "ANALYZE");
        codes = readCodeList(db, "LDOP");
    }
};

Books &books()
{
    static Books b;
    return b;
}

void BM_PartyLedgerYear(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const PartyLedger l = LedgerDetails_Load(b.db, b.codes, kCustomer, QDate(2025, 1, 1), QDate(2025, 12, 31));
        if (l.postings.failed() || l.postings.rows.size() != 200)
            state.SkipWithError("wrong ledger");
    }
}
BENCHMARK(BM_PartyLedgerYear)->Unit(benchmark::kMillisecond);

// The detail statement alone, every column fetched: what the ledger costs at least.
void BM_PartyLedgerRawDetail(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        QSqlQuery q(b.db);
        q.setForwardOnly(true);
        sql::run(q,
                 "SELECT DOC_CODE, DOC_DATE, DOC_NO, DOC_DESC, DB_AMT, CR_AMT, CREATED_ON, CREATED_BY FROM "
                 "M_TBL_TRANSACTION WHERE " +
                     b.codes.inCondition("DOC_CODE") +
                     " AND PARTY_CODE = ? AND DOC_STATUS = 'APPRV' AND DOC_DATE >= ? AND DOC_DATE <= ? "
                     "ORDER BY DOC_DATE DESC, DOC_NO DESC",
                 b.codes.values() << kCustomer << QString("2025-01-01 00:00:00") << QString("2025-12-31 23:59:59"));
        int rows = 0;
        while (q.next()) {
            for (int c = 0; c < 8; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        if (rows != 200)
            state.SkipWithError("wrong rows");
    }
}
BENCHMARK(BM_PartyLedgerRawDetail)->Unit(benchmark::kMillisecond);

void BM_OutstandingList(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const OutstandingList l = Outstanding_Load(b.db, b.codes, BalanceSide::Debit, OutstandingOrder::HighestFirst);
        if (l.lines.rows.size() != kCustomers)
            state.SkipWithError("wrong list");
    }
}
BENCHMARK(BM_OutstandingList)->Unit(benchmark::kMillisecond);

void BM_PartyByBookingJoined(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const PartyBookingLedger l = PartyLedgerCbpt_Load(b.db, b.codes, QString::number(kHotel));
        if (l.lines.rows.size() != kBookings / kHotels)
            state.SkipWithError("wrong bookings");
    }
}
BENCHMARK(BM_PartyByBookingJoined)->Unit(benchmark::kMillisecond);

// The grouped read, then the booking's own row read for each booking.
void BM_PartyByBookingLoop(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        QSqlQuery groups(b.db);
        groups.setForwardOnly(true);
        sql::run(groups,
                 "SELECT T.IN_DOCNO, SUM(T.DB_AMT), SUM(T.CR_AMT) FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P "
                 "ON P.PARTY_CODE = T.PARTY_CODE WHERE " +
                     b.codes.inCondition("T.DOC_CODE") +
                     " AND T.IN_DOCCODE = 'CBPT01' AND T.PARTY_CODE = ? AND T.DOC_STATUS = 'APPRV' GROUP BY "
                     "T.IN_DOCNO HAVING SUM(T.DB_AMT) - SUM(T.CR_AMT) <> 0 ORDER BY T.IN_DOCNO DESC",
                 b.codes.values() << kHotel);
        QSqlQuery booking(b.db);
        booking.prepare("SELECT P.PARTY_NAME, T.PARTY_CODE, T.DOC_DATE FROM M_TBL_TRANSACTION T INNER JOIN "
                        "M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE WHERE T.DOC_CODE = 'CBPT01' AND T.DOC_NO = ? "
                        "AND T.DOC_STATUS = 'APPRV'");
        int rows = 0;
        while (groups.next()) {
            booking.addBindValue(groups.value(0));
            booking.exec();
            if (booking.next())
                ++rows;
        }
        if (rows != kBookings / kHotels)
            state.SkipWithError("wrong bookings");
    }
}
BENCHMARK(BM_PartyByBookingLoop)->Unit(benchmark::kMillisecond);

// Tours starting in March and April: about 16,500 bookings.
void BM_UnmatchedJoined(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const auto l = Unmatched_Load(b.db, QDate(2025, 3, 1), QDate(2025, 4, 30), std::nullopt);
        if (l.failed() || l.rows.isEmpty() || l.rows.first().quotationHotels != 2)
            state.SkipWithError("wrong counts");
    }
}
BENCHMARK(BM_UnmatchedJoined)->Unit(benchmark::kMillisecond);

// The bookings read, then four counts read for each.
void BM_UnmatchedLoop(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        QSqlQuery bookings(b.db);
        bookings.setForwardOnly(true);
        sql::run(bookings,
                 "SELECT K.DOC_NO, K.QUOTATION_NO FROM M_TBL_TRANSACTION K INNER JOIN M_TBL_CBPT_STATUS S ON "
                 "S.CBPTSTATUS_CODE = K.CBPTSTATUS_CODE WHERE K.DOC_CODE = 'CBPT01' AND K.DOC_STATUS = 'APPRV' AND "
                 "K.START_DT >= ? AND K.START_DT <= ? ORDER BY K.DOC_DATE DESC, K.DOC_NO DESC",
                 {QString("2025-03-01 00:00:00"), QString("2025-04-30 23:59:59")});
        QSqlQuery lines(b.db), notes(b.db);
        lines.prepare("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ? AND "
                      "ACCOUNT_DESC = ?");
        notes.prepare("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND IN_DOCNO = ? AND "
                      "DOC_STATUS = 'APPRV'");
        qint64 total = 0;
        while (bookings.next()) {
            for (const char *kind : {"HOTEL", "VEHICLE"}) {
                lines.addBindValue(bookings.value(1)), lines.addBindValue(QString(kind));
                lines.exec();
                total += lines.next() ? lines.value(0).toLongLong() : 0;
            }
            for (const char *code : {"ANCP01", "ANCP02"}) {
                notes.addBindValue(QString(code)), notes.addBindValue(bookings.value(0));
                notes.exec();
                total += notes.next() ? notes.value(0).toLongLong() : 0;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_UnmatchedLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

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
