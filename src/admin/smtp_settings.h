#pragma once
#include "admin/secret_box.h"
#include "db/outcome.h"
#include "db/settings.h"
#include "platform/smtp_sender.h"
#include <QSqlDatabase>
#include <QString>

// The one SMTP account of M_TBL_EMAIL (the first row the table returns).
namespace smtp_settings {

struct Settings {
    QString userName;
    QString password;   // in clear only where a message is sent
    QString server;
    QString port;
    QString senderName;
    QString senderAddress;
};

// How this workstation's key file stands to the stored password.
enum class KeyFit {
    Opens,    // it opens the password, or no protected password is stored
    Missing,  // this workstation has no key file
    Other,    // its key file does not open the password: another workstation
              // saved it with a newer key (or the file is damaged)
};

struct Shown {
    Outcome outcome;  // failed: the row could not be read, and nothing is shown
    bool found = false;
    Settings settings;        // `password` left empty: the form never holds it
    bool hasPassword = false; // a password is stored
    bool passwordProtected = false; // stored encrypted, with some workstation's key file
    KeyFit key = KeyFit::Opens;
    QString keyProblem;       // why the key file does not open it (KeyFit::Other)
};
// What the form shows, and whether this workstation's key file opens the
// stored password; the password is opened only to check the key, and its
// clear text never leaves the secret box.
Shown show(QSqlDatabase db, SecretBox &secrets);

struct FieldProblem {
    QString message;
    QString field;
};
// `keepStoredPassword`: an empty password box keeps the stored one. After the
// required fields, a text its column cannot hold is refused (too long, a
// control character).
FieldProblem check(const Settings &entry, bool keepStoredPassword);

// Writes the row (adding it when the table is empty), every value trimmed but
// the password; a password of blanks only keeps the stored one, any other is
// stored protected, blanks at its ends included. A text its column cannot
// hold is refused, writing nothing.
Outcome save(QSqlDatabase db, const Settings &entry, SecretBox &secrets);

// For the mail senders: the row with the password in clear.
struct ForSending {
    bool found = false;
    Settings settings;
    Outcome outcome;
};
ForSending forSending(QSqlDatabase db, SecretBox &secrets);

struct MailFrom {
    MailSender sender;
    QString problem;  // why no mail can go from these details; empty when it can
};
// The file of certificates an administrator names for an office relay whose
// certificate an authority of the office's own signed. It is kept in this
// workstation's settings, not in the shared database: each workstation names
// the file where it keeps it. Empty: the system's store alone. Else a file
// that can be read and holds certificates in PEM form that a send can load.
FieldProblem checkCaFile(const QString &path);

// The options of a send from this workstation: `options` with the
// certificate file its settings name (none without settings).
SmtpOptions sendingOptions(SmtpOptions options, const AppSettings *settings);

// Who the mail goes from: the account's address (SENDER E-MAIL ADD, or the
// SMTP user name where that is blank) with SENDER NAME as its display name.
MailFrom mailFrom(const Settings &settings);

} // namespace smtp_settings
