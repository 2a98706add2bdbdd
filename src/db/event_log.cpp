/*
 * Appends time-stamped lines to a log file in the application's data folder, moving a full file
 * aside first. One mutex covers the whole of a write, so threads can neither mix lines nor rotate
 * twice.
 */
#include "db/event_log.h"
#include "db/owner_only_file.h"
#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <mutex>

namespace {

constexpr qint64 kLargest = 1024 * 1024;

std::mutex &logMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

namespace event_log {

QString path() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/vanteo.log"; }

void write(const QString &line)
{
    const std::lock_guard lock(logMutex());
    const QString file = path();
    if (QFile(file).size() > kLargest) {
        // QFile::rename does not overwrite, so the older copy must go first.
        QFile::remove(file + ".1");
        QFile::rename(file, file + ".1");
    }
    if (!owner_only_file::create(file))
        return;
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODate);
    log.write((stamp + ' ' + QString(line).replace('\n', ' ').simplified() + '\n').toUtf8());
}

} // namespace event_log
