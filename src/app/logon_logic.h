#pragma once
#include "app/login_values.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDateTime>
#include <QSqlDatabase>

// The checks of the logon, apart from its form.
namespace logon {

struct LocationRead {
    bool ok = true;        // false when the table could not be read
    QString name;          // trimmed LOC_NAME of the first row, empty when none
};
LocationRead readLocationName(QSqlDatabase db);

struct UserCheck {
    bool found = false;
    QString fullName;      // FULL_NAME of the first row found
    QString readError;     // the database's text when the lookup failed (not found then)
};
// Looks the user name up (trimmed, whatever its letter case).
UserCheck checkUserName(QSqlDatabase db, const QString &userName);

// Scrambles the password as typed (not trimmed), finds the login with that
// user name (whatever its letter case) and password, stamps LAST_LOGIN /
// Last_LoginTime with `now` and fills the login values. False when no login
// matches, or when the lookup failed: then `readError` gets the database's text.
bool login(QSqlDatabase db, const QString &userName, const QString &password, const QString &scrambleKey,
           LoginValues &values, const QDateTime &now, QString *readError = nullptr);

// Reads the login's tour consultant again, as the logon does, into
// `values.User_ConsultantCode`: the consultant register may have linked or
// unlinked it since. Found true when it changed; not found when the login
// row is gone (the values stay as they were).
ReadResult<bool> rereadConsultant(QSqlDatabase db, LoginValues &values);

// True when the database holds no login at all (first start).
bool noLoginExists(QSqlDatabase db, bool *readFailed = nullptr);

// The company that runs the system, as its profile holds it.
struct Company {
    QString name;
    QString city;
    QString state;
};

// What the first start asks: the first administrator's login and the company.
struct FirstLogin {
    QString userName;
    QString fullName;
    QString password;
    QString passwordAgain;
    Company company;
};
// The message for the first field that is wrong, and that field's name; empty when fine.
struct FieldProblem {
    QString message;
    QString field;
};
FieldProblem checkFirstLogin(const FirstLogin &entry, const QString &scrambleKey);
// Stores the first login as the logins form would: number from the "LoginId"
// counter, name as typed, password trimmed and scrambled, designation "ADMIN";
// and, in the same transaction, the company's name, city and state (trimmed)
// in its profile row, added when the table has none, its picture address kept.
Outcome createFirstLogin(QSqlDatabase db, const FirstLogin &entry, const QString &scrambleKey);

} // namespace logon
