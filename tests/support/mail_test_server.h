#pragma once
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A real SMTP server on 127.0.0.1 for one test (Debian's python3-aiosmtpd):
// STARTTLS with a certificate made for the test and a login of its own. Each
// message it accepts is kept as a summary that Python's own mail parser wrote:
// envelope, decoded headers, the From and Reply-To mailboxes as [name,
// address], the raw lines of the Subject and From fields, and every
// leaf part (type, Content-ID, decoded text or a digest of the bytes).
class MailTestServer {
public:
    struct Options {
        bool offerStartTls = true;
        QString user = "mailer";
        QString password = "Pa55-word";
        // A message to this recipient is refused at its end of data, as a
        // server's content filter would refuse it.
        QString refuseRecipient;
    };
    explicit MailTestServer(const Options &options);
    MailTestServer() : MailTestServer(Options{}) {}
    ~MailTestServer();

    bool started() const { return !m_port.isEmpty(); }
    QString startError() const { return m_error; }
    QString port() const { return m_port; }
    QString caFile() const;  // the certificate to trust

    QList<QJsonObject> received() const;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    QString m_port;
    QString m_error;
};

// A web server on 127.0.0.1 that serves the files of a folder (python3 -m http.server).
class WebFolderServer {
public:
    explicit WebFolderServer(const QString &folder);
    ~WebFolderServer();
    bool started() const { return !m_base.isEmpty(); }
    QString baseUrl() const { return m_base; }  // "http://127.0.0.1:<port>"

private:
    std::unique_ptr<QProcess> m_process;
    QString m_base;
};

// The Python that has aiosmtpd (Debian's own, where a tool manager shadows it).
QString testPython();
