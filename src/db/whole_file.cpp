#include "db/whole_file.h"
#include <QFile>
#include <QSaveFile>

QString writeFailure(const QFileDevice &file)
{
    // A device without a description of its own answers the same as a fresh one.
    if (file.errorString() != QFile().errorString())
        return file.errorString();
    return QStringLiteral("Not all of it could be written: the disk may be full");
}

bool commitWhole(QSaveFile &file, QString *error)
{
    if (!file.flush()) {
        const QString reason = writeFailure(file);
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    }
    if (file.commit())
        return true;
    if (error)
        *error = writeFailure(file);
    return false;
}
