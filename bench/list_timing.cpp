#include "list_timing.h"
#include "app/app_context.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "bench_store.h"
#include "db/server_call.h"
#include "ledger_data.h"
#include "program_path.h"
#include "raw_engine.h"
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The rounds a short list is timed over at least, while they take no longer than this.
constexpr size_t kShortRounds = 31;
constexpr qint64 kShortRoundsMs = 1500;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The processor time of this process, its database thread's with the
// window's: what the machine's other work does not inflate.
double processMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall-clock and processor milliseconds of one step.
struct Times {
    std::vector<double> wall, cpu;

    template <typename Step>
    auto add(Step step)
    {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processMs();
        if constexpr (std::is_void_v<decltype(step())>) {
            step();
            record(timer, cpuStart);
        } else {
            auto result = step();
            record(timer, cpuStart);
            return result;
        }
    }

    void record(const QElapsedTimer &timer, double cpuStart)
    {
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(processMs() - cpuStart);
    }
};

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The machine's load over the last minute: the other work the figures shared it with.
double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// One step timed through the program's path and, on a server, in line: the
// step alone, not the events the loop turns before and after it.
struct BothPaths {
    Times program, inLine;
    // The calls each step along the program's path handed to the database layer's thread.
    std::vector<double> handOvers;

    // The step's answers along each path (in line -1 when not timed), in
    // line first when asked.
    std::pair<int, int> add(const std::function<int()> &step, bool onServer, bool inLineFirst)
    {
        const auto timedInLine = [&] { return alongPath(ReadPath::InLine, [&] { return inLine.add(step); }); };
        int inLineAnswer = -1;
        if (onServer && inLineFirst)
            inLineAnswer = timedInLine();
        const unsigned long long handedBefore = server_call::handOvers();
        const int programAnswer = alongPath(ReadPath::Program, [&] { return program.add(step); });
        handOvers.push_back(double(server_call::handOvers() - handedBefore));
        if (onServer && !inLineFirst)
            inLineAnswer = timedInLine();
        return {programAnswer, inLineAnswer};
    }
};

bool formAlone() { return qEnvironmentVariableIntValue("VANTEO_BENCH_FORM_ALONE") == 1; }

// The form alone, its rounds the rows shown again and painted, as the office
// clicks "Show Record" on a list it shows: the process's peak is the form's.
void timeFormAlone(benchmark::State &state, const TimedList &list)
{
    Times filled, painted;
    int gridRows = 0;
    for (auto _ : state) {
        filled.add([&list] {
            return alongPath(ReadPath::Program, [&list] {
                list.fillForm();
                return 0;
            });
        });
        painted.add(list.paint);
        if ((gridRows = list.gridRows()) <= 0) {
            state.SkipWithError("the form listed no rows");
            return;
        }
    }
    state.counters["rows"] = gridRows;
    state.counters["form_ms"] = median(filled.wall);
    state.counters["form_cpu_ms"] = median(filled.cpu);
    state.counters["paint_ms"] = median(painted.wall);
    state.counters["peak_mb"] = peakMb();
    state.counters["load"] = loadAverage();
}

} // namespace

