#include "quotation/documents/document_file.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

Outcome writeDocumentFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Outcome::failed("CANNOT CREATE THE FOLDER " + QDir::toNativeSeparators(folder) + " ....");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failed(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Outcome::failed(error);
    }
    if (!file.commit())
        return Outcome::failed(file.errorString());
    return Outcome::done();
}
