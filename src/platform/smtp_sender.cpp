/*
 * Sends one e-mail over SMTP through libcurl. sendMail first checks the header values, the sender,
 * the recipients and the endpoint, and returns the first problem it meets before the library is
 * touched. It then opens the curl handle, sets the options, and attaches the recipient list, the
 * header list and the MIME body built by the helpers above it. These are held by owning pointers
 * local to sendMail, since libcurl keeps only pointers to them and they must outlive the transfer.
 * Failures come back as an Outcome with a text for the user.
 */
#include "platform/smtp_sender.h"
#include "db/field_limits.h"
#include "platform/curl_easy.h"
#include "platform/mail_headers.h"
#include <QDateTime>
#include <QUrl>
#include <QUuid>
#include <memory>

namespace {

// Lists and bodies are only made once the library is open.
struct SlistDeleter {
    void operator()(curl_slist *list) const { curlLibrary()->slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

struct MimeDeleter {
    void operator()(curl_mime *mime) const { curlLibrary()->mime_free(mime); }
};
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

void append(Slist &list, const QString &line)
{
    // Append returns the head of the list, or null on failure; on null the old list is untouched
    // and stays owned here.
    curl_slist *grown = curlLibrary()->slist_append(list.get(), line.toUtf8().constData());
    // For a list that already has lines the head is the same pointer as before, so ownership is
    // released first. A reset alone would free the very list it was just given.
    if (grown) {
        (void)list.release();
        list.reset(grown);
    }
}

// Header values come from users and settings: a line break would let them add
// lines of their own, and a NUL would cut the line short.
QString lineBreakProblem(const MailMessage &message)
{
    if (mail_headers::hasLineBreak(message.to))
        return "The e-mail address must not contain a line break.";
    if (mail_headers::hasLineBreak(message.subject))
        return "The subject must not contain a line break.";
    if (mail_headers::hasNul(message.subject))
        return "The subject must not contain a NUL character.";
    // Half of a surrogate pair would go out as "?": refused as every typed text refuses it.
    if (holdsControlCharacter(message.subject))
        return "The subject holds a character that cannot be sent.";
    if (mail_headers::hasLineBreak(message.from.name) || mail_headers::hasLineBreak(message.from.address))
        return "The sender of the SMTP details must not contain a line break.";
    return {};
}

// Runs after lineBreakProblem, so a line break in the sender gets its own message before the wider
// control character test is reached.
QString senderProblem(const MailSender &from)
{
    if (holdsControlCharacter(from.name))
        return "The sender name of the SMTP details must not contain control characters.";
    if (!mail_headers::isMailbox(from.address))
        return "The sender of the SMTP details is not an e-mail address: " + from.address;
    return {};
}

QString messageId(const QString &address)
{
    // The last @ is the one that separates the domain, as a quoted local part may hold an @
    // itself. Without any @ the fixed domain keeps the id in its left@right form.
    const qsizetype at = address.lastIndexOf('@');
    const QString domain = at >= 0 ? address.mid(at + 1) : QString("vanteo.invalid");
    return "<" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "@" + domain + ">";
}

// Recipients appear here only for display; whom the server delivers to is decided by the separate
// recipient list in sendMail.
Slist headerLines(const MailMessage &message)
{
    Slist headers;
    append(headers, "Date: " + mail_headers::dateHeader(QDateTime::currentDateTime()));
    // Folded: a line past 998 characters is refused by servers, and one past 78 by some.
    const QString from = mail_headers::mailboxHeader(message.from.name, message.from.address);
    append(headers, mail_headers::foldedHeader("From", from));
    append(headers, mail_headers::foldedHeader("Reply-To", from));
    append(headers, mail_headers::foldedHeader("To", mail_headers::addressHeader(message.to)));
    append(headers, mail_headers::foldedHeader("Subject", mail_headers::encodedText(message.subject)));
    append(headers, "Message-ID: " + messageId(message.from.address));
    // The top level of the body takes this type; curl adds the boundary.
    if (!message.html.isEmpty())
        append(headers, "Content-Type: multipart/related; type=\"text/html\"");
    return headers;
}

// libcurl copies the bytes in mime_data, so callers may pass a temporary. The chain stops at the
// first call that fails, and the caller then drops the whole body.
bool addTextPart(const CurlLibrary &curl, curl_mime *mime, const QByteArray &text, const QString &type)
{
    curl_mimepart *part = curl.mime_addpart(mime);
    return part && curl.mime_data(part, text.constData(), size_t(text.size())) == CURLE_OK &&
           curl.mime_type(part, type.toUtf8().constData()) == CURLE_OK &&
           curl.mime_encoder(part, "quoted-printable") == CURLE_OK;
}

bool addPicturePart(const CurlLibrary &curl, curl_mime *mime, const MailPicture &picture)
{
    curl_mimepart *part = curl.mime_addpart(mime);
    if (!part)
        return false;
    Slist headers;
    append(headers, "Content-ID: <" + picture.contentId + ">");
    // The name stands between quotes in a header line, so quotes and line breaks are taken out:
    // either would end the value early.
    QString fileName = picture.fileName;
    fileName.remove('"').remove('\r').remove('\n');
    append(headers, "Content-Disposition: inline; filename=\"" + fileName + "\"");
    const QString type = picture.mimeType.isEmpty() ? QString("application/octet-stream") : picture.mimeType;
    // Handing over the headers comes last in the chain: if an earlier call fails, the list still
    // belongs to this function and is freed on return. The final 1 makes the part its owner, hence
    // the release below.
    if (curl.mime_data(part, picture.data.constData(), size_t(picture.data.size())) != CURLE_OK ||
        curl.mime_type(part, type.toUtf8().constData()) != CURLE_OK ||
        curl.mime_encoder(part, "base64") != CURLE_OK || curl.mime_headers(part, headers.get(), 1) != CURLE_OK)
        return false;
    (void)headers.release();  // the part owns them now
    return true;
}

// Returns null when the body cannot be started or any part of it fails, never a partly filled one.
// Pictures are added only beside an HTML page; with plain text they are ignored.
Mime body(const CurlEasy &transfer, const MailMessage &message)
{
    const CurlLibrary &curl = transfer.library();
    Mime mime(curl.mime_init(transfer.handle()));
    if (!mime)
        return mime;
    bool built = true;
    if (message.html.isEmpty()) {
        built = addTextPart(curl, mime.get(), message.plainText.toUtf8(), "text/plain; charset=utf-8");
    } else {
        built = addTextPart(curl, mime.get(), message.html, "text/html; charset=" + message.htmlCharset);
        // Once a part has failed, the && skips the remaining pictures.
        for (const MailPicture &picture : message.pictures)
            built = built && addPicturePart(curl, mime.get(), picture);
    }
    if (!built)
        mime.reset();
    return mime;
}

} // namespace

// Fills either url or problem. For example, port " 587 " gives an smtp URL with STARTTLS required,
// "465" gives smtps without it, and "0", "70000" or "abc" is refused.
SmtpEndpoint smtpEndpoint(const QString &server, const QString &port)
{
    SmtpEndpoint endpoint;
    bool isNumber = false;
    const int number = port.trimmed().toInt(&isNumber);
    if (!isNumber || number < 1 || number > 65535) {
        endpoint.problem = "The SMTP port is not a port number: " + port.trimmed();
        return endpoint;
    }
    QUrl url;
    url.setScheme(number == 465 ? "smtps" : "smtp");
    // The host is set as a component instead of being pasted into a URL text, and StrictMode
    // refuses characters that do not belong in a host instead of correcting them.
    url.setHost(server.trimmed(), QUrl::StrictMode);
    url.setPort(number);
    // The empty name is tested separately because a URL without a host can still count as valid.
    if (server.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()) {
        endpoint.problem = "The SMTP server name is not valid: " + server.trimmed();
        return endpoint;
    }
    endpoint.url = url.toString(QUrl::FullyEncoded);
    endpoint.requireStartTls = number != 465;
    return endpoint;
}

Outcome sendMail(const SmtpAccount &account, const MailMessage &message, const SmtpOptions &options)
{
    if (const QString problem = lineBreakProblem(message); !problem.isEmpty())
        return Outcome::failed(problem);
    if (const QString problem = senderProblem(message.from); !problem.isEmpty())
        return Outcome::failed(problem);
    const QStringList recipients = mail_headers::listPieces(message.to);
    if (recipients.isEmpty())
        return Outcome::failed("No e-mail address to send to.");
    const SmtpEndpoint endpoint = smtpEndpoint(account.server, account.port);
    if (!endpoint.problem.isEmpty())
        return Outcome::failed(endpoint.problem);

    // Must come before the first Slist or Mime, whose deleters call into the library. Being
    // declared first, it is also destroyed last, after the lists and the body attached to it.
    CurlEasy curl;
    if (!curl.valid())
        return Outcome::failed("The mail library could not be started.");
    // Named locals, so that the pointers given to curl.set below stay valid through the transfer.
    const QByteArray url = endpoint.url.toUtf8();
    const QByteArray user = account.userName.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray from = message.from.address.toUtf8();
    const QByteArray caFile = options.caFile.toUtf8();
    curl.set(CURLOPT_URL, url.constData());
    curl.set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With CURLUSESSL_ALL the transfer fails if the server does not offer TLS, so the login is not
    // sent over a plain connection. On port 465 the smtps scheme already begins with TLS.
    if (endpoint.requireStartTls)
        curl.set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!caFile.isEmpty())
        curl.set(CURLOPT_CAINFO, caFile.constData());
    curl.set(CURLOPT_USERNAME, user.constData());
    curl.set(CURLOPT_PASSWORD, password.constData());
    curl.set(CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl.set(CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl.set(CURLOPT_MAIL_FROM, from.constData());

    // One entry for each recipient, which curl sends as a RCPT TO command of its own.
    Slist rcpt;
    for (const QString &piece : recipients)
        append(rcpt, mail_headers::mailbox(piece));
    curl.set(CURLOPT_MAIL_RCPT, rcpt.get());
    Slist headers = headerLines(message);
    curl.set(CURLOPT_HTTPHEADER, headers.get());
    Mime mime = body(curl, message);
    if (!mime)
        return Outcome::failed("The message could not be put together.");
    curl.set(CURLOPT_MIMEPOST, mime.get());

    const CURLcode sent = curl.perform();
    if (sent != CURLE_OK)
        return Outcome::failed("The e-mail could not be sent: " + curl.failure(sent));
    return Outcome::done();
}
