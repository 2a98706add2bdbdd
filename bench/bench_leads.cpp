// The lead search, the lead browser and the lead listing on a ledger of a
// million rows with a window of 100,000 leads, each against the same statement
// read by the engine's own client, its rows read and its form filled through
// the program's path (on PostgreSQL in line beside it); the shared grid filled
// from a query against the plain fetch through the same driver; and a
// one-month window as the ledger grows from 10,000 to a million rows. Prints
// the ratios at the end.
//
// Run a single benchmark per process (--benchmark_filter) for a clean figure
// of its peak memory.
#include "app/message_service.h"
#include "vanteo/registry_schema.h"
#include "app/vb_grid.h"
#include "db/sql.h"
#include "lead_bench_data.h"
#include "leads/frm_BusinessLeads.h"
#include "leads/frm_LstBLFC01.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_list.h"
#include "leads/lead_listing.h"
#include "leads/lead_listing_summary.h"
#include "leads/lead_search.h"
#include "program_path.h"
#include "raw_engine.h"
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <iostream>
#include <malloc.h>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kLedgerRows = 1000000;
constexpr int kWindowLeads = 100000;
constexpr int kMonthLeads = 1000;

enum class List { Search, Browser, Listing };

const char *nameOf(List list)
{
    switch (list) {
    case List::Search: return "search";
    case List::Browser: return "browser";
    case List::Listing: return "listing";
    }
    return "";
}

QDate windowStart(int leads) { return LeadBenchData::firstDayFor(leads); }

// Reads the rows of a list between two days as its form does, without a grid.
int readRows(List list, const QSqlDatabase &db, const QDate &from, const QDate &to)
{
    int rows = 0;
    const LeadRowSink count = [&rows](const LeadListRow &) { ++rows; };
    const LeadAccess admin = Lead_Access(db, LeadBenchData::kAdminConsultant);
    switch (list) {
    case List::Search: {
        LeadSearchFilter filter;
        filter.from = from;
        filter.to = to;
        Lead_Search(db, admin, filter, count);
        break;
    }
    case List::Browser: {
        LeadListFilter filter;
        filter.from = from;
        filter.to = to;
        Lead_List(db, admin, filter, count);
        break;
    }
    case List::Listing: {
        LeadListingFilter filter;
        filter.from = from;
        filter.to = to;
        Lead_Listing(db, filter, count);
        break;
    }
    }
    return rows;
}

// The statement a list runs, its values written in: caught on an embedded
// database of the same schema, and turned into PostgreSQL's where needed.
QString statementOf(List list, const QDate &from, const QDate &to, bool postgres)
{
    static const QString name = [] {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_capture");
        db.setDatabaseName(":memory:");
        db.open();
        ensureSchema(db, buildSchema());
        sql::run(db, "INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, TC_ROLE) VALUES (?, 'A', 'ADMIN')",
                 {LeadBenchData::kAdminConsultant});
        return QString("bench_capture");
    }();
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    const QString select = raw_engine::capturedSelect(db, [&] { readRows(list, db, from, to); });
    return postgres ? raw_engine::forPostgres(select) : select;
}

