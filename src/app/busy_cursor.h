#pragma once
#include <QApplication>

// The hourglass while a procedure reads or writes; restored when the step ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Runs `step` under the hourglass and hands back its answer, so that a message
// about that answer is shown with the normal pointer.
template <typename Step>
auto whileBusy(Step step)
{
    BusyCursor busy;
    return step();
}
