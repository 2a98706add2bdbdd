#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// The web access flag of a login (Web_Access of MST_LOGINDETAILS).
namespace web_access {

struct Shown {
    qint64 loginId = 0;
    QString fullName;   // trimmed
    QString flag;       // trimmed; empty when never set
};

// The login whose id is `typedId`; not found for an empty or non-numeric id.
ReadResult<Shown> find(QSqlDatabase db, const QString &typedId);
// Stores the flag of that login; fails when the login no longer exists.
Outcome save(QSqlDatabase db, qint64 loginId, const QString &flag);

} // namespace web_access
