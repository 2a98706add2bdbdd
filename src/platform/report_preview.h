#pragma once
#include "platform/report_document.h"
#include <QString>
#include <functional>

class QPrintPreviewDialog;
class QWidget;

// What the preview window asks of the program: a file name for a PDF copy
// (empty when the user cancels) and a way to tell a failure.
struct ReportPreviewServices {
    std::function<QString(QWidget *)> choosePdfPath;
    std::function<void(QWidget *, const QString &)> showFailure;
};

// Shows the report in a print preview window, maximised, with the page fitted
// to its width and the top of the first page in view, that leaves the form
// that opened it usable. From it the user prints, or saves the report as a PDF
// file. The window holds its own copy of the report and is deleted when
// closed.
QPrintPreviewDialog *showReportPreview(const ReportDocument &report, const ReportPreviewServices &services,
                                       QWidget *parent);