void timeAgainstRaw(benchmark::State &state, const TimedList &list)
{
    if (formAlone()) {
        timeFormAlone(state, list);
        return;
    }
    Times raw, painted;
    BothPaths read, filled;
    std::vector<Times> besides(list.besides.size());
    int listed = 0;
    int rounds = 0;
    const std::function<int()> fill = [&list] {
        list.fillForm();
        return 0;
    };
    // One round of every step; the counts told when they disagree. On a
    // server the two paths take turns at going first, so that neither is
    // always the one that finds the server's caches warm.
    const auto round = [&]() -> std::optional<std::string> {
        const int rawRows = raw.add(list.raw);
        QString counts = QString("raw %1").arg(rawRows);
        bool agree = true;
        for (size_t b = 0; b < list.besides.size(); ++b) {
            const int rows = besides[b].add(list.besides[b].read);
            counts += QString(", %1 %2").arg(QString::fromStdString(list.besides[b].name)).arg(rows);
            agree = agree && rows == rawRows;
        }
        const bool inLineFirst = rounds++ % 2 == 1;
        const auto [programRows, inLineRows] = read.add(list.readRows, list.onServer, inLineFirst);
        listed = programRows;
        filled.add(fill, list.onServer, inLineFirst);
        painted.add(list.paint);
        const int gridRows = list.gridRows();
        if (list.onServer) {
            counts += QString(", read in line %1").arg(inLineRows);
            agree = agree && inLineRows == listed;
        }
        if (agree && rawRows == listed && gridRows == listed)
            return std::nullopt;
        return QString("%1, read %2, grid %3").arg(counts).arg(listed).arg(gridRows).toStdString();
    };
    std::optional<std::string> disagreement;
    QElapsedTimer spent;
    spent.start();
    for (auto _ : state)
        if ((disagreement = round()))
            break;
    // A list read in a millisecond or two is timed over more rounds, so that
    // its medians stand steady on a busy machine.
    while (!disagreement && raw.wall.size() < kShortRounds && spent.elapsed() < kShortRoundsMs)
        disagreement = round();
    if (disagreement)
        state.SkipWithError(disagreement->c_str());
    state.counters["rows"] = listed;
    state.counters["raw_ms"] = median(raw.wall);
    state.counters["read_ratio"] = median(read.program.wall) / median(raw.wall);
    state.counters["form_ratio"] = median(filled.program.wall) / median(raw.wall);
    state.counters["raw_cpu_ms"] = median(raw.cpu);
    state.counters["read_cpu_ratio"] = median(read.program.cpu) / median(raw.cpu);
    state.counters["form_cpu_ratio"] = median(filled.program.cpu) / median(raw.cpu);
    if (list.onServer) {
        state.counters["inline_read_ratio"] = median(read.inLine.wall) / median(raw.wall);
        state.counters["inline_form_ratio"] = median(filled.inLine.wall) / median(raw.wall);
        state.counters["read_path_ratio"] = median(read.program.wall) / median(read.inLine.wall);
        state.counters["form_path_ratio"] = median(filled.program.wall) / median(filled.inLine.wall);
        state.counters["read_hand_overs"] = median(read.handOvers);
        state.counters["form_hand_overs"] = median(filled.handOvers);
    }
    for (size_t b = 0; b < list.besides.size(); ++b) {
        const std::string &name = list.besides[b].name;
        state.counters[name + "_ms"] = median(besides[b].wall);
        state.counters["read_" + name + "_ratio"] = median(read.program.wall) / median(besides[b].wall);
        state.counters["form_" + name + "_ratio"] = median(filled.program.wall) / median(besides[b].wall);
    }
    state.counters["form_ms"] = median(filled.program.wall);
    state.counters["paint_ms"] = median(painted.wall);
    state.counters["peak_mb"] = peakMb();
    state.counters["load"] = loadAverage();
}

namespace {

// Waits until the platform shows the window: before that the offscreen
// platform paints nothing, and a repaint costs nothing.
void waitExposed(QWidget *window)
{
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window->windowHandle() || !window->windowHandle()->isExposed())
        qWarning("the list's window was not shown: its paint is not timed");
}

// The database a list reads, as a benchmark's store has it.
struct BenchDatabase {
    QSqlDatabase db;
    QString file;    // the embedded database's
    QString schema;  // PostgreSQL's
    bool postgres;
};

// The statements a list's read runs, with the one whose rows it lists moved
// last, where the yardsticks count them: each reads apart, so the order
// costs nothing.
QStringList listedLast(QStringList selects, int listedFromEnd)
{
    const qsizetype listed = selects.size() - 1 - listedFromEnd;
    if (listed >= 0 && listed < selects.size())
        selects.move(listed, selects.size() - 1);
    return selects;
}

// The engine's own client running the statements that `readRows` runs, the
// one `listedFromEnd` from the end counted last; through ODBC the block-bound
// fetch, with libpq and the row-by-row fetch in `besides` when asked.
std::function<int()> rawRun(const BenchDatabase &bench, const std::function<int(QSqlDatabase db)> &readRows,
                            int listedFromEnd, std::vector<Yardstick> *besides = nullptr)
{
    if (!bench.postgres) {
        const QStringList selects =
            listedLast(raw_engine::capturedSelects(bench.db, [&] { readRows(bench.db); }), listedFromEnd);
        auto sqlite = std::make_shared<raw_engine::Sqlite>(bench.file);
        return [sqlite, selects] { return sqlite->read(selects); };
    }
    // The statements are caught on an embedded database of the same schema.
    const QSqlDatabase capture = raw_engine::captureDatabase();
    QStringList selects =
        listedLast(raw_engine::capturedSelects(capture, [&] { readRows(capture); }), listedFromEnd);
    for (QString &select : selects)
        select = raw_engine::forPostgres(select);
    auto libpq = std::make_shared<raw_engine::Libpq>(bench.schema);
    std::function<int()> throughLibpq = [libpq, selects] { return libpq->read(selects); };
    if (bench.db.driverName() != "QODBC")
        return throughLibpq;
    const QSqlDatabase db = bench.db;
    if (besides)
        *besides = {{"libpq", throughLibpq},
                    {"odbc_rows", [db, selects] { return raw_engine::odbcRowRead(db, selects); }}};
    return [db, selects] { return raw_engine::odbcBlockRead(db, selects); };
}

