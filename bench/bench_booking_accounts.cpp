// The booking search over a year and the accounts view of one booking, on a
// ledger of 100,000 documents in the embedded database.
#include "app/registry_kinds.h"
#include "app/registry_schema.h"
#include "booking/booking_accounts.h"
#include "booking/booking_search.h"
#include "db/code_lists.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "db/transaction.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBookings = 20000;
constexpr int kPostingsPerBooking = 4;  // a receipt pair, a hotel note, a payment: 100,000 rows in all
constexpr qint64 kShownBooking = 777;

QSqlDatabase ledgerOf100k()
{
    static QTemporaryDir dir;
    static QSqlDatabase db = [] {
        ConnectionSettings settings;
        settings.sqliteFile = dir.filePath("bench_booking.db");
        openConnection(settings, "bench_booking");
        QSqlDatabase opened = QSqlDatabase::database("bench_booking");
        upgradeSchema(opened, buildSchema(), kSchemaVersion, schemaSteps());
        sql::run(opened, "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) VALUES (1, 'CUSTOMER'), (2, 'HOTEL')");
        sql::run(opened, "INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
        sql::run(opened, "INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'MAP')");
        sql::run(opened, "DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
        sql::run(opened, "INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('LDOP', "
                         "'''CBPT01'',''FRCR01'',''ANCP01'',''FTDB01''')");
        Transaction work(opened);
        QSqlQuery insert(opened);
        insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, START_DT, IN_DOCCODE, "
                       "IN_DOCNO, PARTY_CODE, DB_AMT, CR_AMT, GRAND_TOTAL, TO_BANKID, PAY_MODEID, BANK_ID, "
                       "ROOMTYPE_CODE, MEALPLAN_CODE, FILENO, DOC_STATUS, CREATED_BY, CREATED_ON) "
                       "VALUES (?, ?, 0, ?, ?, 'CBPT01', ?, ?, ?, ?, ?, 1, 1, 0, 1, 1, ?, 'APPRV', 'BENCH', ?)");
        const QDate first(2023, 1, 1);
        auto add = [&](const QString &code, qint64 number, qint64 booking, const QDate &day, qint64 party, int db,
                       int cr) {
            const QString stamp = dialect::toStored(day);
            insert.addBindValue(code);
            insert.addBindValue(number);
            insert.addBindValue(stamp);
            insert.addBindValue(dialect::toStored(day.addDays(30)));
            insert.addBindValue(booking);
            insert.addBindValue(party);
            insert.addBindValue(db);
            insert.addBindValue(cr);
            insert.addBindValue(db + cr);
            insert.addBindValue(QString("F-%1").arg(booking));
            insert.addBindValue(stamp);
            insert.exec();
        };
        for (qint64 b = 1; b <= kBookings; ++b) {
            const QDate day = first.addDays(b % 1095);
            add("CBPT01", b, b, day, 1, 50000, 0);
            add("FRDB01", b, b, day, 1, 20000, 0);
            add("FRCR01", b, b, day, 1, 0, 20000);
            add("ANCP01", b, b, day, 2, 0, 30000);
            add("FTCR01", b, b, day, 2, 0, 10000);
        }
        work.commit();
        return opened;
    }();
    return db;
}

void BM_BookingSearchYear(benchmark::State &state)
{
    QSqlDatabase db = ledgerOf100k();
    BookingSearchFilter filter;
    filter.from = QDate(2024, 1, 1);
    filter.to = QDate(2024, 12, 31);
    qsizetype rows = 0;
    for (auto _ : state) {
        const ReadResult<GridRows> found = Booking_Search(db, filter);
        if (!found.isFound())
            state.SkipWithError("nothing found");
        rows = found.isFound() ? found->size() : 0;
    }
    state.counters["bookings"] = double(rows);
}

// The same rows fetched without making them into grid text: what the search
// costs beyond the database itself.
void BM_BookingSearchYearRawFetch(benchmark::State &state)
{
    QSqlDatabase db = ledgerOf100k();
    for (auto _ : state) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        sql::run(query,
                 "SELECT a.DOC_DATE, a.DOC_NO, a.FILENO, a.QUOTATION_NO, a.START_DT, b.PARTY_NAME, a.TOUR_DAYS, "
                 "a.TOURIST_NAME, a.TOURIST_MOBNO, a.NOOF_PAX, a.NOOF_CHILD, a.GRAND_TOTAL, a.DOC_STATUS, a.CREATED_BY, "
                 "a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, a.CNCL_BY, a.CNCL_ON FROM M_TBL_TRANSACTION a "
                 "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE WHERE a.DOC_CODE = ? AND a.DOC_DATE >= ? "
                 "AND a.DOC_DATE <= ? ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                 {QString("CBPT01"), QString("2024-01-01 00:00:00"), QString("2024-12-31 23:59:59")});
        while (query.next())
            for (int c = 0; c < 19; ++c)
                benchmark::DoNotOptimize(query.value(c));
    }
}

void BM_BookingShown(benchmark::State &state)
{
    QSqlDatabase db = ledgerOf100k();
    const CodeList codes = readCodeList(db, "LDOP");
    for (auto _ : state) {
        namespace ba = booking_accounts;
        benchmark::DoNotOptimize(ba::balance(db, codes, kShownBooking, 1));
        benchmark::DoNotOptimize(ba::moneyReceipts(db, kShownBooking));
        benchmark::DoNotOptimize(ba::hotelNotes(db, kShownBooking));
        benchmark::DoNotOptimize(ba::vehicleNotes(db, kShownBooking));
        benchmark::DoNotOptimize(ba::otherChargeNotes(db, kShownBooking));
        benchmark::DoNotOptimize(ba::outstanding(db, codes, kShownBooking));
        benchmark::DoNotOptimize(ba::receivedPaid(db, kShownBooking));
        benchmark::DoNotOptimize(ba::payments(db, kShownBooking));
        benchmark::DoNotOptimize(ba::refunds(db, kShownBooking));
        benchmark::DoNotOptimize(ba::fundAdjustments(db, kShownBooking));
    }
}

} // namespace

BENCHMARK(BM_BookingSearchYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookingSearchYearRawFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookingShown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
