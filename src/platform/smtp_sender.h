#pragma once
#include "db/outcome.h"
#include <QByteArray>
#include <QList>
#include <QString>

// Mail over SMTP through libcurl: an HTML body with its pictures carried
// inline (multipart/related, each picture named by its Content-ID), or plain
// text. The connection is always encrypted and the client always logs in.

struct SmtpAccount {
    QString server;
    QString port;      // as the settings store it
    QString userName;
    QString password;  // handed to the library only: never shown, logged or put into a message
};

struct SmtpOptions {
    QString caFile;               // further trusted certificates; empty: the system's own
    long connectTimeoutSeconds = 20;
    long timeoutSeconds = 120;    // the whole exchange, so that a silent server cannot hold the program
};

struct MailPicture {
    QString contentId;  // without angle brackets; the HTML refers to it as "cid:" + contentId
    QString fileName;
    QString mimeType;
    QByteArray data;
};

// Who a message is from, and where replies go.
struct MailSender {
    QString name;      // the display name; may be blank
    QString address;   // one mailbox
};

struct MailMessage {
    MailSender from;   // also the Reply-To
    QString to;        // one address or a list separated by commas or semicolons
    QString subject;
    QByteArray html;   // the page as bytes in `htmlCharset`; empty for a plain-text message
    QString htmlCharset = "utf-8";
    QList<MailPicture> pictures;  // parts related to the page
    QString plainText;            // the body when there is no page
};

// Where to connect: TLS from the first byte on port 465, otherwise a plain
// connection that must turn to TLS (STARTTLS) before anything else is sent.
struct SmtpEndpoint {
    QString url;
    bool requireStartTls = false;
    QString problem;  // why no endpoint could be formed (a bad port)
};
SmtpEndpoint smtpEndpoint(const QString &server, const QString &port);

// Sends the message and waits for the server. A header value holding a line
// break, a subject holding a NUL, a sender name holding any control character
// or a sender that is no mailbox is refused before any connection is made;
// long header lines are folded. A failure comes back as a
// description fit for a message box.
Outcome sendMail(const SmtpAccount &account, const MailMessage &message, const SmtpOptions &options = {});
