#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The list of single window services, one line per service, found from its
// ANDP08 half: a plain debit note, which points at nothing, is never listed.

enum class SwsDateBy { DocumentDate, TourDate };
enum class SwsPartyFilter { All, Customer, Vendor };

struct SwsSearch {
    SwsDateBy dateBy = SwsDateBy::DocumentDate;
    QDate from;
    QDate to;                 // the whole day counts
    QString serviceType;      // the head's description
    QString status;           // of the ANDP08 half
    SwsPartyFilter party = SwsPartyFilter::All;
    QString customerCode;     // as typed; counts with SwsPartyFilter::Customer only
    QString vendorCode;       // as typed; counts with SwsPartyFilter::Vendor only
};

struct SwsSearchRow {
    QDate docDate;
    qint64 customerNo = 0;    // the ANDP08 number
    qint64 vendorNo = 0;      // the ANCP08 number it points at
    QDate tourDate;
    QString customerCode;
    QString customerName;
    QString serviceType;
    QString details;
    Money customerAmount;     // GRAND_TOTAL of the ANDP08 half
    QString vendorCode;
    QString vendorName;
    Money vendorAmount;       // CR_AMT of the ANCP08 half
    QString status;
    QString createdByOn;      // "BY - ON"
};

// Newest document date first, then the highest number. A code filter whose
// box holds no whole number lists nothing.
ReadResult<QList<SwsSearchRow>> Sws_Search(QSqlDatabase db, const SwsSearch &search);

// The statuses found on ANDP08 rows, plain notes included, in order.
QStringList Sws_Statuses(QSqlDatabase db);
