#pragma once
#include "db/outcome.h"
#include <QByteArray>
#include <QString>

// A picture that a document or report refers to: a web address (http or
// https), a file address ("file:") or a path on this workstation. A relative
// path is taken from `baseFolder`.
struct PictureBytes {
    Outcome outcome;
    QByteArray data;
    QString fileName;  // the last part of the address, for the mail part's name
};
PictureBytes readPicture(const QString &source, const QString &baseFolder = {});
