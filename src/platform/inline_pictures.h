#pragma once
#include "db/outcome.h"
#include "platform/smtp_sender.h"
#include <QByteArray>
#include <QString>

// An HTML page made ready to travel as a mail body: every picture that its
// <img> tags name is read and carried as a related part, and the tag refers to
// it by Content-ID, so the reader needs no access to the office's files.
struct InlinedPage {
    Outcome outcome;
    QByteArray html;      // the page with "cid:" sources, in its own character set
    QString charset;      // as the page declares it; "utf-8" when it declares none
    QList<MailPicture> pictures;
};

// `baseFolder`: the page's folder, from which relative sources are read.
InlinedPage inlinePictures(const QByteArray &page, const QString &baseFolder);
