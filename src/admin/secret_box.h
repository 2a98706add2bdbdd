#pragma once
#include "db/outcome.h"
#include <QByteArray>
#include <QString>

// Protects a stored secret (the SMTP password) with a key held outside the
// database: a key file of the installation, readable by its owner only,
// created on first use. Protected values are told from values stored in clear
// by their prefix.
class SecretBox {
public:
    // `keyFile`: where the key lives (created when missing).
    explicit SecretBox(QString keyFile);

    // The key file next to the installation's settings file.
    static QString keyFileBeside(const QString &settingsPath);

    // False on a workstation that has not made or been given the key yet.
    bool hasKeyFile() const;

    static bool isProtected(const QString &stored);
    // "SB1:" followed by the nonce and cipher text in base 64.
    Outcome protect(const QString &clear, QString &stored);
    // A value stored in clear is returned unchanged.
    Outcome reveal(const QString &stored, QString &clear);
    // Whether this installation's key opens a protected value, without
    // handing its clear text out: done, or why not (no key file, a damaged
    // one, or a value protected with another key). A value stored in clear opens.
    Outcome opens(const QString &stored);

private:
    Outcome loadKey(bool createWhenMissing);
    // The clear bytes of a protected value; the caller wipes them.
    Outcome open(const QString &stored, QByteArray &message);

    QString m_keyFile;
    QByteArray m_key;
};
