#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The logins of MST_LOGINDETAILS, apart from their form.
namespace logins {

struct ListedLogin {
    qint64 id = 0;
    QString userName;        // trimmed
    QString storedPassword;  // the scrambled text as stored (never trimmed), kept for re-saving, never shown
    QString fullName;        // trimmed
    QString department;      // Module_For, trimmed
    QString designation;     // trimmed
    QString loginDate;       // empty before the first logon
    QString loginTime;
};

// Every login ordered by FULL_NAME; a read that failed, at its start or
// part-way, is a failure, never a shorter list.
ReadResult<QList<ListedLogin>> list(QSqlDatabase db);

// Dept_Name of every department ordered by name, untrimmed; a read that
// failed gives no names and sets `outcome`.
QStringList departments(QSqlDatabase db, Outcome *outcome = nullptr);
QStringList designations();

struct Entry {
    QString userName;
    QString passwordBox;      // what the box holds (tested, never stored)
    QString passwordToSave;   // the scrambled text that is stored, as it is
    QString fullName;
    QString department;
    QString designation;
};

struct FieldProblem {
    QString message;
    QString field;  // object name of the box to focus
};
// The first essential field left empty, then a password that cannot be
// stored under the key, then the first text its column cannot hold (too long,
// a control character); an empty message when all pass.
FieldProblem check(const Entry &entry, const QString &scrambleKey);

struct Added {
    qint64 id = 0;
    Outcome outcome;
};
// Draws the login id from the "LoginId" counter (one atomic step, committed on
// its own) and adds the row with a rights row "N" for every entry of the menu
// catalogue (filled first when empty), in one transaction: a new login sees no
// menu entry until an administrator grants its rights. A text its column
// cannot hold is refused first, before any number is drawn (also by change()).
Added add(QSqlDatabase db, const Entry &entry);
// Rewrites the five columns of the login; fails when that login no longer exists.
Outcome change(QSqlDatabase db, qint64 id, const Entry &entry);
Outcome remove(QSqlDatabase db, qint64 id);

} // namespace logins
