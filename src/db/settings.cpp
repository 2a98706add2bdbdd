#include "db/settings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    connection.driver = ini.value("Database/Driver", connection.driver).toString();
    connection.dataSource = ini.value("Database/DataSource", connection.dataSource).toString();
    connection.host = ini.value("Database/Host", connection.host).toString();
    connection.port = ini.value("Database/Port", connection.port).toInt();
    connection.user = ini.value("Database/User", connection.user).toString();
    connection.password = ini.value("Database/Password", connection.password).toString();
    connection.sqliteFile = ini.value("Database/File", connection.sqliteFile).toString();
    scrambleKey = ini.value("Security/ScrambleKey", scrambleKey).toString();
    return true;
}

bool AppSettings::save(QString *error)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    {
        QSettings ini(m_path, QSettings::IniFormat);
        ini.setValue("Database/Driver", connection.driver);
        ini.setValue("Database/DataSource", connection.dataSource);
        ini.setValue("Database/Host", connection.host);
        ini.setValue("Database/Port", connection.port);
        ini.setValue("Database/User", connection.user);
        ini.setValue("Database/Password", connection.password);
        ini.setValue("Database/File", connection.sqliteFile);
        ini.setValue("Security/ScrambleKey", scrambleKey);
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            if (error)
                *error = "The settings file " + m_path + " cannot be written.";
            return false;
        }
    }
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
