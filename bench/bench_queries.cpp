// The ledgers and balance queries on the shared ledger of a million rows
// (ledger_data.h, some 32 years): one party's ledger against its raw
// statement, the outstanding list, the party ledger by booking and the
// unmatched counts against the per-booking reads they replace, and the party
// ledger by booking's form: its rows read against its grid filled and first
// screen painted (goal: within 2x). Embedded database; on PostgreSQL under
// scripts/with-postgres.
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "db/code_lists.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "ledger_data.h"
#include "queries/frm_PartyLedger_CBPT.h"
#include "queries/ledger_details.h"
#include "queries/outstanding_list.h"
#include "queries/party_ledger_cbpt.h"
#include "queries/unmatched_counts.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kLedgerRows = 1000000;
constexpr qint64 kCustomer = 17;
constexpr qint64 kHotel = LedgerData::kHotelBase + 17;
// Four years of one customer: about 200 ledger rows.
const QDate kYearsFrom = LedgerData::lastDay().addYears(-4).addDays(1);

struct Books {
    QSqlDatabase db;
    CodeList codes;
    Books() : db(LedgerData::ofSize(kLedgerRows).db()), codes(readCodeList(db, "LDOP")) {}
};

Books &books()
{
    static Books b;
    return b;
}

void BM_PartyLedgerYears(benchmark::State &state)
{
    Books &b = books();
    qsizetype rows = 0;
    for (auto _ : state) {
        const PartyLedger l = LedgerDetails_Load(b.db, b.codes, kCustomer, kYearsFrom, LedgerData::lastDay());
        rows = l.postings.rows.size();
        if (l.postings.failed() || rows == 0)
            state.SkipWithError("no ledger");
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PartyLedgerYears)->Unit(benchmark::kMillisecond);

// The detail statement alone, every column fetched: what the ledger costs at least.
void BM_PartyLedgerRawDetail(benchmark::State &state)
{
    Books &b = books();
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q(b.db);
        q.setForwardOnly(true);
        sql::run(q,
                 "SELECT DOC_CODE, DOC_DATE, DOC_NO, DOC_DESC, DB_AMT, CR_AMT, CREATED_ON, CREATED_BY FROM "
                 "M_TBL_TRANSACTION WHERE " +
                     b.codes.inCondition("DOC_CODE") +
                     " AND PARTY_CODE = ? AND DOC_STATUS = 'APPRV' AND DOC_DATE >= ? AND DOC_DATE <= ? "
                     "ORDER BY DOC_DATE DESC, DOC_NO DESC",
                 b.codes.values() << kCustomer << dialect::toStored(kYearsFrom)
                                  << dialect::toStored(QDateTime(LedgerData::lastDay(), QTime(23, 59, 59))));
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 8; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        if (rows == 0)
            state.SkipWithError("no rows");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PartyLedgerRawDetail)->Unit(benchmark::kMillisecond);

void BM_OutstandingList(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const OutstandingList l = Outstanding_Load(b.db, b.codes, BalanceSide::Debit, OutstandingOrder::HighestFirst);
        if (l.lines.rows.isEmpty())
            state.SkipWithError("no list");
    }
}
BENCHMARK(BM_OutstandingList)->Unit(benchmark::kMillisecond);

void BM_PartyByBookingJoined(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const PartyBookingLedger l = PartyLedgerCbpt_Load(b.db, b.codes, QString::number(kHotel));
        if (l.lines.rows.isEmpty())
            state.SkipWithError("no bookings");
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
        if (rows == 0)
            state.SkipWithError("no bookings");
    }
}
BENCHMARK(BM_PartyByBookingLoop)->Unit(benchmark::kMillisecond);

// Tours starting in March and April of the last year: about 480 bookings.
const QDate kToursFrom(LedgerData::lastDay().year(), 3, 1), kToursTo(LedgerData::lastDay().year(), 4, 30);

void BM_UnmatchedJoined(benchmark::State &state)
{
    Books &b = books();
    for (auto _ : state) {
        const auto l = Unmatched_Load(b.db, kToursFrom, kToursTo, std::nullopt);
        if (l.failed() || l.rows.isEmpty())
            state.SkipWithError("no counts");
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
                 {dialect::toStored(kToursFrom), dialect::toStored(QDateTime(kToursTo, QTime(23, 59, 59)))});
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The party ledger by booking of one customer: round by round, its rows read
// alone, then its form's "Show Record" (the rows read, the grids filled) and
// the grids' first screen painted, as the lead benchmark paints its grid. The
// ratio of their medians: goal 2x.
void BM_PartyLedgerCbptForm(benchmark::State &state)
{
    Books &b = books();
    LoginValues login;
    login.User_FullName = "BENCH";
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini"); // read by no form here
    AppContext context{b.db, &login, &messages, &files, &settings};
    frm_PartyLedger_CBPT form(context);
    form.resize(1280, 1024);
    form.show();
    form.findChild<QLineEdit *>("txt_PartyCode")->setText(QString::number(kCustomer));
    QPushButton *show = form.findChild<QPushButton *>("Cmd_Show");
    // What "Show Record" changes on screen: the two grids (the rest of the
    // form was painted when it opened).
    const QList<VbGrid *> grids = {form.findChild<VbGrid *>("Grid1"), form.findChild<VbGrid *>("Grid2")};
    QCoreApplication::processEvents();
    std::vector<double> read, filled;
    qsizetype rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rows = PartyLedgerCbpt_Load(b.db, b.codes, QString::number(kCustomer)).lines.rows.size();
        read.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        show->click();
        for (VbGrid *grid : grids)
            grid->viewport()->repaint();
        filled.push_back(timer.nsecsElapsed() / 1e6);
    }
    const VbGrid *grid = form.findChild<VbGrid *>("Grid1");
    if (rows == 0 || grid->dataRowCount() - 1 != rows)
        state.SkipWithError("the form did not list the rows read");
    state.counters["rows"] = double(rows);
    state.counters["read_ms"] = median(read);
    state.counters["form_ms"] = median(filled);
    state.counters["form_per_read"] = median(read) > 0 ? median(filled) / median(read) : 0;
}
BENCHMARK(BM_PartyLedgerCbptForm)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
