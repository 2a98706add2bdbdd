#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The reads the single window service forms share.

// The PARTY_NAME (trimmed) of the party whose code is typed; not found for a
// code that is no whole number or names no party. Any party's type will do.
ReadResult<QString> Sws_PartyName(QSqlDatabase db, const QString &codeText);

// The service types: the trimmed descriptions of the account heads of ANDP08,
// by description (the entry form and the search) or in the order of their
// codes (the modification form).
enum class ServiceOrder { ByDescription, ByCode };
ReadResult<QStringList> Sws_ServiceTypes(QSqlDatabase db, ServiceOrder order);

// The code (trimmed) of the ANDP08 head of a description, compared without
// regard to case or trailing blanks; the first by code should two heads share
// one description.
ReadResult<QString> Sws_ServiceCode(QSqlDatabase db, const QString &serviceType);

// A stored service, called up by the number of its ANDP08 half.
struct StoredSws {
    qint64 customerNo = 0;
    qint64 vendorNo = 0;       // IN_DOCNO of the ANDP08 half
    QDate docDate;
    QDate tourDate;            // START_DT
    QString customerCode;
    QString customerName;
    QString serviceCode;       // TO_ACC
    QString serviceType;       // the head's description
    QString details;           // REMARKS
    Money customerAmount;      // GRAND_TOTAL of the ANDP08 half
    QString customerWords;
    QString vendorCode;        // PARTY_CODE of the ANCP08 half
    QString vendorName;
    Money vendorAmount;        // CR_AMT of the ANCP08 half
    QString vendorWords;
    QString status;            // of the ANDP08 half
    QString createdByOn;       // "BY ON" of the ANDP08 half
};
// Found only when the half, its partner, both parties and the head all exist;
// whatever its status.
ReadResult<StoredSws> Sws_Read(QSqlDatabase db, qint64 customerNo);
