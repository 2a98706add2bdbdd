#pragma once
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The masters a lead points to, shown by name while the lead keeps the code.
// Names act as keys: a name is turned back into its code by an equality query.
enum class LeadMaster { LeadType, LeadRequest, LeadStatus };

// Trimmed names in list order: lead types and request types by name, statuses
// by LEAD_SLNO. `withLocking` false leaves out the status that a booking gives
// its lead (LEAD_LOCK "Y").
ReadResult<QStringList> Lead_MasterNames(QSqlDatabase db, LeadMaster master, bool withLocking = true);

// The code of the row whose name equals the trimmed `name`.
ReadResult<qint64> Lead_MasterCode(QSqlDatabase db, LeadMaster master, const QString &name);

// Trimmed consultant name for a code typed as text; not found for text that is
// no whole number or a code without a consultant.
ReadResult<QString> Lead_ConsultantName(QSqlDatabase db, const QString &codeText);
// Whether a consultant row exists for the code typed as text.
ReadResult<bool> Lead_ConsultantExists(QSqlDatabase db, const QString &codeText);

struct LeadParty {
    QString name;         // trimmed PARTY_NAME
    QString relationType; // trimmed BUSINESS_RELTYPE ("B2B" / "B2C")
};
// The party of a code typed as text, found only with its party type row.
ReadResult<LeadParty> Lead_PartyDetails(QSqlDatabase db, const QString &codeText);

// Whether the status with this code is the one that a booking gives its lead.
ReadResult<bool> Lead_IsLockingStatus(QSqlDatabase db, qint64 statusCode);
