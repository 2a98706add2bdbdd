#pragma once
#include "db/server_limits.h"
#include <QString>
#include <functional>

class QSettings;

// The installation's settings: how to reach the database and the scrambling key.
// Kept in an INI file that only its owner can read; the password is never shown
// or logged.
struct ConnectionSettings {
    QString driver = "QSQLITE";     // QSQLITE (embedded), QODBC (data source) or QPSQL
    QString dataSource = "VANTEO";  // ODBC data source name, or PostgreSQL database name
    QString host = "127.0.0.1";     // PostgreSQL only
    int port = 5432;                // PostgreSQL only
    QString user = "yerdpwtmnd";
    QString password;
    QString sqliteFile;             // embedded database file
    ServerLimits limits;            // PostgreSQL only: how long a wait on the server may last
};

class AppSettings {
public:
    // The default file lives in the user's configuration folder.
    static QString defaultPath();
    explicit AppSettings(QString path = defaultPath());

    QString path() const { return m_path; }
    // False with a message when the file exists but cannot be read, or when
    // its scramble key is not one digit.
    bool load(QString *error = nullptr);
    // Writes the current values (creating the file owner-readable only).
    bool save(QString *error = nullptr);

    // Writes the folder the file dialogs last used alone, leaving the file's
    // other values as they stand.
    bool saveLastFileFolder(QString *error = nullptr);
    // Writes the mail's certificate file alone, likewise.
    bool saveMailCaFile(QString *error = nullptr);

    ConnectionSettings connection;
    QString scrambleKey = "7";      // one digit; must match the stored passwords
    QString lastFileFolder;         // where the file dialogs open next; empty before the first
    QString mailCaFile;             // certificates the SMTP relay's is checked against; empty: the system's

private:
    // Sets one value in the file, keeping whatever else it holds.
    bool writeOne(const QString &key, const QString &value, QString *error) const;
    // Sets `values` in the file, owner-only, keeping whatever else it holds.
    bool write(const std::function<void(QSettings &)> &values, QString *error) const;

    QString m_path;
};

// The scramble key of the stored passwords is one digit.
bool isScrambleKey(const QString &key);
