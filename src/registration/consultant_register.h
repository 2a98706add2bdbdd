#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include "masters/master_common.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// Consultants and their link to a login. Two twins share this code: the tour
// consultants (M_TBL_CONSULTANT, linked through MST_LOGINDETAILS.CONSULTANT_CODE,
// read at logon) and the operations team (M_TBL_CONSULTANT_OP, linked through
// Consultant_Code_OPS).

// Which twin: fixed names written by the program, never user input.
struct ConsultantKind {
    const char *table;
    const char *counter;
    const char *loginColumn;
};
inline constexpr ConsultantKind kTourConsultants{"M_TBL_CONSULTANT", "CONSULTANT", "CONSULTANT_CODE"};
inline constexpr ConsultantKind kOpsConsultants{"M_TBL_CONSULTANT_OP", "CONSULTANT-OP", "Consultant_Code_OPS"};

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
QList<ConsultantListRow> Consultant_List(QSqlDatabase db, const QString &text,
                                        const ConsultantKind &kind = kTourConsultants);

std::optional<StoredConsultant> Consultant_Read(QSqlDatabase db, qint64 code,
                                               const ConsultantKind &kind = kTourConsultants);

// The name and mobile numbers as stored (trimmed), within their columns and
// free of control characters; the same columns serve both twins.
FieldCheck Consultant_Check(const ConsultantRecord &record);

// Refuses what Consultant_Check refuses, before anything is drawn. Then draws
// the code from the twin's counter when the consultant has none, then
// writes his row and his login's link in one transaction; a login that was
// linked to him before loses the link in the same transaction.
Outcome Consultant_Save(QSqlDatabase db, MasterKey &key, const ConsultantRecord &record, const QString &user,
                        const ConsultantKind &kind = kTourConsultants);

QString Consultant_Confirmation(const QString &name, const QString &loginCode, const QString &loginName);
