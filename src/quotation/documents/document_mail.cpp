/*
 * Sends the last written file of a document as an HTML mail. The request passes a chain of checks,
 * from the document's kind and the boxes through the file to the SMTP settings and the sender, and
 * the first that fails ends the run with its message. Only then are the pictures put into the page
 * and the message handed to sendMail(). Box problems also name the box, so that the caller can
 * move the focus there.
 */
#include "quotation/documents/document_mail.h"
#include "admin/smtp_settings.h"
#include "platform/inline_pictures.h"
#include <QFileInfo>

namespace {

QString sentMessage(QuotationDocument document)
{
    switch (document) {
    case QuotationDocument::Quotation:
        return "Quotation Email Successfully Sent ....";
    case QuotationDocument::Confirmation:
        return "Confirmation Email Successfully Sent ....";
    case QuotationDocument::VehicleQuotation:
        return "Vehicle Quotation Email Successfully Sent ....";
    // sendDocumentMail() turns the cost sheet away at the start, so it has no success text.
    case QuotationDocument::CostSheet:
        break;
    }
    return {};
}

// The quotation and confirmation tabs check their boxes; the vehicle tab sends as it stands.
DocumentMailResult boxProblem(const DocumentMailRequest &request)
{
    if (request.document == QuotationDocument::VehicleQuotation)
        return {};
    if (request.address.trimmed().isEmpty())
        return {false, "PLEASE ENTER VALID E-MAIL ADDRESS ", MailBox::Address};
    if (request.subject.trimmed().isEmpty())
        return {false, "PLEASE ENTER SUBJECT ", MailBox::Subject};
    return {};
}

// The pictures a mail went without, told with its success: the picture box of
// the company profile is where the company picture is found.
QString leftOutNote(const QStringList &leftOut)
{
    // An empty note adds nothing to the success message when no picture was left out.
    if (leftOut.isEmpty())
        return {};
    return "\n\nThe mail went without the picture that could not be read:\n" + leftOut.join("\n") +
           "\nCOMP IMG URL on COMPANY PROFILE names the folder that holds the company picture compname.jpg.";
}

DocumentMailResult failed(const QString &message)
{
    return {false, message, MailBox::None};
}

} // namespace

QString documentMailSubject(const QString &subject, bool asReply)
{
    // No blank follows the prefix: " Tour plan " as a reply becomes "RE:Tour plan". A subject that
    // already starts with "RE:" gets a second one.
    return asReply ? "RE:" + subject.trimmed() : subject.trimmed();
}

DocumentMailResult sendDocumentMail(QSqlDatabase db, SecretBox &secrets, const DocumentRuns &runs,
                                    const DocumentMailRequest &request, const SmtpOptions &options)
{
    if (!isMailed(request.document))
        return failed("THE COST SHEET IS NOT SENT BY E-MAIL ....");
    // An empty message is the sign that the boxes passed, so a problem must always carry a text.
    if (DocumentMailResult problem = boxProblem(request); !problem.message.isEmpty())
        return problem;
    // The check hands back the file's content along with its verdict, and that content is what
    // gets mailed; the file is not read a second time here.
    const DocumentFileCheck page = runs.fileFor(request.document, request.quotationNo);
    if (!page.ok())
        return failed(page.refusal);

    // A failed read of the settings and settings never entered are told apart, as each has its own
    // message.
    const smtp_settings::ForSending settings = smtp_settings::forSending(db, secrets);
    if (!settings.outcome)
        return failed(settings.outcome.error);
    if (!settings.found)
        return failed("SMTP DETAILS NOT FOUND ..., PLEASE ENTER SMTP SERVER DETAILS ...");

    const smtp_settings::MailFrom from = smtp_settings::mailFrom(settings.settings);
    if (!from.problem.isEmpty())
        return failed(from.problem);

    // The document's own folder is passed as the base for its pictures. A picture that cannot be
    // read does not stop the mail; it is listed in leftOut and told after sending.
    const InlinedPage body = inlinePictures(page.content, QFileInfo(page.path).absolutePath());
    if (!body.outcome)
        return failed(body.outcome.error);

    MailMessage message;
    message.from = from.sender;
    message.to = request.address.trimmed();
    message.subject = documentMailSubject(request.subject, request.asReply);
    message.html = body.html;
    // The character set comes from the inlining step together with the page and must stay paired
    // with it.
    message.htmlCharset = body.charset;
    message.pictures = body.pictures;
    const SmtpAccount account{settings.settings.server, settings.settings.port, settings.settings.userName,
                              settings.settings.password};
    // Success is reported only after sendMail() has returned without an error.
    if (const Outcome sent = sendMail(account, message, options); !sent)
        return failed(sent.error);
    return {true, sentMessage(request.document) + leftOutNote(body.leftOut), MailBox::None};
}
