#pragma once
#include "platform/report_document.h"

class QWidget;
struct AppContext;

// Shows a report in its preview window, which leaves the opening form usable;
// "Save as PDF" asks for the file through the program's file dialogs and tells
// a failure through its message boxes.
void showReport(AppContext &context, const ReportDocument &report, QWidget *parent);
