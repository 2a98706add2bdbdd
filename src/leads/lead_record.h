#pragma once
#include "db/date_text.h"
#include "db/field_limits.h"
#include "db/outcome.h"
#include "db/schema.h"
#include "db/read_result.h"
#include "leads/lead_role.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// A business lead: one BLFC01 row of the document ledger, numbered from the
// counter BLFC01. It carries no DOC_STATUS, so no balance ever counts it.
inline constexpr const char *kLeadCode = "BLFC01";

// The lead's own columns of M_TBL_TRANSACTION.
void addLeadColumns(Schema &schema);

// FROM clause of every joined lead read: the lead (T) with its party (P), the
// party's type (PT), request type (LN), lead type (LT), status (S) and
// consultant (C), all inner joins.
QString leadJoins();

// What the entry form saves, as the fields hold it (texts untrimmed).
struct LeadEntry {
    qint64 number = 0; // 0 for a new lead
    QDate docDate;
    QString consultantCode, partyCode;
    QString partyName, relationType; // as the party lookup shows them
    qint64 leadTypeCode = 0, leadForCode = 0, statusCode = 0;
    QString description, pax, children, childAges;
    QDate startDate;
    QString days;
    QString touristName, touristMobile, touristEmail;
};

// A failed check: the message to show and the objectName of the field to focus.
using LeadCheck = FieldCheck;

// The last day of a tour of `days` days (first and last counted); invalid when
// the days are not a whole number of at least 1, or the tour would end after
// the year 9999.
QDate Lead_EndDate(const QDate &start, const QString &days);

// Every check of the entry save in order; the database is read for the
// consultant and, for a user limited to his own leads, the stored owner.
// Last, a text or count its column cannot hold is refused (too long, past
// INTEGER, a control character; the description takes line breaks and tabs).
LeadCheck Lead_Check(QSqlDatabase db, const LeadEntry &entry, const LeadAccess &access);

// The confirmation of the entry save.
QString Lead_Confirmation(const LeadEntry &entry, const QString &statusName);

// Writes the lead; a new lead draws its number first (kept in entry.number even
// when the write then fails, so the next save adds the row under it). A number
// that another lead already holds is refused and handed back as 0. A text or
// count its column cannot hold is refused before any number is drawn.
Outcome Lead_Save(QSqlDatabase db, LeadEntry &entry, const QString &user,
                  const QDateTime &now = QDateTime::currentDateTime());

// A lead as the entry form shows it (joined with its six masters).
struct StoredLead {
    qint64 number = 0;
    QDate docDate, startDate, endDate;
    QString consultantCode, consultantName, partyCode, partyName, relationType;
    QString leadType, leadFor, statusName;
    qint64 statusCode = 0;
    QString description, pax, children, childAges, days;
    QString touristName, touristMobile, touristEmail;
    QString createdByOn, updateByOn, lock, lockByOn;
};
ReadResult<StoredLead> Lead_Read(QSqlDatabase db, qint64 number);

// The owner of a stored lead; not found when there is no row.
ReadResult<qint64> Lead_Owner(QSqlDatabase db, qint64 number);

// A lead as the action form shows it (joined with its status only).
struct LeadForAction {
    QString docDate, partyCode, description, pax, children, childAges, startDate, days, endDate;
    QString fileNo, response, statusName, createdByOn, updateByOn;
    qint64 statusCode = 0;
};
ReadResult<LeadForAction> Lead_ReadForAction(QSqlDatabase db, qint64 number);

QString Lead_ActionConfirmation(qint64 number, const QString &description);

// The action's texts as stored (trimmed), within their columns.
LeadCheck Lead_CheckAction(const QString &fileNo, const QString &response);

// Stores the action on an existing lead: file number, response, status,
// stamps; what Lead_CheckAction refuses is refused, writing nothing.
Outcome Lead_SaveAction(QSqlDatabase db, qint64 number, const QString &fileNo, const QString &response,
                        qint64 statusCode, const QString &user,
                        const QDateTime &now = QDateTime::currentDateTime());

// Texts of stored values as the lead forms show them; a listing passes the one
// DateText of all its rows.
QString leadDateText(const QVariant &value, const DateText &dates = DateText::workstation());
// "BY - ON", untrimmed ends.
QString leadStampText(const QVariant &by, const QVariant &on, const DateText &dates = DateText::workstation());
// The same from the trimmed "who" and the written "when".
QString leadStampText(const QString &who, const QString &when);
