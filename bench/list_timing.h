#pragma once
#include "app/list_rows.h"
#include <QSqlDatabase>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

// A list timed against the yardstick of the issue: the raw engine's run of
// the list's own row statement (SQLite's C interface on the same file, every
// cell read as text), in the same process, round by round, so that a machine
// under load weighs on both alike.
struct TimedList {
    QString file;                     // the SQLite file of the bench database
    QString select;                   // the list's row statement, values written in
    std::function<int()> readRows;    // the rows read as the list reads them; how many it listed
    std::function<void()> fillForm;   // the form's show: rows, totals and counts
    std::function<void()> paint;      // the form's first screen painted
    std::function<int()> gridRows;    // the rows the form's list grid holds
};

// Times `rounds` rounds of raw run, rows read and form filled, then the paint,
// and sets the counters: medians in wall-clock and processor milliseconds,
// the ratios to the raw run, the paint after the fill and the process's peak.
// A round whose counts disagree skips the benchmark with the counts.
void timeAgainstRaw(benchmark::State &state, const TimedList &list);

struct AppContext;
class LedgerData;
class QWidget;

// A list form on a bench database: `readRows` reads the rows as the list
// does (how many it listed), `makeForm` opens the form, `prepare` sets the
// shown form's filters before its first "Show Record".
struct ListForm {
    std::function<int(QSqlDatabase db)> readRows;
    std::function<QWidget *(AppContext &context)> makeForm;
    std::function<void(QWidget *form)> prepare;
};
// On the SQLite database `file` that `db` has open.
void timeListForm(benchmark::State &state, QSqlDatabase db, const QString &file, const ListForm &list);
// On the shared ledger; without a `prepare`, the form's window is the
// ledger's whole history.
void timeListForm(benchmark::State &state, const LedgerData &data, ListForm list);

// The shared ledger of the list benchmarks: VANTEO_BENCH_LEDGER_ROWS rows,
// or when unset the history that holds 100,000 of the documents the office
// makes eight a day (bookings, receipts, payments, tax invoices, hotel
// advice notes, quotations).
const LedgerData &listLedger();

// Counts the rows a read hands over.
struct CountedRows {
    int rows = 0;
    ListRowSink sink()
    {
        return [this](ListedTextRow &) { ++rows; };
    }
};
