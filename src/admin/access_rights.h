#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// A login's menu rights (M_TBL_MENUSHOW) over the menu catalogue (M_TBL_MENUDETAILS).
namespace access_rights {

struct LoginShown {
    QString fullName, designation, department;  // trimmed
};
// The login with the typed id; not found for an id that is not a whole number.
ReadResult<LoginShown> findLogin(QSqlDatabase db, const QString &typedId);

struct Right {
    qint64 menuId = 0;
    QString groupName;
    QString caption;
    QString show;  // as stored
};

// The login's rights rows that have a catalogue entry, ordered by GROUP_ID.
ReadResult<QList<Right>> rightsOf(QSqlDatabase db, qint64 loginId);
// The whole catalogue ordered by GROUP_ID, every entry "Y".
ReadResult<QList<Right>> wholeCatalogue(QSqlDatabase db);

QString menuDisp(const QString &show);

// Replaces the login's rows by `rights` in one transaction: on failure the
// old rows stay whole.
Outcome save(QSqlDatabase db, qint64 loginId, const QList<Right> &rights);
Outcome removeAll(QSqlDatabase db, qint64 loginId);

} // namespace access_rights
