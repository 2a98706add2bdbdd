/*
 * Sets up bulk mail tests from end to end: contacts in the database, SMTP settings saved through
 * the application's own code, and a local server that records what arrives. A test adds contacts,
 * calls startServer, passes its inputs to runAll, and then compares the returned progress and
 * results with the mails in received(). Settings are saved and read with the same key file,
 * located from settings.path(), so that the run can recover the stored password.
 */
#pragma once
#include "admin/secret_box.h"
#include "admin/smtp_settings.h"
#include "registration/bulk_mail_run.h"
#include "support/database_fixture.h"
#include "support/mail_test_server.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

// A small geography with its contacts, the office's SMTP account on a test
// server, and a way to drive a whole run as the form does.
//   types HOTEL (1), AGENT (2); INDIA (1): KERALA (10: KOCHI 100,
//   ALAPPUZHA 101), GOA (11: PANAJI 110); NEPAL (2) without states.
class BulkMailFixture : public DatabaseFixture {
protected:
    BulkMailFixture()
    {
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL'), (2, 'AGENT')");
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA'), (2, 'NEPAL')");
        t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA'), "
               "(1, 11, 'GOA')");
        t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
               "(1, 10, 100, 'KOCHI'), (1, 10, 101, 'ALAPPUZHA'), (1, 11, 110, 'PANAJI')");
    }

    // The email is a QVariant so that a contact can also be stored with NULL. The defaults place
    // it in KOCHI; a contact elsewhere needs matching country, state and place codes.
    struct Contact {
        qint64 code;
        QString name;
        QVariant email;
        qint64 type = 1, country = 1, state = 10, place = 100;
    };
    void addContact(const Contact &c)
    {
        t.exec("INSERT INTO M_TBL_ADDRESSBOOK (BUSINESS_CODE, GROUP_CODE, BUSINESS_TYPECODE, COUNTRY_CODE, STATE_CODE, "
               "PLACE_CODE, BUSINESS_NAME, MOBILE_NOS, EMAIL_ADDRESS, CREATED_BY, CREATED_ON) "
               "VALUES (?, 1, ?, ?, ?, ?, ?, '98470', ?, 'OLD', '2024-01-05 10:30:00')",
               {c.code, c.type, c.country, c.state, c.place, c.name, c.email});
    }
    // Contacts 1..n at KOCHI, named C01.., mailed in that order.
    void addNumberedContacts(int count)
    {
        for (int i = 1; i <= count; ++i)
            addContact({i, QString("C%1").arg(i, 2, 10, QChar('0')), QString("c%1@guests.in").arg(i)});
    }

    void startServer(const MailTestServer::Options &options = {})
    {
        // The server has to exist before the settings are saved, because saveSettings takes the
        // port from it.
        server = std::make_unique<MailTestServer>(options);
        ASSERT_TRUE(server->started()) << server->startError().toStdString();
        saveSettings("Pa55-word");
    }
    void saveSettings(const QString &password, const QString &senderAddress = "tours@quorvelin.in",
                      const QString &port = {})
    {
        SecretBox secrets(SecretBox::keyFileBeside(settings.path()));
        // An explicit port wins over the server's own, which lets a test point the settings
        // elsewhere. User and host are passed with blanks around them on purpose to the save.
        const Outcome saved = smtp_settings::save(
            t.db(), {" mailer ", password, " 127.0.0.1 ", port.isEmpty() && server ? server->port() : port,
                     "Quorvelin Tours", senderAddress},
            secrets);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    }
    QList<QJsonObject> received() const { return server ? server->received() : QList<QJsonObject>{}; }

    // A whole run, step by step as the form takes it.
    struct Ran {
        BulkMailRefusal refusal;
        QList<QStringList> progress;  // before each contact
        QList<RecipientResult> results;
        QString closing;
    };
    Ran runAll(const BulkMailInputs &inputs, const PickerFilter &pickers = {"%", "%", "%", "%"},
               const QString &page = {})
    {
        Ran ran;
        SmtpOptions options;
        // Makes the client accept the certificate of the test server; without a server the option
        // keeps its default.
        if (server)
            options.caFile = server->caFile();
        options.timeoutSeconds = 30;
        BulkMailRun run(t.db(), options);
        SecretBox secrets(SecretBox::keyFileBeside(settings.path()));
        ran.refusal = run.begin(secrets, inputs, page);
        // Contacts are fetched only if begin did not refuse. A refusal from either step returns
        // early, with progress, results and closing text left empty.
        if (!ran.refusal.refused())
            ran.refusal = run.fetchContacts(pickers);
        if (ran.refusal.refused())
            return ran;
        while (run.hasNext()) {
            // Read before sendNext, which moves the run on to the following contact.
            ran.progress << run.progressLines();
            run.sendNext(inputs);
        }
        ran.results = run.results();
        ran.closing = run.closingMessage();
        return ran;
    }
    static QList<RecipientStatus> statuses(const Ran &ran)
    {
        QList<RecipientStatus> list;
        for (const RecipientResult &r : ran.results)
            list << r.status;
        return list;
    }
    static QStringList recipients(const QList<QJsonObject> &mails)
    {
        // Keeps the order in which the server lists the mails, so a test can check the sending
        // order too.
        QStringList to;
        for (const QJsonObject &mail : mails)
            to << mail["to"].toString();
        return to;
    }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        // QFile does not create missing folders, so a name such as "a/b.txt" needs its path made
        // first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Null until startServer is called; received() then returns an empty list, and saveSettings
    // stores an empty port unless given one.
    std::unique_ptr<MailTestServer> server;
};
