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

} // namespace

bool create(const QString &path, QString *error)
{
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // NewOnly: the mode is given by the call that creates the file, never set later.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || QFileInfo::exists(path))
        return true;
    if (error)
        *error = "The file " + path + " cannot be created: " + file.errorString();
    return false;
}

void restrict(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && (info.permissions() & kGroupAndOthers))
        QFile::setPermissions(path, info.permissions() & ~kGroupAndOthers);
}

bool replace(const QString &path, const QByteArray &bytes, QString *error)
{
    // The temporary copy takes the mode of the file it replaces from its
    // creation on, so the file is there, owner-only, before anything is written.
    const bool existed = QFileInfo::exists(path);
    if (!create(path, error))
        return false;
    restrict(path);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitWhole(file);
    if (written)
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    if (!existed)
        QFile::remove(path);
    return false;
}

} // namespace owner_only_file
