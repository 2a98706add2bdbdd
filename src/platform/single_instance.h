#pragma once
#include <QLockFile>
#include <QString>

// Refuses a second running copy of the program on the workstation: the first
// copy holds a lock file for its whole run. The lock of a copy that crashed is
// taken over as soon as its process is gone.
class SingleInstance {
public:
    // The lock file "vanteo.lock" in the user's runtime folder (else the temp folder).
    SingleInstance();
    explicit SingleInstance(const QString &lockPath);

    // True when this object holds the lock (now or already); false while
    // another copy holds it.
    bool tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    QString lockPath() const { return m_path; }

    static QString defaultLockPath();

private:
    QString m_path;
    QLockFile m_lock;
};
