/*
 * Connects the preview window to the program's file dialogs and message boxes through two
 * callbacks.
 */
#include "reports/report_window.h"
#include "app/app_context.h"
#include "app/message_service.h"
#include "platform/report_preview.h"

void showReport(AppContext &context, const ReportDocument &report, QWidget *parent)
{
    ReportPreviewServices services;
    // The callbacks copy these pointers instead of holding the context reference; the services
    // must outlive the preview.
    FileDialogService *files = context.files;
    MessageService *messages = context.messages;
    services.choosePdfPath = [files](QWidget *window) {
        return files->saveFile(window, "SAVE AS PDF", "PDF FILE (*.pdf)|*.pdf");
    };
    services.showFailure = [messages](QWidget *window, const QString &text) { messages->info(window, text); };
    showReportPreview(report, services, parent);
}
