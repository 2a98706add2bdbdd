#include "admin/frm_SMTP.h"
#include "admin/secret_box.h"
#include "admin/smtp_settings.h"
#include "admin_fixture.h"
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Everything the program logs while a test runs.
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log << text;
}

class SmtpTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        g_log.clear();
        m_previous = qInstallMessageHandler(keepLog);
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    frm_SMTP *open()
    {
        form = std::make_unique<frm_SMTP>(context);
        form->show();
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    void fill(const QString &user, const QString &password, const QString &server, const QString &port)
    {
        box("txt_SMTPUsrName")->setText(user);
        box("txt_SMTPPasswd")->setText(password);
        box("txt_SMTPServer")->setText(server);
        box("txt_SMTPPort")->setText(port);
    }
    void save() { child<QPushButton>(form.get(), "Cmd_Save")->click(); }
    QString storedPassword() { return t.scalar("SELECT EMAIL_PASSWORD FROM M_TBL_EMAIL").toString(); }
    QString keyFile() { return SecretBox::keyFileBeside(settings.path()); }

    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<frm_SMTP> form;
};

} // namespace

TEST_F(SmtpTest, RequiredBoxesInOrder)
{
    open();
    struct Case {
        const char *user, *password, *server, *port, *message;
    };
    for (const Case &c : {Case{" ", "p", "s", "25", "PLEASE ENTER SMTP USER NAME ....."},
                          Case{"u", " ", "s", "25", "PLEASE ENTER SMTP PASSWORD ....."},
                          Case{"u", "p", "", "25", "PLEASE ENTER SMTP SERVER ....."},
                          Case{"u", "p", "s", " ", "PLEASE ENTER SMTP PORT ....."}}) {
        fill(c.user, c.password, c.server, c.port);
        save();
        EXPECT_EQ(messages.last(), c.message);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_EMAIL"), 0);
}

TEST_F(SmtpTest, PasswordIsStoredProtectedAndNeverShownOrLogged)
{
    const QString secret = "Tr0ub4dor&3";
    open();
    fill(" mailer ", "  " + secret + " ", "smtp.example.com", "587");
    save();
    EXPECT_EQ(messages.last(), "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_EMAIL"), 1);
    EXPECT_EQ(t.scalar("SELECT EMAIL_USERNAME FROM M_TBL_EMAIL").toString(), "mailer");
    EXPECT_EQ(t.scalar("SELECT EMAIL_SENDERNAME FROM M_TBL_EMAIL").toString(), "") << "sender may be empty";
    const QString stored = storedPassword();
    EXPECT_TRUE(SecretBox::isProtected(stored));
    EXPECT_FALSE(stored.contains(secret));
    EXPECT_EQ(QFileInfo(keyFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                    QFile::WriteOther),
              QFile::Permissions());

    // After the save and after opening again, the box is empty.
    EXPECT_EQ(box("txt_SMTPPasswd")->text(), "");
    open();
    EXPECT_EQ(box("txt_SMTPServer")->text(), "smtp.example.com");
    EXPECT_EQ(box("txt_SMTPPasswd")->text(), "");
    EXPECT_EQ(box("txt_SMTPPasswd")->echoMode(), QLineEdit::Password);

    // An empty box keeps the stored password; the senders get it in clear.
    box("txt_SMTPServer")->setText("mail.example.com");
    save();
    EXPECT_EQ(messages.last(), "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    SecretBox secrets(keyFile());
    const smtp_settings::ForSending sending = smtp_settings::forSending(t.db(), secrets);
    ASSERT_TRUE(sending.outcome.ok) << sending.outcome.error.toStdString();
    EXPECT_EQ(sending.settings.password, "  " + secret + " ") << "blanks at the ends belong to the password";
    EXPECT_EQ(sending.settings.server, "mail.example.com");

    for (const QString &line : g_log)
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    for (const ShownMessage &shown : messages.shown)
        EXPECT_FALSE(shown.text.contains(secret));
}

TEST_F(SmtpTest, APasswordStoredInClearIsProtectedByTheNextSave)
{
    t.exec("INSERT INTO M_TBL_EMAIL (EMAIL_USERNAME, EMAIL_PASSWORD, EMAIL_SMTP, EMAIL_SMTP_PORT) "
           "VALUES ('mailer', 'plainpw', 'smtp.example.com', '25')");
    SecretBox secrets(keyFile());
    EXPECT_EQ(smtp_settings::forSending(t.db(), secrets).settings.password, "plainpw") << "read unchanged";
    open();
    EXPECT_EQ(box("txt_SMTPPasswd")->text(), "");
    save();
    EXPECT_EQ(messages.last(), "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    EXPECT_TRUE(SecretBox::isProtected(storedPassword()));
    SecretBox again(keyFile());
    EXPECT_EQ(smtp_settings::forSending(t.db(), again).settings.password, "plainpw");
}

TEST(SecretBoxTest, AnotherKeyCannotOpenTheValue)
{
    QTemporaryDir dir;
    SecretBox first(dir.filePath("a.key"));
    QString stored;
    ASSERT_TRUE(first.protect("pw", stored).ok);
    QString other;
    ASSERT_TRUE(SecretBox(dir.filePath("b.key")).protect("x", other).ok);
    QString clear;
    EXPECT_FALSE(SecretBox(dir.filePath("b.key")).reveal(stored, clear).ok);
    EXPECT_TRUE(clear.isEmpty());
    EXPECT_TRUE(SecretBox(dir.filePath("a.key")).reveal(stored, clear).ok);
    EXPECT_EQ(clear, "pw");
}

// A second workstation shares the database but not yet the key file of the
// first: it is told which file to copy, and a new password replaces the
// office's key only when the user agrees.
TEST_F(SmtpTest, AWorkstationWithoutTheKeyFileIsToldAndAskedBeforeANewKey)
{
    QTemporaryDir firstWorkstation;
    const QString firstKey = SecretBox::keyFileBeside(firstWorkstation.filePath("vanteo.ini"));
    SecretBox first(firstKey);
    ASSERT_TRUE(smtp_settings::save(t.db(), {"mailer", "office-pw", "smtp.example.com", "587", "", ""}, first).ok);
    const QString stored = storedPassword();

    open();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains(keyFile())) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains("Copy vanteo-secret.key"));

    // Keeping the stored password needs no key: nothing is asked.
    box("txt_SMTPServer")->setText("mail.example.com");
    save();
    EXPECT_EQ(messages.last(), "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    EXPECT_EQ(storedPassword(), stored);
    EXPECT_FALSE(QFileInfo::exists(keyFile()));

    // A new password asks first; No leaves the office's password and key alone.
    messages.shown.clear();
    box("txt_SMTPPasswd")->setText("new-pw");
    messages.answers = {MsgAnswer::No};
    save();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(messages.shown[0].text.contains(keyFile()));
    EXPECT_TRUE(messages.shown[0].text.contains("Every other workstation will then need a copy of this "
                                                "workstation's key file"));
    EXPECT_EQ(storedPassword(), stored);
    EXPECT_FALSE(QFileInfo::exists(keyFile()));

    // Yes: a key of this workstation protects the new password.
    messages.answers = {MsgAnswer::Yes};
    save();
    EXPECT_EQ(messages.last(), "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    ASSERT_TRUE(QFileInfo::exists(keyFile()));
    SecretBox here(keyFile());
    const smtp_settings::ForSending sending = smtp_settings::forSending(t.db(), here);
    ASSERT_TRUE(sending.outcome.ok) << sending.outcome.error.toStdString();
    EXPECT_EQ(sending.settings.password, "new-pw");

    // With the key file in place the form opens without a word.
    messages.shown.clear();
    open();
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Another workstation saved a new password with a key file of its own: this
// workstation's key file is older than the one the password was encrypted
// with. The form tells it when it opens, naming the file to replace, and says
// nothing once the newer key file is copied here.
TEST_F(SmtpTest, AWorkstationWhoseKeyFileDoesNotOpenThePasswordIsToldWhenTheFormOpens)
{
    QString unused;
    ASSERT_TRUE(SecretBox(keyFile()).protect("older", unused).ok) << "this workstation's key file";
    QTemporaryDir otherWorkstation;
    const QString newerKey = SecretBox::keyFileBeside(otherWorkstation.filePath("vanteo.ini"));
    SecretBox newer(newerKey);
    ASSERT_TRUE(smtp_settings::save(t.db(), {"mailer", "office-pw", "smtp.example.com", "587", "", ""}, newer).ok);

    open();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(messages.shown[0].text.contains("SMTP key file (" + keyFile() + ") does not open the SMTP password"))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains("Copy vanteo-secret.key"));
    EXPECT_FALSE(messages.shown[0].text.contains("office-pw"));
    EXPECT_EQ(box("txt_SMTPPasswd")->text(), "");

    ASSERT_TRUE(QFile::remove(keyFile()));
    ASSERT_TRUE(QFile::copy(newerKey, keyFile()));
    messages.shown.clear();
    open();
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A self-signed authority made for these tests (an EC key, valid to 2126).
const QByteArray kOfficeAuthority = "-----BEGIN CERTIFICATE-----\n"
                                    "MIIBwDCCAWWgAwIBAgIUT6iVCU/atAcLq45yqCCKI8PS/zAwCgYIKoZIzj0EAwIw\n"
                                    "NDEUMBIGA1UECgwLVGVzdCBPZmZpY2UxHDAaBgNVBAMME1Rlc3QgT2ZmaWNlIE1h\n"
                                    "aWwgQ0EwIBcNMjYxMjI3MTE0NDU2WhgPMjEyNjEyMDMxMTQ0NTZaMDQxFDASBgNV\n"
                                    "BAoMC1Rlc3QgT2ZmaWNlMRwwGgYDVQQDDBNUZXN0IE9mZmljZSBNYWlsIENBMFkw\n"
                                    "EwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE97GxUEY8siXHV1f5/bISaq8NasjjzWpO\n"
                                    "jyPjSqLO7fBKsp40cRArpFj0Bn6F1GwKgI3UjxBAhpN8T86J0yyrqaNTMFEwHQYD\n"
                                    "VR0OBBYEFMkk6wkIULV5zpvt5WTT6+TNw7FAMB8GA1UdIwQYMBaAFMkk6wkIULV5\n"
                                    "zpvt5WTT6+TNw7FAMA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZIzj0EAwIDSQAwRgIh\n"
                                    "AIG3fa74kOmXg+Bx27BN5gnBmfwllihU+kq2o9z9zjBzAiEAxx8RpsOBATpQFftl\n"
                                    "jnWt3P4P+vrTI8nC+o2YWNyaLeU=\n"
                                    "-----END CERTIFICATE-----\n";

// The certificate file of an office relay is this workstation's: a file that
// cannot be read, holds no certificate, or holds one a send cannot load, is
// refused; a certificate file is kept in the settings file, not in the shared
// database, and shown again.
TEST_F(SmtpTest, ACaCertificateFileIsCheckedAndKeptInTheWorkstationsSettings)
{
    const auto writeFile = [this](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString notes = writeFile("notes.txt", "not a certificate");
    const QString damaged = writeFile("damaged.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    const QByteArrayList lines = kOfficeAuthority.split('\n');
    const QString cutShort = writeFile("cut-short.pem", lines.mid(0, 4).join('\n') + "\n" + lines.at(11) + "\n");
    // A send reads the file whole or not at all: one damaged certificate fails a bundle.
    const QString bundle = writeFile("bundle.pem", kOfficeAuthority + "-----BEGIN CERTIFICATE-----\nMIIB\n"
                                                                      "-----END CERTIFICATE-----\n");
    const QString authority = writeFile("office-ca.pem", "Test Office Mail CA\n" + kOfficeAuthority);
    open();
    fill("mailer", "Pa55-word", "relay.office.lan", "587");
    struct Case {
        QString named, message;
    };
    const auto unreadable = [](const QString &named) {
        return "THE FILE " + named + " HOLDS A CERTIFICATE THAT CANNOT BE READ (DAMAGED OR CUT SHORT) ....";
    };
    const QList<Case> refused = {
        {folder.filePath("missing.pem"), "THE CA CERTIFICATE FILE " + folder.filePath("missing.pem") + " CANNOT BE READ ...."},
        {folder.path(), "THE CA CERTIFICATE FILE " + folder.path() + " CANNOT BE READ ...."},
        {notes, "THE FILE " + notes + " HOLDS NO CERTIFICATE IN PEM FORM (-----BEGIN CERTIFICATE-----) ...."},
        {damaged, unreadable(damaged)},
        {cutShort, unreadable(cutShort)},
        {bundle, unreadable(bundle)}};
    for (const Case &c : refused) {
        box("txt_CaFile")->setText(c.named);
        save();
        EXPECT_EQ(messages.last(), c.message);
        EXPECT_EQ(form->focusWidget(), box("txt_CaFile"));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_EMAIL"), 0) << "nothing saved with a refused file";

    files.openAnswer = authority;
    child<QPushButton>(form.get(), "Cmd_CaFile")->click();
    EXPECT_EQ(box("txt_CaFile")->text(), authority);
    save();
    EXPECT_EQ(messages.last(), "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    AppSettings reread(settings.path());
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.mailCaFile, authority);
    EXPECT_EQ(smtp_settings::sendingOptions({}, &settings).caFile, authority);

    form.reset();
    open();
    EXPECT_EQ(box("txt_CaFile")->text(), authority);
    // Blank again: the system's authorities alone.
    box("txt_CaFile")->clear();
    save();
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.mailCaFile, "");
}
