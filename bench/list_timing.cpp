#include "list_timing.h"
#include "app/app_context.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "bench_store.h"
#include "ledger_data.h"
#include "raw_engine.h"
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <memory>
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <sys/resource.h>
#include <type_traits>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The processor time of this thread: what the machine's other work does not inflate.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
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
        const double cpuStart = threadMs();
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
        cpu.push_back(threadMs() - cpuStart);
    }
};

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

void timeAgainstRaw(benchmark::State &state, const TimedList &list)
{
    Times raw, libpq, read, filled, painted;
    int listed = 0;
    for (auto _ : state) {
        const int rawRows = raw.add(list.raw);
        const int libpqRows = list.libpq ? libpq.add(list.libpq) : rawRows;
        listed = read.add(list.readRows);
        filled.add(list.fillForm);
        painted.add(list.paint);
        const int gridRows = list.gridRows();
        if (rawRows != listed || libpqRows != listed || gridRows != listed) {
            const std::string counts = QString("raw %1, libpq %2, read %3, grid %4")
                                           .arg(rawRows)
                                           .arg(libpqRows)
                                           .arg(listed)
                                           .arg(gridRows)
                                           .toStdString();
            state.SkipWithError(counts.c_str());
            break;
        }
    }
    state.counters["rows"] = listed;
    state.counters["raw_ms"] = median(raw.wall);
    state.counters["read_ratio"] = median(read.wall) / median(raw.wall);
    state.counters["form_ratio"] = median(filled.wall) / median(raw.wall);
    state.counters["raw_cpu_ms"] = median(raw.cpu);
    state.counters["read_cpu_ratio"] = median(read.cpu) / median(raw.cpu);
    state.counters["form_cpu_ratio"] = median(filled.cpu) / median(raw.cpu);
    if (list.libpq) {
        state.counters["libpq_ms"] = median(libpq.wall);
        state.counters["read_libpq_ratio"] = median(read.wall) / median(libpq.wall);
        state.counters["form_libpq_ratio"] = median(filled.wall) / median(libpq.wall);
    }
    state.counters["paint_ms"] = median(painted.wall);
    state.counters["peak_mb"] = peakMb();
}

namespace {

// The database a list reads, as a benchmark's store has it.
struct BenchDatabase {
    QSqlDatabase db;
    QString file;    // the embedded database's
    QString schema;  // PostgreSQL's
    bool postgres;
};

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
    list.prepare(form.get());
    auto *grid = form->findChild<VbGrid *>("Grid1");
    QPushButton *show = form->findChild<QPushButton *>("Cmd_Show");
    TimedList timed{{}, {}, [&] { return list.readRows(db); }, [&] { show->click(); },
                    [&] { grid->viewport()->repaint(); }, [&] { return grid->dataRowCount() - 1; }};
    if (!bench.postgres) {
        const QStringList selects = raw_engine::capturedSelects(db, [&] { list.readRows(db); });
        timed.raw = [&bench, selects] { return raw_engine::sqliteRead(bench.file, selects); };
        timeAgainstRaw(state, timed);
        return;
    }
    // The statements are caught on an embedded database of the same schema.
    const QSqlDatabase capture = raw_engine::captureDatabase();
    QStringList selects = raw_engine::capturedSelects(capture, [&] { list.readRows(capture); });
    for (QString &select : selects)
        select = raw_engine::forPostgres(select);
    raw_engine::Libpq libpq(bench.schema);
    timed.raw = [&libpq, selects] { return libpq.read(selects); };
    if (db.driverName() == "QODBC") {
        timed.libpq = timed.raw;
        timed.raw = [db, selects] { return raw_engine::odbcRead(db, selects); };
    }
    timeAgainstRaw(state, timed);
}

} // namespace

void timeListForm(benchmark::State &state, const BenchStore &store, const ListForm &list)
{
    timeOn(state, {store.db(), store.file(), store.schema(), store.onPostgres()}, list);
}

void timeListForm(benchmark::State &state, const LedgerData &data, const ListWindow &window, ListForm list)
{
    if (!list.prepare)
        list.prepare = [window](QWidget *form) {
            form->findChild<QDateEdit *>("txt_FrmDate")->setDate(window.from);
            form->findChild<QDateEdit *>("txt_ToDate")->setDate(window.to);
        };
    timeOn(state, {data.db(), data.file(), data.schema(), data.onPostgres()}, list);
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