void timeOn(benchmark::State &state, const BenchDatabase &bench, const ListForm &list)
{
    LoginValues login;
    login.User_FullName = "BENCH";
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini");
    QSqlDatabase db = bench.db;
    AppContext context{db, &login, &messages, &files, &settings};
    std::unique_ptr<QWidget> form(list.makeForm(context));
    form->resize(1600, 1000);
    form->show();
    waitExposed(form.get());
    list.prepare(form.get());
    auto *grid = form->findChild<VbGrid *>("Grid1");
    QPushButton *show = form->findChild<QPushButton *>("Cmd_Show");
    // The first screen of the rows just shown painted at once, as the window
    // would paint it next; what the fill left for later is then done, untimed.
    const auto paint = [grid] { grid->viewport()->repaint(); };
    TimedList timed{{}, {}, [&] { return list.readRows(db); }, [&] { show->click(); }, paint,
                    [&] {
                        QCoreApplication::processEvents();
                        return grid->dataRowCount() - 1;
                    },
                    bench.postgres};
    // The form alone is measured without the yardsticks' memory beside it.
    if (!formAlone())
        timed.raw = rawRun(bench, list.readRows, list.listedFromEnd, &timed.besides);
    timeAgainstRaw(state, timed);
}

} // namespace

void timeListForm(benchmark::State &state, const BenchStore &store, const ListForm &list)
{
    timeOn(state, {store.db(), store.file(), store.schema(), store.onPostgres()}, list);
}

void timeStatements(benchmark::State &state, const LedgerData &data, const std::function<int(QSqlDatabase db)> &before,
                    const std::function<int(QSqlDatabase db)> &after)
{
    const BenchDatabase bench{data.db(), data.file(), data.schema(), data.onPostgres()};
    const std::function<int()> runBefore = rawRun(bench, before, 0);
    const std::function<int()> runAfter = rawRun(bench, after, 0);
    Times timesBefore, timesAfter;
    int rowsBefore = 0, rowsAfter = 0;
    for (auto _ : state) {
        rowsBefore = timesBefore.add(runBefore);
        rowsAfter = timesAfter.add(runAfter);
        if (rowsBefore != rowsAfter || rowsBefore <= 0) {
            state.SkipWithError(QString("before %1 rows, after %2").arg(rowsBefore).arg(rowsAfter).toStdString().c_str());
            return;
        }
    }
    state.counters["rows"] = rowsAfter;
    state.counters["before_ms"] = median(timesBefore.wall);
    state.counters["after_ms"] = median(timesAfter.wall);
    state.counters["after_ratio"] = median(timesAfter.wall) / median(timesBefore.wall);
}

namespace {

// Without a `prepare`, the form's window is `window`.
ListForm withWindow(ListForm list, const ListWindow &window)
{
    if (!list.prepare)
        list.prepare = [window](QWidget *form) {
            form->findChild<QDateEdit *>("txt_FrmDate")->setDate(window.from);
            form->findChild<QDateEdit *>("txt_ToDate")->setDate(window.to);
        };
    return list;
}

} // namespace

void timeListForm(benchmark::State &state, const BenchStore &store, const ListWindow &window, const ListForm &list)
{
    timeListForm(state, store, withWindow(list, window));
}

void timeListForm(benchmark::State &state, const LedgerData &data, const ListWindow &window, const ListForm &list)
{
    timeOn(state, {data.db(), data.file(), data.schema(), data.onPostgres()}, withWindow(list, window));
}

const LedgerData &listLedger()
{
    constexpr int kEightADay = 100000;
    const int rows = qEnvironmentVariableIntValue("VANTEO_BENCH_LEDGER_ROWS");
    return LedgerData::ofSize(rows > 0 ? rows : kEightADay / LedgerData::kBookingsPerDay * LedgerData::kRowsPerDay);
}

ListWindow windowOf(const benchmark::State &state)
{
    if (state.range(0) == 1)
        return {LedgerData::monthFrom(), LedgerData::monthTo()};
    return {listLedger().firstDay(), LedgerData::lastDay()};
}

void bothWindows(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("month")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
}
