#pragma once
#include "db/outcome.h"
#include "platform/smtp_sender.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

// An HTML page made ready to travel as a mail body: every picture that its
// <img> tags name is read and carried as a related part, and the tag refers to
// it by Content-ID, so the reader needs no access to the office's files. A
// picture that cannot be read is left out with its tag, and said why: the
// reader could not fetch it either.
struct InlinedPage {
    Outcome outcome;
    QByteArray html;      // the page with "cid:" sources, in its own character set
    QString charset;      // as the page declares it; "utf-8" when it declares none
    QList<MailPicture> pictures;
    QStringList leftOut;  // for each picture left out: "Cannot read the picture <source>: <why>"
};

// `baseFolder`: the page's folder, from which relative sources are read.
InlinedPage inlinePictures(const QByteArray &page, const QString &baseFolder);
