/*
 * Encrypts a secret into printable text and opens it again with libsodium's secretbox and a key
 * read from a file. protect(), reveal() and opens() go through loadKey(), which starts the library
 * and fills m_key on the first success; later calls reuse that key. Only protect() may create a
 * missing key file. reveal() and opens() share open() and differ in whether the clear text is
 * handed out, and both let values without the prefix through before any key is needed.
 */
#include "admin/secret_box.h"
#include "admin/sodium_library.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kPrefix = "SB1:";
}

SecretBox::SecretBox(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QString SecretBox::keyFileBeside(const QString &settingsPath)
{
    return QFileInfo(settingsPath).dir().filePath("vanteo-secret.key");
}

bool SecretBox::hasKeyFile() const
{
    return QFileInfo::exists(m_keyFile);
}

bool SecretBox::isProtected(const QString &stored)
{
    return stored.startsWith(kPrefix);
}

Outcome SecretBox::loadKey(bool createWhenMissing)
{
    // The key is read once per object: a key file replaced later is not noticed by a SecretBox
    // that already holds a key.
    if (!m_key.isEmpty())
        return Outcome::done();
    if (!sodiumLibrary())
        return Outcome::failed("The encryption library could not be started.");
    QFile file(m_keyFile);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Outcome::failed("The key file " + m_keyFile + " cannot be read: " + file.errorString());
        const QByteArray key = file.readAll();
        // A key of any other length is refused, since secretbox reads exactly this many bytes from
        // the pointer it is given.
        if (key.size() != crypto_secretbox_KEYBYTES)
            return Outcome::failed("The key file " + m_keyFile + " is damaged.");
        m_key = key;
        return Outcome::done();
    }
    // When opening a value a new key would be of no use: it could not open what another key
    // sealed.
    if (!createWhenMissing)
        return Outcome::failed("The key file " + m_keyFile + " is missing.");
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    sodiumLibrary()->secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    // Created owner-only (a file narrowed after creation can be opened by
    // another user in between); NewOnly so that two workstations sharing the
    // folder never overwrite each other's key.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Outcome::failed("The key file " + m_keyFile + " cannot be created: " + file.errorString());
    if (file.write(key) != key.size() || !file.flush()) {
        // A partly written file is removed, or the next loadKey() would find it and report a
        // damaged key.
        file.close();
        file.remove();
        return Outcome::failed("The key file " + m_keyFile + " cannot be written.");
    }
    // Kept only once the file is written, so nothing is sealed with a key that exists in memory
    // alone.
    m_key = key;
    return Outcome::done();
}

Outcome SecretBox::protect(const QString &clear, QString &stored)
{
    if (Outcome key = loadKey(true); !key)
        return key;
    const SodiumLibrary &sodium = *sodiumLibrary();  // opened by loadKey
    // `clear` is copied to bytes before `stored` is assigned, so a caller may pass the same string
    // for both.
    const QByteArray message = clear.toUtf8();
    // A fresh random nonce for each call, since one key seals many values and a nonce must not
    // repeat under it. It is not secret and travels with the cipher text.
    QByteArray nonce(crypto_secretbox_NONCEBYTES, Qt::Uninitialized);
    sodium.randombytes_buf(nonce.data(), size_t(nonce.size()));
    QByteArray cipher(crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
    sodium.secretbox_easy(reinterpret_cast<unsigned char *>(cipher.data()),
                          reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
                          reinterpret_cast<const unsigned char *>(nonce.constData()),
                          reinterpret_cast<const unsigned char *>(m_key.constData()));
    stored = kPrefix + QString::fromLatin1((nonce + cipher).toBase64());
    return Outcome::done();
}

Outcome SecretBox::open(const QString &stored, QByteArray &message)
{
    if (Outcome key = loadKey(false); !key)
        return key;
    const SodiumLibrary &sodium = *sodiumLibrary();  // opened by loadKey
    const QByteArray packed = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    // Nonce and authentication tag take 24 + 16 = 40 bytes. Exactly 40 is accepted and stands for
    // an empty message; anything shorter would make the size computed for the message negative.
    const int headerSize = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (packed.size() < headerSize)
        return Outcome::failed("The stored password is damaged.");
    const QByteArray nonce = packed.left(crypto_secretbox_NONCEBYTES);
    const QByteArray cipher = packed.mid(crypto_secretbox_NONCEBYTES);
    message = QByteArray(cipher.size() - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    // The tag is verified before anything is decrypted, so a wrong key and altered data both end
    // here.
    if (sodium.secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                  reinterpret_cast<const unsigned char *>(cipher.constData()),
                                  size_t(cipher.size()), reinterpret_cast<const unsigned char *>(nonce.constData()),
                                  reinterpret_cast<const unsigned char *>(m_key.constData())) != 0)
        return Outcome::failed("The stored password cannot be opened with this installation's key.");
    return Outcome::done();
}

Outcome SecretBox::reveal(const QString &stored, QString &clear)
{
    if (!isProtected(stored)) {
        clear = stored;
        return Outcome::done();
    }
    QByteArray message;
    const Outcome opened = open(stored, message);
    if (opened)
        clear = QString::fromUtf8(message);
    // `clear` changes only on success, but the buffer is wiped either way, as open() may have
    // sized it before failing.
    if (!message.isEmpty())
        sodiumLibrary()->memzero(message.data(), size_t(message.size()));
    return opened;
}

Outcome SecretBox::opens(const QString &stored)
{
    if (!isProtected(stored))
        return Outcome::done();
    QByteArray message;
    const Outcome opened = open(stored, message);
    if (!message.isEmpty())
        sodiumLibrary()->memzero(message.data(), size_t(message.size()));
    return opened;
}
