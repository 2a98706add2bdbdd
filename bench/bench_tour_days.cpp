// The tour-wise list of quotation lines on 100,000 tour days: the booking
// test as one EXISTS in the list's own read, against the same list made as it
// was first specified, a look-up of the booking per listed day one after the
// other. Both must give the same rows and bands; prints the ratio.
//
// On the embedded database by default; on PostgreSQL when started through
// scripts/with-postgres (through ODBC, or Qt's own driver with
// VANTEO_PG_DRIVER=QPSQL).
#include "vanteo/registry_schema.h"
#include "db/connection.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "quotation/register/register_reads.h"
#include "quotation/register/tour_day_list.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>
#include <memory>

namespace {

constexpr int kQuotations = 10000;
constexpr int kDaysPerLine = 5; // a hotel line and a vehicle line each: 10 tour days a quotation
// 10,000 * 5 * 2 = 100,000 rows, the number fill() must find in the quotation table when it is
// done.
constexpr int kTourDays = kQuotations * kDaysPerLine * 2;
// Day 0 of BENCH_DAYS and, with kLastDay, the range both lists ask for. The latest generated tour
// day is day 354 + 4 = 358, so no row falls outside the range.
const QDate kFirstDay(2025, 1, 1);
const QDate kLastDay(2025, 12, 31);

// The generated office: quotation q of lead 100000 + q (party 1 + q % 500)
// starts on day (q * 37) % 355 of 2025 with five hotel nights and five
// vehicle days; four quotations in five are booked, one booking in ten cancelled.
class TourDayData {
public:
    // The data is made on the first call and shared by the check and both benchmarks for the rest
    // of the process, so they read the same rows.
    static TourDayData &get()
    {
        static TourDayData data;
        return data;
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Empty when the data can be used. The constructor cannot return a failure, so callers look
    // here before they read.
    QString error;

private:
    TourDayData()
    {
        m_name = "bench_tour_days";
        if (!open())
            return;
        // The tables come from the program's own schema steps; fill() relies on them and adds only
        // BENCH_DAYS itself.
        const SchemaCheck made = upgradeSchema(db(), buildSchema(), kSchemaVersion, schemaSteps());
        if (!made.ok()) {
            error = "schema: " + schemaCheckMessage(made);
            return;
        }
        fill();
    }

    // Leaves an open connection named m_name on an empty database, or sets `error` and returns
    // false. The environment decides the engine.
    bool open()
    {
        const QString source = qEnvironmentVariable("VANTEO_TEST_PG");
        if (source.isEmpty()) {
            ConnectionSettings settings;
            settings.sqliteFile = m_dir.filePath("tour_days.db");
            openConnection(settings, m_name);
            return db().isOpen() || fail("the embedded database does not open");
        }
        // The two drivers are told the server differently: QPSQL takes host, port, database and
        // user apart, ODBC takes the whole of VANTEO_TEST_PG as its data source.
        const bool qpsql = qEnvironmentVariable("VANTEO_TEST_PG_DRIVER") == "QPSQL";
        QSqlDatabase pg = QSqlDatabase::addDatabase(qpsql ? "QPSQL" : "QODBC", m_name);
        if (qpsql) {
            pg.setHostName(qEnvironmentVariable("VANTEO_TEST_PG_HOST"));
            pg.setPort(qEnvironmentVariable("VANTEO_TEST_PG_PORT").toInt());
            pg.setDatabaseName(qEnvironmentVariable("VANTEO_TEST_PG_DB"));
            pg.setUserName(qEnvironmentVariable("VANTEO_TEST_PG_USER"));
        } else {
            pg.setDatabaseName(source);
        }
        if (!pg.open())
            return fail("PostgreSQL does not open: " + pg.lastError().text());
        // The schema is dropped and made again, so rows of an earlier run cannot mix with these.
        // search_path belongs to the session, which lets the unqualified table names below find
        // this schema.
        runDdl(pg, "DROP SCHEMA IF EXISTS bench_tour_days CASCADE");
        runDdl(pg, "CREATE SCHEMA bench_tour_days");
        runDdl(pg, "SET search_path TO bench_tour_days");
        return true;
    }

    bool fail(const QString &why)
    {
        error = why;
        return false;
    }

    // Keeps the first failure, which is the one that explains those after it; the statements that
    // follow still run. The start of the statement tells which one it was.
    void run(const QString &statement, const QVariantList &values = {})
    {
        const Outcome done = sql::run(db(), statement, values);
        if (!done && error.isEmpty())
            error = statement.left(60) + ": " + done.error;
    }

    void fill()
    {
        QSqlDatabase d = db();
        // One transaction around all the inserts, so that they are not committed one by one.
        d.transaction();
        run("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'MAP')");
        run("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
        run("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
        // The stored text of each day by its number, so that the INSERTs below find dates through
        // a join and need no date arithmetic in SQL, which differs between the engines.
        runDdl(d, "CREATE TABLE BENCH_DAYS (K INTEGER PRIMARY KEY, DAY_TEXT VARCHAR(19))");
        for (int k = 0; k < 366; ++k)
            run("INSERT INTO BENCH_DAYS (K, DAY_TEXT) VALUES (?, ?)", {k, dialect::toStored(kFirstDay.addDays(k))});
        // Inside the INSERT: the ODBC driver reads a statement that begins with
        // WITH through a cursor when its data source fetches by cursor.
        const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ";
        // n counts from 0 up to and including the number put in for %1: 499 gives 500 parties,
        // with codes 1 to 500, the same range that 1 + i % 500 picks from below.
        run("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) " + numbers.arg(499) +
            "SELECT i + 1, 'PARTY ' || i, 1 FROM n");
        // n starts at 0, which WHERE i > 0 drops, leaving leads 100001 to 110000 for quotations 1
        // to 10,000.
        run("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, FILENO, TOURIST_NAME, DOC_DESC) " +
            numbers.arg(kQuotations) +
            "SELECT 'BLFC01', 100000 + i, '2024-12-01 00:00:00', 1 + i % 500, 'F-' || i, 'TOURIST ' || i, 'TRIP' "
            "FROM n WHERE i > 0");
        // A booking carries both the lead and the quotation number, the pair the look-up asks for.
        // Of quotations 1 to 10, numbers 5 and 10 get no booking and number 1 gets a cancelled
        // one.
        run("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, LEAD_NO, QUOTATION_NO, "
            "DOC_STATUS) " +
            numbers.arg(kQuotations) + "SELECT 'CBPT01', i, '2024-12-05 00:00:00', 1 + i % 500, 100000 + i, i, "
            "CASE WHEN i % 10 = 1 THEN 'CNCL' ELSE 'APPRV' END FROM n WHERE i > 0 AND i % 5 <> 0");
        // Five rows a quotation, counted from 0 to 49,999: i / 5 + 1 is the quotation and i % 5
        // the day within it. Row 7 is quotation 2, which starts on day 2 * 37 % 355 = 74, so the
        // row is tour day 76 and the check-out is day 79.
        const QString days = QString::number(kQuotations * kDaysPerLine - 1);
        run("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, DOC_DATE, IN_DOCCODE, "
            "LEAD_NO, ITINERARY_NO, TOUR_DATE, CHKOT_DT, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE, "
            "MEALPLAN_CODE, NOOF_ROOM, NOOF_ROOMSNGL, DOC_STATUS) " +
            numbers.arg(days) +
            "SELECT 'QGBL03', i / 5 + 1, 1, 'HOTEL', D.DAY_TEXT, '2024-12-01 00:00:00', 'QGBL01', 100000 + i / 5 + 1, "
            "1, S.DAY_TEXT, E.DAY_TEXT, 'HOTEL ' || (i % 97), 'COCHIN', 1, 'TWIN', 1, 2, 1, 'APPRV' FROM n "
            "JOIN BENCH_DAYS S ON S.K = ((i / 5 + 1) * 37) % 355 "
            "JOIN BENCH_DAYS D ON D.K = ((i / 5 + 1) * 37) % 355 + i % 5 "
            "JOIN BENCH_DAYS E ON E.K = ((i / 5 + 1) * 37) % 355 + 5");
        // The vehicle rows use the same numbering, but end on the last day of use, start + 4,
        // where the hotel rows end on the morning after the fifth night, start + 5.
        run("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, DOC_DATE, IN_DOCCODE, "
            "LEAD_NO, ITINERARY_NO, TOUR_DATE, CHKOT_DT, VEH_BRANDID, NOOF_VEH, DOC_STATUS) " +
            numbers.arg(days) +
            "SELECT 'QGBL03', i / 5 + 1, 2, 'VEHICLE', D.DAY_TEXT, '2024-12-01 00:00:00', 'QGBL01', "
            "100000 + i / 5 + 1, 1, S.DAY_TEXT, E.DAY_TEXT, 1, 2, 'APPRV' FROM n "
            "JOIN BENCH_DAYS S ON S.K = ((i / 5 + 1) * 37) % 355 "
            "JOIN BENCH_DAYS D ON D.K = ((i / 5 + 1) * 37) % 355 + i % 5 "
            "JOIN BENCH_DAYS E ON E.K = ((i / 5 + 1) * 37) % 355 + 4");
        d.commit();
        // After the commit, so that the planner's statistics describe the filled tables for both
        // lists alike.
        runDdl(d, "ANALYZE");
        const qint64 made =
            sql::scalar(d, "SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03'").toLongLong();
        // A join that finds no day drops its row without an error, which this count brings to
        // light. An earlier error is kept.
        if (error.isEmpty() && made != kTourDays)
            error = QString("made %1 tour days instead of %2").arg(made).arg(kTourDays);
    }

    // Holds the embedded database's file and is deleted with this object, so the data is made anew
    // in each process.
    QTemporaryDir m_dir;
    QString m_name;
};

TourDayFilter wholeYear()
{
    TourDayFilter filter;
    filter.from = kFirstDay;
    filter.to = kLastDay;
    // A fixed day in place of the current one: it seeds the band, and the bands should not depend
    // on when the benchmark runs.
    filter.today = QDate(2025, 6, 1);
    return filter;
}

// The list as first specified: the main read without the booking test, then
// a look-up per listed day, the band moving only over the days that have one.
Outcome listWithLookUps(QSqlDatabase db, const TourDayFilter &filter, const TourDaySink &sink)
{
    using namespace register_reads;
    QSqlQuery rows(db);
    // The rows are read once from first to last, so Qt need not cache those already passed.
    rows.setForwardOnly(true);
    // The values are taken by position below: 5 is the lead and 19 the quotation number. ROW_ID
    // ends the ordering so that equal days still come in one fixed order, which the row by row
    // comparison needs.
    Outcome read = sql::run(
        rows,
        "SELECT D.CONS_TOURDT, B.VEH_BRAND, D.NOOF_VEH, D.TOUR_DATE, D.CHKOT_DT, D.LEAD_NO, L.FILENO, L.TOURIST_NAME, "
        "P.PARTY_NAME, D.HOTEL_NAME, D.HOTEL_PLACE, M.MEAL_PLAN, R.ROOM_TYPE AS MASTER_ROOM_TYPE, D.ROOM_TYPE, "
        "D.NOOF_ROOM, D.NOOF_ROOMSNGL, D.NOOF_EXTBED, D.NOOF_CWB, D.NOOF_CNB, D.DOC_NO FROM M_TBL_QUOTATION D "
        "JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = 'BLFC01' AND L.DOC_NO = D.LEAD_NO "
        "JOIN M_TBL_PARTY P ON P.PARTY_CODE = L.PARTY_CODE "
        "LEFT JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = D.MEALPLAN_CODE "
        "LEFT JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = D.ROOMTYPE_CODE "
        "LEFT JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = D.VEH_BRANDID "
        "WHERE D.DOC_CODE = 'QGBL03' AND D.CONS_TOURDT >= ? AND D.CONS_TOURDT <= ? "
        "AND D.ACCOUNT_DESC IN ('HOTEL', 'VEHICLE') ORDER BY D.CONS_TOURDT, D.TOUR_DATE, D.DOC_NO DESC, D.ROW_ID",
        {dialect::toStored(filter.from), dialect::endOfDay(filter.to)});
    if (!read)
        return read;
    // A second query on the same connection, since `rows` is still being read while it runs.
    QSqlQuery booking(db);
    const DateText dates;
    quint32 band = tour_day_list::kFirstBand;
    // The band changes when a start differs from the one before, and the first line is compared
    // with today. Here the first listed tour starts in January, not on 1 June, so the list opens
    // with the second band.
    QString remembered = dialect::toStored(filter.today);
    TourDayLine line;
    while (rows.next()) {
        read = sql::run(booking,
                        "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND LEAD_NO = ? AND "
                        "QUOTATION_NO = ?",
                        {rows.value(5), rows.value(19)});
        if (!read)
            return read;
        // Skipped before the band is touched: an unbooked tour between two lines of the same start
        // must not change their colour. The booking's status is not asked, so cancelled bookings
        // count too.
        if (!booking.next() || booking.value(0).toLongLong() == 0)
            continue;
        // A null start and a blank one compare equal, so neither moves the band after the other.
        const QString start = rows.value(3).isNull() ? QString() : rows.value(3).toString().trimmed();
        if (start != remembered) {
            band = band == tour_day_list::kFirstBand ? tour_day_list::kSecondBand : tour_day_list::kFirstBand;
            remembered = start;
        }
        line.band = band;
        // Cells 0, 3 and 4 are dates and the rest text; with columns 5 to 19 a line has 20 cells
        // in the order of the SELECT.
        line.cells = {dates.dateTime(rows.value(0)), text(rows.value(1)), text(rows.value(2)),
                      dates.dateTime(rows.value(3)), dates.dateTime(rows.value(4))};
        for (int column = 5; column <= 19; ++column)
            line.cells << text(rows.value(column));
        sink(line);
    }
    return Outcome::done();
}

using Lister = Outcome (*)(QSqlDatabase, const TourDayFilter &, const TourDaySink &);

// The body of both benchmarks, which differ in the lister alone. The data is fetched before the
// loop, so making it is not timed.
void listTourDays(benchmark::State &state, Lister lister)
{
    TourDayData &data = TourDayData::get();
    if (!data.error.isEmpty()) {
        state.SkipWithError(data.error.toStdString().c_str());
        return;
    }
    qint64 listed = 0;
    for (auto _ : state) {
        // Set back in each round, so that the counter shows the lines of one list and not the sum
        // of all rounds. Eight quotations in ten are booked, so the look-up way lists 80,000 of
        // the 100,000 days.
        listed = 0;
        const Outcome read = lister(data.db(), wholeYear(), [&listed](const TourDayLine &) { ++listed; });
        if (!read) {
            state.SkipWithError(read.error.toStdString().c_str());
            return;
        }
    }
    state.counters["tour_days"] = kTourDays;
    state.counters["listed"] = double(listed);
}

void BM_TourDaysOneRead(benchmark::State &state) { listTourDays(state, &TourDay_List); }
void BM_TourDaysLookUpPerDay(benchmark::State &state) { listTourDays(state, &listWithLookUps); }

// Both ways list the same rows with the same bands.
bool sameLists()
{
    TourDayData &data = TourDayData::get();
    if (!data.error.isEmpty()) {
        std::cerr << "no data: " << data.error.toStdString() << "\n";
        return false;
    }
    QList<TourDayLine> one, perDay;
    TourDay_List(data.db(), wholeYear(), [&one](const TourDayLine &line) { one << line; });
    listWithLookUps(data.db(), wholeYear(), [&perDay](const TourDayLine &line) { perDay << line; });
    // Two empty lists would agree about nothing, so they count as a failure.
    bool same = one.size() == perDay.size() && !one.isEmpty();
    for (qsizetype i = 0; same && i < one.size(); ++i)
        same = one[i].cells == perDay[i].cells && one[i].band == perDay[i].band;
    std::cout << "tour days " << kTourDays << ", listed " << one.size() << " and " << perDay.size()
              << (same ? ": the same rows and bands\n" : ": THE LISTS DIFFER\n");
    return same;
}

// Prints the usual table and keeps the time per round of both benchmarks for the ratio main()
// prints at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Compared by its beginning, because the library adds settings such as the minimum
            // time or the number of iterations to the name.
            if (run.benchmark_name().rfind("BM_TourDaysOneRead", 0) == 0)
                oneRead = run.GetAdjustedRealTime();
            if (run.benchmark_name().rfind("BM_TourDaysLookUpPerDay", 0) == 0)
                perDay = run.GetAdjustedRealTime();
        }
    }
    double oneRead = 0;
    double perDay = 0;
};

} // namespace

BENCHMARK(BM_TourDaysOneRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// A fixed three rounds, because each one sends 100,000 look-ups besides the main read. Both
// benchmarks report in milliseconds, so their times divide directly.
BENCHMARK(BM_TourDaysLookUpPerDay)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Run before the timing: it makes the data, and its result becomes the exit code, so a
    // speed-up that changes the list fails the run.
    const bool same = sameLists();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Both times stay 0 until reported, so a run filtered to one benchmark prints no ratio.
    if (reporter.oneRead > 0 && reporter.perDay > 0)
        std::cout << "look-up per day / one read: " << reporter.perDay / reporter.oneRead << "x\n";
    benchmark::Shutdown();
    return same ? 0 : 1;
}
