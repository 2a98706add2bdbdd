#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

// What the vehicle and the other-charge notes share.

inline const QString kPartyRefusal = QStringLiteral("PLEASE ENTER PARTY CODE ....");
inline const QString kFetchRefusal = QStringLiteral("CANNOT PROCEED, PLEASE FETCH ANCP RECORD PROPERLY ....");

// The bill number and the remarks: no control character, within their columns.
// Answers the refusal and the field to focus, or nothing.
struct NoteTextCheck {
    QString message;
    QString field;
};
NoteTextCheck Note_CheckTexts(const QString &billNo, const QString &remarks);

// A note is rewritten only while it is approved: read afresh, not as the form
// fetched it.
Outcome Note_StillApproved(QSqlDatabase db, const QString &docCode, qint64 number);
