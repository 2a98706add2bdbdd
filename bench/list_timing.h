#pragma once
#include "app/list_rows.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

// A list timed against the yardstick of the issue: the engine's own client
// running the statements the list's read runs (SQLite's C interface on the
// same file; on PostgreSQL libpq through Qt's driver, a block-bound ODBC
// fetch on the same connection through ODBC), every cell read as text, in the
// same process, round by round, so that a machine under load weighs on both
// alike. Other clients may be timed beside it (through ODBC libpq and a
// row-by-row fetch).
struct Yardstick {
    std::string name;            // names its counters
    std::function<int()> read;   // the rows of the list's statement
};
struct TimedList {
    std::function<int()> raw;         // the yardstick; the rows of the list's statement
    std::vector<Yardstick> besides;   // timed beside it
    std::function<int()> readRows;    // the rows read as the list reads them; how many it listed
    std::function<void()> fillForm;   // the form's show: rows, totals and counts
    std::function<void()> paint;      // the form's first screen painted
    std::function<int()> gridRows;    // the rows the form's list grid holds
    // On a server: the rows read and the form filled are timed both ways,
    // through the program's path and in line (program_path.h).
    bool onServer = false;
};

// Times the benchmark's rounds of raw run (and those beside it), rows read
// and form filled through the program's path (and in line on a server),
// then the paint, and sets the counters: medians in wall-clock and
// processor milliseconds (of the whole process: the program's path reads on
// a thread of its own), the ratios of the program's path to the raw run
// (read_ratio, form_ratio, and to each beside it: <name>_ms,
// read_<name>_ratio, form_<name>_ratio), on a server the same in line
// (inline_read_ratio, inline_form_ratio) and the program's path over in line
// (read_path_ratio, form_path_ratio) with the calls each step handed to the
// database layer's thread (read_hand_overs, form_hand_overs), the fill (form_ms) and the first
// screen painted after it on the shown window (paint_ms), the process's
// peak, and the machine's load over the last minute (load). A round whose
// counts disagree skips the benchmark with the counts. With
// VANTEO_BENCH_FORM_ALONE=1 each round only fills the form through the
// program's path and paints it, without the yardsticks: the process's peak
// (peak_mb) is then the form's, beside form_ms, form_cpu_ms and paint_ms.
void timeAgainstRaw(benchmark::State &state, const TimedList &list);

struct AppContext;
class BenchStore;
class LedgerData;
class QWidget;

// The dates a list's window spans.
struct ListWindow {
    QDate from, to;
};

// A list form on a bench database: `readRows` reads the rows of the window as
// the list does (how many it listed), `makeForm` opens the form, `prepare`
// sets the shown form's filters before its first "Show Record". The
// yardsticks count the rows of the read's last statement, or of the one
// `listedFromEnd` before it where the totals come after the rows.
struct ListForm {
    std::function<int(QSqlDatabase db)> readRows;
    std::function<QWidget *(AppContext &context)> makeForm;
    std::function<void(QWidget *form)> prepare;
    int listedFromEnd = 0;
};
// On the database of `store`.
void timeListForm(benchmark::State &state, const BenchStore &store, const ListForm &list);
// The same where, without a `prepare`, the form's window is `window`: on the
// database of `store`, or on the shared ledger.
void timeListForm(benchmark::State &state, const BenchStore &store, const ListWindow &window, const ListForm &list);
void timeListForm(benchmark::State &state, const LedgerData &data, const ListWindow &window, const ListForm &list);

// Two statements of one list, as `before` and `after` run them on the shared
// ledger, timed round by round through the engine's own client (the
// yardstick of timeListForm), in the benchmark's rounds: the counters
// before_ms, after_ms and their ratio after_ratio (medians). Rounds whose
// rows differ skip the benchmark.
void timeStatements(benchmark::State &state, const LedgerData &data, const std::function<int(QSqlDatabase db)> &before,
                    const std::function<int(QSqlDatabase db)> &after);

// The shared ledger of the list benchmarks: VANTEO_BENCH_LEDGER_ROWS rows,
// or when unset the history that holds 100,000 of the documents the office
// makes eight a day (bookings, receipts, payments, tax invoices, hotel
// advice notes, quotations).
const LedgerData &listLedger();

// The window of a benchmark registered through bothWindows: argument 0 the
// shared ledger's whole history, 1 its last month, which holds the same
// documents on every size.
ListWindow windowOf(const benchmark::State &state);
void bothWindows(benchmark::internal::Benchmark *benchmark);

// Counts the rows a read hands over.
struct CountedRows {
    int rows = 0;
    ListRowSink sink()
    {
        return [this](ListedTextRow &) { ++rows; };
    }
};
