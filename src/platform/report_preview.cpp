#include "platform/report_preview.h"
#include <QAction>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <memory>

namespace {

void addSavePdf(QPrintPreviewDialog *dialog, std::shared_ptr<const ReportDocument> report,
                const ReportPreviewServices &services)
{
    auto *toolbar = dialog->findChild<QToolBar *>();
    if (!toolbar || !services.choosePdfPath)
        return;
    toolbar->addSeparator();
    QAction *savePdf = toolbar->addAction("Save as &PDF");
    savePdf->setObjectName("act_SavePdf");
    savePdf->setToolTip("Save as PDF");
    QObject::connect(savePdf, &QAction::triggered, dialog, [dialog, report, services] {
        const QString path = services.choosePdfPath(dialog);
        if (path.trimmed().isEmpty())
            return;
        if (const Outcome written = report->writePdf(path); !written && services.showFailure)
            services.showFailure(dialog, written.error);
    });
}

// Fitting the page to the window's width keeps the middle of the view in
// place, so each fit while the window opens (and is maximised) would leave
// the view mid-page. Until the user scrolls, a new fit goes back to the top
// of the first page.
void openAtTheTop(QPrintPreviewWidget *pages)
{
    auto *view = pages->findChild<QGraphicsView *>();
    if (!view)
        return;
    QScrollBar *bar = view->verticalScrollBar();
    auto userScrolled = std::make_shared<bool>(false);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [userScrolled] { *userScrolled = true; });
    QObject::connect(bar, &QAbstractSlider::rangeChanged, bar, [bar, userScrolled] {
        QMetaObject::invokeMethod(bar, [bar, userScrolled] {
            if (!*userScrolled)
                bar->setValue(bar->minimum());
        }, Qt::QueuedConnection);
    });
}

} // namespace

QPrintPreviewDialog *showReportPreview(const ReportDocument &report, const ReportPreviewServices &services,
                                       QWidget *parent)
{
    auto shared = std::make_shared<const ReportDocument>(report);
    auto *dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName("ReportPreview");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setWindowTitle(report.title());
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [shared](QPrinter *printer) { shared->print(printer); });
    addSavePdf(dialog, shared, services);
    // Readable at once: the page as wide as the window, the window as large
    // as the screen allows.
    if (auto *pages = dialog->findChild<QPrintPreviewWidget *>()) {
        pages->fitToWidth();
        openAtTheTop(pages);
    }
    dialog->showMaximized();
    return dialog;
}
