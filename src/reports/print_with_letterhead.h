#pragma once
#include "db/outcome.h"
#include "reports/printed_office.h"
#include <QString>
#include <functional>

class QWidget;
struct AppContext;

// What a print read: its outcome and whether it gave any rows.
struct PrintRowsRead {
    Outcome outcome;
    bool empty = true;
};

// The common path of the print buttons: reads the rows and, when there are
// some, the office from its company profile under a busy cursor, then shows
// the laid-out report in its preview window. A failed read of either is told and nothing
// is shown. Rows none: `whenEmpty` is told when given, otherwise the preview
// shows empty.
void printWithLetterhead(AppContext &context, QWidget *parent, const std::function<PrintRowsRead()> &read,
                         const std::function<ReportDocument(const PrintedOffice &)> &layout,
                         const QString &whenEmpty = {});
