#pragma once
#include "platform/smtp_sender.h"
#include "quotation/documents/document_runs.h"

class QCheckBox;
class QLineEdit;
class QWidget;
struct AppContext;

// What the quotation form's send and copy buttons run. The form keeps the
// DocumentRuns that its document writers fill and the number of the quotation
// it shows (as loaded, not as a box reads now).

// A document tab's address, subject and reply boxes.
struct DocumentMailBoxes {
    QLineEdit *address = nullptr;
    QLineEdit *subject = nullptr;
    QCheckBox *asReply = nullptr;
};

// Send_Email_Quot, Send_Email_Confirm, Send_Email_QuotVeh: sends the tab's
// document with the busy pointer showing, then tells the outcome; a box found
// blank gets the focus.
void sendDocumentByMail(AppContext &context, const DocumentRuns &runs, QuotationDocument document,
                        qint64 quotationNo, const DocumentMailBoxes &boxes, QWidget *form,
                        const SmtpOptions &options = {});

// Exp_Doc_Quot, Exp_Doc_Confirm, Exp_Doc_QuotVeh, Exp_CostSht: asks for a
// document name ("SELECT PATH TO SAVE MS WORD") and copies the document there.
void saveDocumentCopy(AppContext &context, const DocumentRuns &runs, QuotationDocument document,
                      qint64 quotationNo, QWidget *form);
