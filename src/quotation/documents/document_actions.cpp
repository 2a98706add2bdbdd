/*
 * Joins the form's widgets to the mail and copy functions, which do the work and hand back a
 * message to show. The box contents are copied into a plain request first, so the sending code
 * never touches a widget.
 */
#include "quotation/documents/document_actions.h"
#include "admin/secret_box.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "quotation/documents/document_copy.h"
#include "quotation/documents/document_mail.h"
#include <QCheckBox>
#include <QLineEdit>

void sendDocumentByMail(AppContext &context, const DocumentRuns &runs, QuotationDocument document,
                        qint64 quotationNo, const DocumentMailBoxes &boxes, QWidget *form,
                        const SmtpOptions &options)
{
    DocumentMailRequest request;
    request.document = document;
    request.quotationNo = quotationNo;
    // All three box pointers are used unchecked and must be set, though the struct starts them at
    // null.
    request.address = boxes.address->text();
    request.subject = boxes.subject->text();
    request.asReply = boxes.asReply->isChecked();
    DocumentMailResult result;
    {
        // This inner block ends the busy pointer and the secret box before the message is shown.
        BusyCursor busy;
        SecretBox secrets(SecretBox::keyFileBeside(context.settings->path()));
        result = sendDocumentMail(context.db, secrets, runs, request, options);
    }
    context.messages->info(form, result.message);
    if (result.focus == MailBox::Address)
        boxes.address->setFocus();
    else if (result.focus == MailBox::Subject)
        boxes.subject->setFocus();
}

void saveDocumentCopy(AppContext &context, const DocumentRuns &runs, QuotationDocument document,
                      qint64 quotationNo, QWidget *form)
{
    // An empty name needs no check here: copyDocument() answers it with an empty message, and then
    // nothing is shown.
    const QString target =
        context.files->saveFile(form, "SELECT PATH TO SAVE MS WORD", "WORD DOCUMENT (*.doc)|*.doc");
    const DocumentCopyResult result = copyDocument(runs, document, quotationNo, target);
    if (!result.message.isEmpty())
        context.messages->info(form, result.message);
}
