#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include "postings/bulk/bulk_setup.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The search of stored bulk postings (and single-booking payments of the same
// code): one line per row of the setup's first code.

// The statuses found on rows of that code, in ascending order.
ReadResult<QStringList> BulkSearch_Statuses(QSqlDatabase db, const BulkSetup &setup);

struct BulkSearchCriteria {
    QDate from;
    QDate to;            // the whole day included
    QString status;
    bool byParty = false;
    QString partyText;   // as typed; read only when byParty
};

struct BulkSearchLine {
    QDate docDate;
    qint64 docNo = 0;
    QString bookingNo;
    QString partyCode;
    QString partyName;
    Money amount;
    QString bankName;
    QString payMode;
    QString instrNo;
    QDate instrDate;
    QString remarks;
    QString status;
    QString createdByOn;    // "BY - ON"
    QString cancelledByOn;  // " - " alone when never cancelled
};

// Newest date first, then highest number. A party text that is no whole
// number lists nothing; rows whose party, bank or payment mode has no master
// row are not listed.
ReadResult<QList<BulkSearchLine>> BulkSearch_Find(QSqlDatabase db, const BulkSetup &setup,
                                                  const BulkSearchCriteria &criteria);
