#pragma once
#include "db/outcome.h"
#include "platform/smtp_sender.h"
#include <QByteArray>
#include <QList>
#include <QString>

// The three bodies a bulk e-mail can carry, built into the message that the
// SMTP sender takes.

enum class BulkMailBody {
    None,      // no option chosen
    HtmlPage,  // "HTML &BODY": a page with its pictures inside the message
    Picture,   // "FILE &URL": one picture shown inline
    Text,      // "BODY TEXT": plain text
};

// The page or picture as it travels: HTML with its related pictures.
struct MailPage {
    Outcome outcome;
    QByteArray html;
    QString charset = "utf-8";
    QList<MailPicture> pictures;
};

// Reads the page file and carries every picture it shows as a related part;
// a picture that cannot be read stops the page.
MailPage readHtmlPage(const QString &path);

// The Content-ID by which the inline picture's HTML refers to it.
inline const QString kInlinePictureId = QStringLiteral("myimage.jpg");
// The HTML of the inline picture body.
QByteArray inlinePictureHtml();

// Reads the picture (a path or address) as the one part of an inline picture body.
MailPage readInlinePicture(const QString &source);

// Puts a body into the message: the page's HTML and pictures, or the plain text.
void setHtmlBody(MailMessage &message, const MailPage &page);
void setTextBody(MailMessage &message, const QString &text);
