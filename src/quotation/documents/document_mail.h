#pragma once
#include "platform/smtp_sender.h"
#include "quotation/documents/document_runs.h"
#include <QSqlDatabase>
#include <QString>

class SecretBox;

// The e-mail of a quotation document to the customer: the settings of
// M_TBL_EMAIL, the page as its last preview made it with its pictures inside
// the message, From and Reply-To both the settings' sender. A picture that
// cannot be read is left out of the mail, and the message of its success
// says so.

struct DocumentMailRequest {
    QuotationDocument document = QuotationDocument::Quotation;
    qint64 quotationNo = 0;
    QString address;  // the tab's address box
    QString subject;  // the tab's subject box
    bool asReply = false;
};

enum class MailBox { None, Address, Subject };

struct DocumentMailResult {
    bool sent = false;
    QString message;              // what to tell the user, sent or not
    MailBox focus = MailBox::None;  // the box to put the focus in
};

// The subject as sent: "RE:" put straight before it for a reply.
QString documentMailSubject(const QString &subject, bool asReply);

DocumentMailResult sendDocumentMail(QSqlDatabase db, SecretBox &secrets, const DocumentRuns &runs,
                                    const DocumentMailRequest &request, const SmtpOptions &options = {});
