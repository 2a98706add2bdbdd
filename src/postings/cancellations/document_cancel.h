#pragma once
#include "app/money.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Cancelling a vehicle note (ANCP02), an other-charge note (ANCP03) or a money
// receipt (FRDB01, with its FRCR01 rows; a bulk receipt's number cancels
// every pair under it): the document of a typed number is shown whatever its
// status, then marked cancelled with a reason, the server's time and the user.
enum class CancelKind { VehicleNote, OtherChargeNote, MoneyReceipt };

// One field between the party and the status, as the form names and shows it.
struct CancelField {
    QString caption;
    QString name;   // objectName of its label
    QString empty;  // what it shows while nothing is shown
};

struct CancelTraits {
    QString code;         // the document code read and cancelled
    QString formName;
    QString caption;
    QString buttonText;
    QString question;     // first line of the confirmation
    QList<CancelField> fields;
    QString stampSeparator;  // between the name and the time of a stamp
    bool reasonWithBlank = false;  // the reason shown after one blank
    bool reasonUpperCase = true;   // typed letters become capitals
    bool partyCodeOwnLine = false; // "PARTY CODE" on a line of its own (receipt)
    int reasonLength = 0;          // the box's limit; 0: none
};
const CancelTraits &cancelTraits(CancelKind kind);

// What the form shows of a stored document.
struct CancelShown {
    qint64 number = 0;
    QString docDate;  // as the workstation writes dates
    qint64 partyCode = 0;
    QString partyName;
    QStringList values;  // in the order of the traits' fields
    Money amount;        // for the question
    QString status, created, cancelled, reason;
};

// The document of that number (the first FRDB01 row of a bulk receipt, by
// DOC_DATE and DOC_NO descending); not found when its party or masters are missing.
ReadResult<CancelShown> Cancel_Read(QSqlDatabase db, CancelKind kind, qint64 number);

// The refusals before the question: no document shown, no reason, a reason
// the column cannot hold or with control characters. Empty when none.
struct CancelCheck {
    QString message;
    QString field;
};
CancelCheck Cancel_Check(CancelKind kind, bool documentShown, const QString &reason);

QString Cancel_Question(CancelKind kind, const CancelShown &shown);

// Marks every row of the document cancelled; a document cancelled meanwhile
// on another workstation keeps its first stamps and reason and is refused.
Outcome Cancel_Document(QSqlDatabase db, CancelKind kind, qint64 number, const QString &reason, const QString &user);

inline constexpr int kReasonColumnLength = 500;
