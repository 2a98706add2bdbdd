/*
 * Moves the installation's settings between an INI file and the public fields of an AppSettings
 * object. The fields start with defaults; load() replaces those whose keys the file holds and ends
 * by checking the scramble key. The saves go the other way through write(), which takes a function
 * that sets the values, so that creating the file, syncing it and reporting errors happen in one
 * place. Keys used by both a full and a single-value save are constants, and the limits share one
 * table for reading and writing.
 */
#include "db/settings.h"
#include "db/owner_only_file.h"
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kLastFolderKey = QStringLiteral("Files/LastFolder");
const QString kMailCaFileKey = QStringLiteral("Mail/CaFile");

// The limits under [Database], in whole seconds: each key with the field it fills.
struct LimitKey {
    const char *key;
    int ServerLimits::*seconds;
};
// Both loadLimits() and save() walk this table, so a row added here is read and written alike.
constexpr LimitKey kLimitKeys[] = {
    {"Database/ConnectTimeout", &ServerLimits::connectSeconds},
    {"Database/AnswerTimeout", &ServerLimits::answerSeconds},
    {"Database/LockTimeout", &ServerLimits::lockWaitSeconds},
    {"Database/IdleTransactionTimeout", &ServerLimits::idleTransactionSeconds},
};

// A limit that is no whole number of seconds from 1 to an hour keeps its
// default: no setting turns a limit off.
void loadLimits(const QSettings &ini, ServerLimits &limits)
{
    for (const LimitKey &limit : kLimitKeys) {
        bool whole = false;
        // Parsed from text so that anything but a whole number fails: " 45 " gives 45, while
        // "2.5", an empty value or a missing key leave `whole` false. "0" and "3601" parse but
        // fall outside the range below, and the field stays as it was.
        const int seconds = ini.value(limit.key).toString().trimmed().toInt(&whole);
        if (whole && seconds >= 1 && seconds <= 3600)
            limits.*limit.seconds = seconds;
    }
}

} // namespace

QString AppSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/vanteo.ini";
}

AppSettings::AppSettings(QString path) : m_path(std::move(path))
{
    connection.sqliteFile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/vanteo.db";
}

bool AppSettings::load(QString *error)
{
    QFileInfo info(m_path);
    if (!info.exists())
        return true;  // first start: the defaults stand
    // Asked before QSettings opens the file, so that a file without read permission gets its own
    // message and not the one for a malformed file.
    if (!info.isReadable()) {
        if (error)
            *error = "The settings file " + m_path + " cannot be read.";
        return false;
    }
    QSettings ini(m_path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        if (error)
            *error = "The settings file " + m_path + " is not a valid settings file.";
        return false;
    }
    // Each field is its own fallback: a key missing from the file leaves the value the object
    // already has.
    connection.driver = ini.value("Database/Driver", connection.driver).toString();
    connection.dataSource = ini.value("Database/DataSource", connection.dataSource).toString();
    connection.host = ini.value("Database/Host", connection.host).toString();
    connection.port = ini.value("Database/Port", connection.port).toInt();
    connection.user = ini.value("Database/User", connection.user).toString();
    connection.password = ini.value("Database/Password", connection.password).toString();
    connection.sqliteFile = ini.value("Database/File", connection.sqliteFile).toString();
    loadLimits(ini, connection.limits);
    scrambleKey = ini.value("Security/ScrambleKey", scrambleKey).toString();
    lastFileFolder = ini.value(kLastFolderKey, lastFileFolder).toString();
    mailCaFile = ini.value(kMailCaFileKey, mailCaFile).toString();
    // Comes after the other fields have been filled, so a false from here leaves them holding the
    // file's values.
    if (!isScrambleKey(scrambleKey)) {
        // A blank key would store passwords as typed, a longer one scramble
        // them differently from every row stored so far. The key itself is a
        // secret and is not repeated in the message.
        if (error)
            *error = "The scramble key (ScrambleKey under [Security]) in the settings file " + m_path +
                     " must be one digit, 0 to 9. The program cannot start.";
        return false;
    }
    return true;
}

bool AppSettings::save(QString *error)
{
    return write(
        [this](QSettings &ini) {
            ini.setValue("Database/Driver", connection.driver);
            ini.setValue("Database/DataSource", connection.dataSource);
            ini.setValue("Database/Host", connection.host);
            ini.setValue("Database/Port", connection.port);
            ini.setValue("Database/User", connection.user);
            ini.setValue("Database/Password", connection.password);
            ini.setValue("Database/File", connection.sqliteFile);
            for (const LimitKey &limit : kLimitKeys)
                ini.setValue(limit.key, connection.limits.*limit.seconds);
            ini.setValue("Security/ScrambleKey", scrambleKey);
            ini.setValue(kLastFolderKey, lastFileFolder);
            ini.setValue(kMailCaFileKey, mailCaFile);
        },
        error);
}

bool AppSettings::saveLastFileFolder(QString *error)
{
    return writeOne(kLastFolderKey, lastFileFolder, error);
}

bool AppSettings::saveMailCaFile(QString *error)
{
    return writeOne(kMailCaFileKey, mailCaFile, error);
}

bool AppSettings::writeOne(const QString &key, const QString &value, QString *error) const
{
    // The references captured here stay valid because write() calls the function before it
    // returns.
    return write([&key, &value](QSettings &ini) { ini.setValue(key, value); }, error);
}

bool AppSettings::write(const std::function<void(QSettings &)> &values, QString *error) const
{
    // Made owner-only before the password goes in: the file is then rewritten
    // with the mode it already has.
    if (!owner_only_file::create(m_path, error))
        return false;
    {
        QSettings ini(m_path, QSettings::IniFormat);
        values(ini);
        // Writes the values out now, so that status() below tells whether that worked; left to the
        // destructor, a failure would go unreported.
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            if (error)
                *error = "The settings file " + m_path + " cannot be written.";
            return false;
        }
    }
    // Runs once the inner block has destroyed the QSettings object, so nothing here writes to the
    // file afterwards.
    owner_only_file::restrict(m_path);
    return true;
}

bool isScrambleKey(const QString &key)
{
    // The size is tested first, so at(0) is never reached for an empty key. "7" passes, "07" fails
    // on its length, and digits of other scripts fail the range.
    return key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9';
}
