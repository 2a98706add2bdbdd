/*
 * Runs two Python servers as child processes for tests: an SMTP server that keeps what it accepts,
 * and a web server over a folder. Each constructor starts its process and waits for a first line
 * that carries the port the system picked; without it started() stays false. Mails come back
 * through files: the script writes one JSON summary per accepted message into the temporary
 * folder, and received() reads them from there.
 */
#include "support/mail_test_server.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The arguments come in the order folder, user, password, tls or plain, refused recipient, and
// must match the list the constructor passes. READY is printed only once the socket listens and,
// with tls, the certificate exists. Each summary is written under a .part name and then renamed,
// so a reader of mail-*.json meets no half-written file. A refused message returns before the
// count goes up, so the accepted ones are numbered without gaps: mail-001.json, mail-002.json.
const char *const kServerScript = R"PY(
import asyncio, email, email.policy, hashlib, json, os, ssl, subprocess, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

folder, user, password, tls = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode(), sys.argv[4] == 'tls'
refused = sys.argv[5] if len(sys.argv) > 5 else ''

def field_lines(header_lines, name):
    # A field as it travelled: its first line and its folded ones.
    lines, inside = [], False
    for line in header_lines:
        if line.lower().startswith(name + b':'):
            inside = True
        elif not line[:1] in (b' ', b'\t'):
            inside = False
        if inside:
            lines.append(line.decode('ascii', 'replace'))
    return lines

def mailboxes(field):
    # Each mailbox of an address field as the parser read it: [name, address].
    return [[a.display_name, a.addr_spec] for a in field.addresses] if field is not None else []

class Keeper:
    count = 0
    async def handle_DATA(self, server, session, envelope):
        if refused and refused in envelope.rcpt_tos:
            return '554 5.7.1 Message refused by the test'
        Keeper.count += 1
        raw = envelope.original_content or envelope.content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        header_lines = raw.replace(b'\r\n', b'\n').split(b'\n\n', 1)[0].split(b'\n')
        parts = []
        for part in message.walk():
            if part.is_multipart():
                continue
            payload = part.get_payload(decode=True) or b''
            entry = {'content_type': part.get_content_type(),
                     'content_id': str(part.get('Content-ID', '')),
                     'disposition': str(part.get('Content-Disposition', '')),
                     'charset': part.get_content_charset() or '',
                     'size': len(payload),
                     'sha256': hashlib.sha256(payload).hexdigest()}
            if part.get_content_maintype() == 'text':
                entry['text'] = payload.decode(part.get_content_charset() or 'utf-8', 'replace')
            parts.append(entry)
        summary = {'mail_from': envelope.mail_from, 'rcpt_tos': envelope.rcpt_tos,
                   'from': str(message['From'] or ''), 'reply_to': str(message['Reply-To'] or ''),
                   'to': str(message['To'] or ''), 'subject': str(message['Subject'] or ''),
                   'content_type': message.get_content_type(),
                   'type_param': str(message.get_param('type') or ''),
                   'tls': session.ssl is not None, 'parts': parts,
                   'subject_lines': field_lines(header_lines, b'subject'),
                   'from_lines': field_lines(header_lines, b'from'),
                   'from_mailboxes': mailboxes(message['From']),
                   'reply_to_mailboxes': mailboxes(message['Reply-To'])}
        path = os.path.join(folder, 'mail-%03d.json' % Keeper.count)
        with open(path + '.part', 'w') as out:
            json.dump(summary, out)
        os.replace(path + '.part', path)
        return '250 OK'

def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
    return AuthResult(success=ok, handled=False)

async def main():
    options = {'hostname': 'localhost', 'authenticator': authenticator, 'auth_required': True}
    if tls:
        cert, key = os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem')
        subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key,
                        '-out', cert, '-days', '2', '-subj', '/CN=localhost',
                        '-addext', 'subjectAltName=DNS:localhost,IP:127.0.0.1'],
                       check=True, capture_output=True)
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
        options.update(tls_context=context, require_starttls=True, auth_require_tls=True)
    else:
        options.update(auth_require_tls=False)
    keeper = Keeper()
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(keeper, **options), host='127.0.0.1', port=0)
    print('READY', server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)  # until the test closes its end
    server.close()

asyncio.run(main())
)PY";

// Reads the process's first line, up to `timeoutMs`, without sleeping.
QString firstLine(QProcess &process, int timeoutMs)
{
    // The line may already be buffered, so this is checked before waiting. The timeout holds for
    // each wait, not for the whole loop; a process that ends without a full line also gives an
    // empty answer.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Ends the script gently first and by force after 5 seconds. The pointer is null when the
// constructor gave up before it made the process.
void stop(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // The script waits in sys.stdin.read; the end of its input lets it close the server and leave
    // by itself.
    process->closeWriteChannel();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

} // namespace

QString testPython()
{
    // The fixed path comes first because the bare name is looked up in PATH, where another Python
    // may stand in front.
    for (const QString &candidate : {QString("/usr/bin/python3"), QString("python3")}) {
        QProcess probe;
        probe.start(candidate, {"-c", "import aiosmtpd"});
        // A program that cannot start makes waitForFinished false, so a missing Python just leads
        // to the next candidate. The exit code counts only after a normal exit.
        if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    // With no match the start is still tried, and a failure of the mail server then shows in
    // startError().
    return "python3";
}

MailTestServer::MailTestServer(const Options &options)
{
    const QString script = m_folder.filePath("smtp_server.py");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(kServerScript) < 0) {
        m_error = "cannot write the server script";
        return;
    }
    // Closing flushes the buffered text to disk before Python opens the script.
    file.close();
    m_process = std::make_unique<QProcess>();
    // Kept apart so that a Python warning on the error channel cannot come before the READY line;
    // the error text below is read from that channel.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(testPython(), {script, m_folder.path(), options.user, options.password,
                                    options.offerStartTls ? "tls" : "plain", options.refuseRecipient});
    const QString line = firstLine(*m_process, 30000);
    if (!line.startsWith("READY ")) {
        m_error = "SMTP test server did not start: " + line + QString::fromUtf8(m_process->readAllStandardError());
        return;
    }
    // Skips the six characters of "READY ": the line "READY 40125" gives "40125".
    m_port = line.mid(6);
}

MailTestServer::~MailTestServer()
{
    // Done in the body, before the members are destroyed, so the script is stopped before its
    // folder is removed.
    stop(m_process.get());
}

QString MailTestServer::caFile() const
{
    // The script creates this file only when STARTTLS is offered, and before it reports READY.
    return m_folder.filePath("cert.pem");
}

QList<QJsonObject> MailTestServer::received() const
{
    QList<QJsonObject> mails;
    // Sorting by name gives the order of acceptance, since the numbers are padded to three digits:
    // mail-002 comes before mail-010.
    const QStringList names = QDir(m_folder.path()).entryList({"mail-*.json"}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            mails << QJsonDocument::fromJson(file.readAll()).object();
    }
    return mails;
}

WebFolderServer::WebFolderServer(const QString &folder)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the system choose a free one. Without -u Python would hold back the line with
    // the port while its output goes to a pipe.
    m_process->start(testPython(), {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder});
    const QString line = firstLine(*m_process, 30000);
    static const QRegularExpression port(R"(port (\d+))");
    const QRegularExpressionMatch match = port.match(line);
    if (match.hasMatch())
        m_base = "http://127.0.0.1:" + match.captured(1);
}

WebFolderServer::~WebFolderServer()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // This server does not read its input, so closing the channel as stop() does would not end
        // it.
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}
