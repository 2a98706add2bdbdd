/*
 * Makes the target's folder if needed, then replaces the file; a failure at either step comes back
 * as text.
 */
#include "quotation/documents/document_file.h"
#include "db/owner_only_file.h"
#include <QDir>
#include <QFileInfo>

Outcome writeDocumentFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Outcome::failed("CANNOT CREATE THE FOLDER " + QDir::toNativeSeparators(folder) + " ....");
    // The documents carry the customer's name, mobile and e-mail.
    QString error;
    if (!owner_only_file::replace(path, bytes, &error))
        return Outcome::failed(error);
    return Outcome::done();
}