// The process's peak memory since the last reset, in megabytes.
void resetPeakMemory()
{
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double peakMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double seconds(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e9; }

// The same statement through the engine's own client: SQLite's C interface, or psql.
void BM_RawEngine(benchmark::State &state)
{
    const List list = List(state.range(0));
    const LeadBenchData &data = LeadBenchData::ofSize(kLedgerRows);
    const QString select = statementOf(list, windowStart(kWindowLeads), LeadBenchData::lastDay(), data.onPostgres());
    int rows = 0;
    for (auto _ : state) {
        if (data.onPostgres()) {
            const double took = raw_engine::psqlSeconds(data.schema(), select);
            if (took < 0)
                state.SkipWithError("psql could not run");
            state.SetIterationTime(qMax(took, 1e-9));
        } else {
            QElapsedTimer timer;
            timer.start();
            rows = raw_engine::sqliteRead(data.file(), QStringList{select});
            state.SetIterationTime(seconds(timer));
        }
    }
    state.counters["rows"] = rows;
    state.SetLabel(nameOf(list));
}

// The same statement through QSqlQuery, every column of every row read.
void BM_QSqlQuery(benchmark::State &state)
{
    const List list = List(state.range(0));
    const LeadBenchData &data = LeadBenchData::ofSize(kLedgerRows);
    const QString select = statementOf(list, windowStart(kWindowLeads), LeadBenchData::lastDay(), data.onPostgres());
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(data.db());
        query.setForwardOnly(true);
        if (!query.exec(select))
            state.SkipWithError("the statement failed");
        const int columns = query.record().count();
        rows = 0;
        while (query.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(query.value(c));
            ++rows;
        }
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = rows;
    state.SetLabel(nameOf(list));
}

// The seconds of `step` along `path` (program_path.h).
double secondsAlong(const std::function<void()> &step, ReadPath path)
{
    double seconds = 0;
    alongPath(path, [&] {
        QElapsedTimer timer;
        timer.start();
        step();
        seconds = timer.nsecsElapsed() / 1e9;
        return 0;
    });
    return seconds;
}

// The benchmark's time is the program's path; on PostgreSQL the mean of the
// same step in line beside it, and the ratio of the two.
void countInLine(benchmark::State &state, double programSeconds, double inLineSeconds, bool onPostgres)
{
    if (!onPostgres || inLineSeconds <= 0)
        return;
    state.counters["inline_ms"] = 1000 * inLineSeconds / double(state.iterations());
    state.counters["path_ratio"] = programSeconds / inLineSeconds;
}

// The list's rows as its form reads them, texts and colours made, no grid:
// through the program's path, and on PostgreSQL in line beside it.
void BM_RowsRead(benchmark::State &state)
{
    const List list = List(state.range(0));
    const LeadBenchData &data = LeadBenchData::ofSize(kLedgerRows);
    int rows = 0;
    double program = 0, inLine = 0;
    int round = 0;
    resetPeakMemory();
    const auto read = [&] { rows = readRows(list, data.db(), windowStart(kWindowLeads), LeadBenchData::lastDay()); };
    for (auto _ : state) {
        // On PostgreSQL in line beside it, the one or the other first by turns.
        const bool inLineFirst = round++ % 2 == 1;
        if (data.onPostgres() && inLineFirst)
            inLine += secondsAlong(read, ReadPath::InLine);
        const double took = secondsAlong(read, ReadPath::Program);
        if (data.onPostgres() && !inLineFirst)
            inLine += secondsAlong(read, ReadPath::InLine);
        program += took;
        state.SetIterationTime(took);
    }
    countInLine(state, program, inLine, data.onPostgres());
    state.counters["rows"] = rows;
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel(nameOf(list));
}

struct OpenForm {
    std::unique_ptr<QWidget> form;
    VbGrid *grid = nullptr;
};

OpenForm openForm(List list, AppContext &context)
{
    OpenForm open;
    switch (list) {
    case List::Search: open.form = std::make_unique<frm_SearchLead>(context); break;
    case List::Browser: open.form = std::make_unique<frm_BusinessLeads>(context); break;
    case List::Listing: open.form = std::make_unique<frm_LstBLFC01>(context); break;
    }
    open.form->resize(1280, 2400);
    open.form->show();
    open.form->findChild<QDateEdit *>("txt_FrmDate")->setDate(windowStart(kWindowLeads));
    open.form->findChild<QDateEdit *>("txt_ToDate")->setDate(LeadBenchData::lastDay());
    open.grid = open.form->findChild<VbGrid *>("Grid1");
    QCoreApplication::processEvents();
    return open;
}

int rowsOnScreen(VbGrid *grid)
{
    const int first = grid->rowAt(0);
    const int last = grid->rowAt(grid->viewport()->height() - 1);
    return first < 0 ? 0 : (last < 0 ? grid->rowCount() : last + 1) - first;
}

// Notes, for a form's fill, how long after its rows were read (when they reach
// the grid, all at once) its first screen starts to paint.
class FirstScreen : public QObject {
public:
    explicit FirstScreen(VbGrid *grid)
    {
        connect(grid->gridModel(), &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    // The layout's few blank rows come before the read.
                    if (last - first > 100 && !m_read.isValid())
                        m_read.start();
                });
        grid->viewport()->installEventFilter(this);
    }
    void reset()
    {
        m_read.invalidate();
        m_untilPaint = -1;
    }
    // Milliseconds from the rows read to the start of the first paint; -1 when none.
    double untilPaint() const { return m_untilPaint; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_read.isValid() && m_untilPaint < 0)
            m_untilPaint = m_read.nsecsElapsed() / 1e6;
        return false;
    }

