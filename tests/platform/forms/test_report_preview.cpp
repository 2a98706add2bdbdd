/*
 * Opens the print preview on a three-page report and checks the window, its Save as PDF action and
 * its first scroll position. The file chooser and the failure message are replaced by functions
 * that read pdfAnswer and add to failures, so no dialog waits for a user.
 */
#include "platform/report_preview.h"
#include "support/pdf_text.h"
#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QGraphicsView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ReportPreviewTest : public ::testing::Test {
protected:
    ReportPreviewTest()
    {
        // The path is read when the action runs, so a test sets pdfAnswer just before triggering
        // it.
        services.choosePdfPath = [this](QWidget *) { return pdfAnswer; };
        services.showFailure = [this](QWidget *, const QString &text) { failures << text; };
        opener.show();
    }
    // Closes previews still open, also after a failed assertion, while the members their functions
    // refer to still exist.
    ~ReportPreviewTest() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
    }

    static ReportDocument threeGroups()
    {
        return ReportDocument("HOTEL VOUCHER", {}, {"<p>ONE</p>", "<p>TWO</p>", "<p>THREE</p>"});
    }

    QWidget opener;
    QTemporaryDir folder;
    QString pdfAnswer;
    QStringList failures;
    ReportPreviewServices services;
};

} // namespace

TEST_F(ReportPreviewTest, PreviewLeavesTheOpeningFormUsable)
{
    // QPointer turns null when the dialog is deleted, which the last check relies on.
    QPointer<QPrintPreviewDialog> dialog = showReportPreview(threeGroups(), services, &opener);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "HOTEL VOUCHER");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    auto *preview = dialog->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(preview, nullptr);
    // Has the pages painted now, so the count does not depend on pending events.
    preview->updatePreview();
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth) << "readable at once";
    EXPECT_TRUE(dialog->isMaximized());

    dialog->close();
    // Deferred deletions are not carried out by a plain processEvents() call here, so they are
    // sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()) << "the window goes when closed";
}

TEST_F(ReportPreviewTest, SaveAsPdfWritesTheReportOrTellsWhyNot)
{
    QPrintPreviewDialog *dialog = showReportPreview(threeGroups(), services, &opener);
    auto *savePdf = dialog->findChild<QAction *>("act_SavePdf");
    ASSERT_NE(savePdf, nullptr);

    pdfAnswer = folder.filePath("voucher.pdf");
    savePdf->trigger();
    EXPECT_EQ(pdfPages(pdfAnswer).size(), 3);

    // A blank path counts as cancelled and must not be reported as a failure.
    pdfAnswer = " ";  // cancelled
    savePdf->trigger();
    EXPECT_TRUE(failures.isEmpty());

    pdfAnswer = folder.filePath("missing/voucher.pdf");
    savePdf->trigger();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith("The PDF file could not be written: "));
}

// The preview opens at the top of the first page, as wide as the window.
TEST_F(ReportPreviewTest, PreviewOpensAtTheTopOfTheFirstPage)
{
    QPrintPreviewDialog *dialog = showReportPreview(threeGroups(), services, &opener);
    // Handling one event can queue others, such as layout after a resize, so several rounds run
    // before the position is read.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    auto *preview = dialog->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(preview, nullptr);
    auto *pages = preview->findChild<QGraphicsView *>();
    ASSERT_NE(pages, nullptr);
    QScrollBar *down = pages->verticalScrollBar();
    // Without a scroll range the next check would pass wherever the preview opened.
    ASSERT_GT(down->maximum(), 0) << "the pages are taller than the window";
    EXPECT_EQ(down->value(), down->minimum());
    EXPECT_EQ(preview->currentPage(), 1);
}
