#include "db/owner_only_file.h"
#include "db/whole_file.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace owner_only_file {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kGroupAndOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                     QFileDevice::WriteOther | QFileDevice::ExeOther;

// Creates the file empty with mode 0600 in a folder that exists.
bool createInFolder(const QString &path, QString *error)
{
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    // NewOnly: the mode is given by the call that creates the file, never set later.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || QFileInfo::exists(path))
        return true;
    if (error)
        *error = "The file " + path + " cannot be created: " + file.errorString();
    return false;
}

} // namespace

bool create(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path))
        QDir().mkpath(QFileInfo(path).absolutePath());
    return createInFolder(path, error);
}

void restrict(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && (info.permissions() & kGroupAndOthers))
        QFile::setPermissions(path, info.permissions() & ~kGroupAndOthers);
}

bool replace(const QString &path, const QByteArray &bytes, QString *error)
{
    return write(path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); }, error);
}

bool write(const QString &path, const std::function<bool(QIODevice &)> &writeTo, QString *error)
{
    // The temporary copy takes the mode of the file it replaces from its
    // creation on, so the file is there, owner-only, before anything is written.
    const bool existed = QFileInfo::exists(path);
    if (!createInFolder(path, error))
        return false;
    restrict(path);
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (!writeTo(file))
        reason = file.error() == QFileDevice::NoError ? QString() : writeFailure(file);
    else if (commitWhole(file, &reason))
        return true;
    if (error)
        *error = reason;
    file.cancelWriting();
    if (!existed)
        QFile::remove(path);
    return false;
}

} // namespace owner_only_file