private:
    QElapsedTimer m_read;
    double m_untilPaint = -1;
};

// The form's "Show Record": the rows read and the grid filled, through the
// program's path (on PostgreSQL in line beside it); then its first screen
// painted. The time to the first screen after the rows were read is the time
// to the start of its first paint plus the length of a paint.
void BM_FormFilled(benchmark::State &state)
{
    const List list = List(state.range(0));
    const LeadBenchData &data = LeadBenchData::ofSize(kLedgerRows);
    LoginValues login;
    login.User_FullName = "BENCH";
    login.User_ConsultantCode = LeadBenchData::kAdminConsultant;
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini"); // read by no form here
    AppContext context{data.db(), &login, &messages, &files, &settings};
    OpenForm open = openForm(list, context);
    QPushButton *show = open.form->findChild<QPushButton *>("Cmd_Show");
    FirstScreen firstScreen(open.grid);
    double afterRead = 0;
    double program = 0, inLine = 0;
    resetPeakMemory();
    for (auto _ : state) {
        // In line first, so that the first screen painted is the one after
        // the fill through the program's path.
        if (data.onPostgres())
            inLine += secondsAlong([&] { show->click(); }, ReadPath::InLine);
        const double took = secondsAlong(
            [&] {
                firstScreen.reset();
                show->click();
            },
            ReadPath::Program);
        program += took;
        state.SetIterationTime(took);
        QElapsedTimer timer;
        timer.start();
        open.grid->viewport()->repaint();
        afterRead += firstScreen.untilPaint() + timer.nsecsElapsed() / 1e6;
    }
    countInLine(state, program, inLine, data.onPostgres());
    state.counters["rows"] = open.grid->dataRowCount() - 1;
    state.counters["first_screen_after_read_ms"] = afterRead / double(state.iterations());
    state.counters["rows_on_screen"] = rowsOnScreen(open.grid);
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel(nameOf(list));
}

// The shared grid filled straight from the listing's statement: each record
// read through QSqlQuery into a row, the rows added in one pass, then the first
// screen painted.
void BM_GridFilled(benchmark::State &state)
{
    const LeadBenchData &data = LeadBenchData::ofSize(kLedgerRows);
    const QString select =
        statementOf(List::Listing, windowStart(kWindowLeads), LeadBenchData::lastDay(), data.onPostgres());
    // The description is the statement's twelfth column, the grid's thirteenth.
    constexpr int kDescription = 12;
    VbGrid grid;
    grid.resize(1280, 900);
    grid.setRowHeights({kDescription, true, 3, 17});
    grid.show();
    QCoreApplication::processEvents();
    double afterFetch = 0;
    int rows = 0;
    resetPeakMemory();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(data.db());
        query.setForwardOnly(true);
        if (!query.exec(select))
            state.SkipWithError("the statement failed");
        const int columns = query.record().count();
        QList<int> widths(columns + 1, 1500);
        widths[kDescription] = 5000;
        grid.setLayout(QStringList(columns + 1, "CAPTION"), widths, 0);
        std::vector<VbGridModel::Row> fetched;
        QStringList cells;
        while (query.next()) {
            cells.clear();
            cells << QString();
            for (int c = 0; c < columns; ++c)
                cells << query.value(c).toString();
            fetched.emplace_back(cells);
        }
        QElapsedTimer sinceFetch;
        sinceFetch.start();
        rows = int(fetched.size());
        grid.appendRows(std::move(fetched));
        grid.viewport()->repaint();
        afterFetch += seconds(sinceFetch);
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = rows;
    state.counters["first_screen_after_fetch_ms"] = 1000 * afterFetch / double(state.iterations());
    state.counters["peak_MB"] = peakMegabytes();
}

