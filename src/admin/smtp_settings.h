#pragma once
#include "admin/secret_box.h"
#include "db/outcome.h"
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

struct Shown {
    Outcome outcome;  // failed: the row could not be read, and nothing is shown
    bool found = false;
    Settings settings;        // `password` left empty: the form never holds it
    bool hasPassword = false; // a password is stored
    bool passwordProtected = false; // stored encrypted, with some workstation's key file
};
// What the form shows; never reads the password into memory in clear.
Shown show(QSqlDatabase db);

struct FieldProblem {
    QString message;
    QString field;
};
// `keepStoredPassword`: an empty password box keeps the stored one. After the
// required fields, a text its column cannot hold is refused (too long, a
// control character).
FieldProblem check(const Settings &entry, bool keepStoredPassword);

// The stored password was encrypted with a key file that this workstation
// lacks: it cannot send mail until the file is copied here, and a password
// saved here would make a new key that the other workstations lack.
bool keyFileMissing(const Shown &shown, const SecretBox &secrets);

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

} // namespace smtp_settings
