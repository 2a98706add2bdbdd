#pragma once
#include "db/outcome.h"
#include "masters/master_common.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// Tour consultants (M_TBL_CONSULTANT) and their link to a login
// (MST_LOGINDETAILS.CONSULTANT_CODE, read at logon).

struct ConsultantRecord {
    QString name, mobile, role = "OPERATOR";
    qint64 loginId = 0;
};

struct StoredConsultant {
    ConsultantRecord record;
    QString loginName;  // empty when the login row no longer exists
    QVariant createdBy, createdOn, updateBy, updateOn;
};

struct ConsultantListRow {
    QString code, name, mobile, role, loginCode, createdByOn, updateByOn;
};

// The login's trimmed user name; empty for text that is no whole number or a
// login that does not exist.
QString Consultant_LoginName(QSqlDatabase db, const QString &loginCode);

// At most 50 consultants whose name holds `text` (a LIKE pattern part), by name.
QList<ConsultantListRow> Consultant_List(QSqlDatabase db, const QString &text);

std::optional<StoredConsultant> Consultant_Read(QSqlDatabase db, qint64 code);

// Draws the code from the counter "CONSULTANT" when the consultant has none,
// then writes his row and his login's link in one transaction.
Outcome Consultant_Save(QSqlDatabase db, MasterKey &key, const ConsultantRecord &record, const QString &user);

QString Consultant_Confirmation(const QString &name, const QString &loginCode, const QString &loginName);
