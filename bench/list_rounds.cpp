/*
 * Catches a list's row statement from one untimed read, then opens the form once and keeps it for
 * all rounds. Each round runs the statement through SQLite alone, reads the rows as the list does
 * and clicks the form's button, with a stopwatch restarted between the steps. The three row counts
 * are compared before the medians go into the counters.
 */
#include "list_rounds.h"
#include "app/app_context.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "raw_engine.h"
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values: four values give index 2, the
    // third smallest.
    return values.empty() ? 0 : values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

} // namespace

void timeListRounds(benchmark::State &state, QSqlDatabase db, const QString &file, const TimedList &list)
{
    // The last SELECT of this read becomes the raw run, so `readRows` has to run its row statement
    // last.
    const QString select = raw_engine::capturedSelect(db, [&] { list.readRows(db); });
    LoginValues login;
    login.User_FullName = "BENCH";
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini");
    AppContext context{db, &login, &messages, &files, &settings};
    std::unique_ptr<QWidget> form(list.makeForm(context));
    form->resize(1600, 1000);
    form->show();
    list.prepare(form.get());
    auto *grid = form->findChild<VbGrid *>("Grid1");
    QPushButton *show = form->findChild<QPushButton *>("Cmd_Show");
    std::vector<double> raw, rows, filled;
    int listed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // sqliteRead() opens and closes its own connection on each call, so the raw time includes
        // that.
        const int rawRows = raw_engine::sqliteRead(file, select);
        raw.push_back(msSince(timer));
        timer.restart();
        listed = list.readRows(db);
        rows.push_back(msSince(timer));
        timer.restart();
        show->click();
        // repaint() paints before it returns, which keeps the painting inside the timing; update()
        // would leave it to the event loop.
        grid->viewport()->repaint();
        filled.push_back(msSince(timer));
        // The grid counts one data row more than the list: 20 listed rows need a dataRowCount() of
        // 21.
        if (rawRows != listed || grid->dataRowCount() - 1 != listed) {
            const std::string counts = QString("raw %1, read %2, grid %3")
                                           .arg(rawRows)
                                           .arg(listed)
                                           .arg(grid->dataRowCount() - 1)
                                           .toStdString();
            state.SkipWithError(counts.c_str());
        }
    }
    state.counters["rows"] = listed;
    state.counters["raw_ms"] = median(raw);
    state.counters["read_ms"] = median(rows);
    state.counters["form_ms"] = median(filled);
    state.counters["read_ratio"] = median(rows) / median(raw);
    state.counters["form_ratio"] = median(filled) / median(raw);
}

