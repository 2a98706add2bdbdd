#pragma once
#include <QSqlDatabase>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

class QWidget;
struct AppContext;

// Times a long list round by round, in one process: the raw engine's run of
// the list's own row statement (SQLite's C interface on the database file),
// the rows read as the list reads them, and the form's "Show" (grid, totals,
// first screen painted). The counters give the medians and the ratios to the
// raw run; a round whose three counts differ fails the benchmark.
struct TimedList {
    // Reads the rows as the list does; the number it lists.
    std::function<int(QSqlDatabase)> readRows;
    std::function<QWidget *(AppContext &)> makeForm;
    // Sets the shown form's filters before its first "Show".
    std::function<void(QWidget *form)> prepare;
};
void timeListRounds(benchmark::State &state, QSqlDatabase db, const QString &file, const TimedList &list);
