// The booking list and the list of hotel stays on a ledger of 100,000
// documents: 50,000 bookings of one year, 30,000 receipts against them and
// 20,000 hotel advice notes. The booking list reads each booking's standing
// as one grouped join; against it, the same list with the standing read
// booking by booking. Embedded database.
#include "app/registry_kinds.h"
#include "app/registry_schema.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "queries/booking_standing.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_hotel_booked_rows.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBookings = 50000;
constexpr int kReceipts = 30000;
constexpr int kNotes = 20000;

void fillLedger(QSqlDatabase db)
{
    sql::run(db, "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) VALUES (7, 'RAVI TRAVELS'), (8, 'BLUE HOTEL')");
    sql::run(db, "INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP')");
    sql::run(db, "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_HEADER) VALUES (80, 'CBPT01', 'B'), "
                 "(81, 'FRCR01', 'R'), (82, 'ANCP01', 'H'), (83, 'FTCR01', 'P')");
    // The bench's own lists stand in for those a new database is made with.
    sql::run(db, "DELETE FROM M_TBL_CODES WHERE CODE IN ('PTBAL', 'ANCPBAL1')");
    sql::run(db, "INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('PTBAL', ?), ('ANCPBAL1', ?)",
             {QString("'CBPT01','FRCR01'"), QString("'ANCP01','FTCR01'")});
    sql::run(db, "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, FILENO, DOC_STATUS) "
                 "VALUES ('BLFC01', 1, 0, 'F-1', 'APPRV')");
    Transaction transaction(db);
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, START_DT, PARTY_CODE, "
                   "IN_DOCCODE, IN_DOCNO, DB_AMT, CR_AMT, GRAND_TOTAL, LEAD_NO, QUOTATION_NO, CONSLT_OPS, "
                   "MEALPLAN_CODE, NOOF_ROOM, DAYS_ROOM, NOOF_ROOMSNGL, DOC_STATUS) "
                   "VALUES (?, ?, 0, ?, ?, ?, 'CBPT01', ?, ?, ?, ?, 1, 1, 0, 1, 2, 3, 1, 'APPRV')");
    for (int document = 0; document < kBookings + kReceipts + kNotes; ++document) {
        const qint64 booking = 1 + document % kBookings;
        const QString date = dialect::toStored(QDate(2026, 1, 1).addDays(document % 365));
        QString code = "CBPT01", db_amt = "10000", cr_amt = "0";
        qint64 number = booking, party = 7;
        if (document >= kBookings + kReceipts) {
            code = "ANCP01", db_amt = "0", cr_amt = "4500", number = document, party = 8;
        } else if (document >= kBookings) {
            code = "FRCR01", db_amt = "0", cr_amt = "2500.50", number = document;
        }
        for (const QVariant &value : QVariantList{code, number, date, date, party, booking, db_amt, cr_amt,
                                                  code == "CBPT01" ? db_amt : cr_amt})
            insert.addBindValue(value);
        insert.exec();
    }
    transaction.commit();
}

struct Ledger {
    QTemporaryDir dir;
    QSqlDatabase db;
    Ledger()
    {
        ConnectionSettings settings;
        settings.sqliteFile = dir.filePath("lists.db");
        openConnection(settings, "bench_lists");
        db = QSqlDatabase::database("bench_lists");
        upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps());
        fillLedger(db);
    }
};

Ledger &ledgerOf100k()
{
    static Ledger ledger;
    return ledger;
}

BookingListFilter wholeYear()
{
    BookingListFilter filter;
    filter.dates = {QDate(2026, 1, 1), QDate(2026, 12, 31), "DOC_DATE", "APPRV"};
    return filter;
}

void BM_BookingListGrouped(benchmark::State &state)
{
    Ledger &ledger = ledgerOf100k();
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    for (auto _ : state) {
        const BookingList list = readBookingList(ledger.db, codes, wholeYear());
        if (list.listed.rows.size() != kBookings)
            state.SkipWithError("wrong bookings");
    }
}
BENCHMARK(BM_BookingListGrouped)->Unit(benchmark::kMillisecond);

// The list without its standing, then the standing read for every booking.
void BM_BookingListBookingByBooking(benchmark::State &state)
{
    Ledger &ledger = ledgerOf100k();
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    const CodeList none;
    for (auto _ : state) {
        const BookingList list = readBookingList(ledger.db, none, wholeYear());
        for (const ListedRow &row : list.listed.rows)
            if (!readBookingStanding(ledger.db, codes, StandingSide::Customer, row.cells[2].toLongLong(), 7)
                     .isFound())
                state.SkipWithError("standing failed");
    }
}
BENCHMARK(BM_BookingListBookingByBooking)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HotelStaysGrouped(benchmark::State &state)
{
    Ledger &ledger = ledgerOf100k();
    const CodeList codes = readCodeList(ledger.db, "ANCPBAL1");
    StayListFilter filter;
    filter.dates = {QDate(2026, 1, 1), QDate(2026, 12, 31), "START_DT", "APPRV"};
    for (auto _ : state) {
        const StayList list = readStayList(ledger.db, codes, filter);
        if (list.listed.rows.size() != kNotes)
            state.SkipWithError("wrong stays");
    }
}
BENCHMARK(BM_HotelStaysGrouped)->Unit(benchmark::kMillisecond);

// One month of bookings: about a twelfth of the list, what an office asks first.
void BM_BookingListOneMonth(benchmark::State &state)
{
    Ledger &ledger = ledgerOf100k();
    const CodeList codes = readCodeList(ledger.db, "PTBAL");
    BookingListFilter filter = wholeYear();
    filter.dates.to = QDate(2026, 1, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(readBookingList(ledger.db, codes, filter));
}
BENCHMARK(BM_BookingListOneMonth)->Unit(benchmark::kMillisecond);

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