// The listing's four counts over the same window, from one grouped read.
void BM_ListingSummaries(benchmark::State &state)
{
    const LeadBenchData &data = LeadBenchData::ofSize(kLedgerRows);
    LeadListingFilter filter;
    filter.from = windowStart(kWindowLeads);
    filter.to = LeadBenchData::lastDay();
    int groups = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const LeadSummaries counts = Lead_Summaries(data.db(), filter).value();
        groups = int(counts.consultantStatus.size());
        state.SetIterationTime(seconds(timer));
    }
    state.counters["consultant_status_rows"] = groups;
}

// The listing's rows of the last month as the ledger grows.
void BM_MonthWindow(benchmark::State &state)
{
    const LeadBenchData &data = LeadBenchData::ofSize(int(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rows = readRows(List::Listing, data.db(), windowStart(kMonthLeads), LeadBenchData::lastDay());
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = rows;
}

void eachList(benchmark::internal::Benchmark *bench)
{
    bench->Arg(int(List::Search))->Arg(int(List::Browser))->Arg(int(List::Listing));
    bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_RawEngine)->Apply(eachList);
BENCHMARK(BM_QSqlQuery)->Apply(eachList);
BENCHMARK(BM_RowsRead)->Apply(eachList);
BENCHMARK(BM_FormFilled)->Apply(eachList);
BENCHMARK(BM_ListingSummaries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridFilled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthWindow)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Prints each measure as a multiple of its yardstick, by elapsed time and by
// the processor time of this process (steadier on a busy machine; not for psql,
// which runs in a process of its own).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    void printRatios() const
    {
        for (int list = 0; list < 3; ++list) {
            const std::string arg = "/" + std::to_string(list);
            if (!has("BM_RawEngine" + arg))
                continue;
            std::cout << nameOf(List(list)) << ": rows read " << ratio("BM_RowsRead" + arg, "BM_RawEngine" + arg)
                      << " the raw engine (goal 1.5x), form filled "
                      << ratio("BM_FormFilled" + arg, "BM_RawEngine" + arg) << " (goal 2x), QSqlQuery alone "
                      << ratio("BM_QSqlQuery" + arg, "BM_RawEngine" + arg) << "\n";
        }
        if (has("BM_QSqlQuery/2") && has("BM_GridFilled"))
            std::cout << "grid: filled " << ratio("BM_GridFilled", "BM_QSqlQuery/2")
                      << " the fetch through the same driver (goal 2x)\n";
    }

private:
    struct Times {
        double real = 0, cpu = 0;
    };
    const Times *find(const std::string &prefix) const
    {
        for (const auto &[name, times] : m_times)
            if (name.rfind(prefix, 0) == 0)
                return &times;
        return nullptr;
    }
    bool has(const std::string &prefix) const { return find(prefix) != nullptr; }
    std::string ratio(const std::string &measure, const std::string &yardstick) const
    {
        const Times *m = find(measure), *y = find(yardstick);
        if (!m || !y || y->real <= 0)
            return "(not run)";
        std::string text = std::to_string(m->real / y->real).substr(0, 4) + "x";
        if (y->cpu > 0)
            text += " (processor time " + std::to_string(m->cpu / y->cpu).substr(0, 4) + "x)";
        return text;
    }
    std::map<std::string, Times> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
