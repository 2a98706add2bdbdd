#pragma once
#include "db/read_result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the listing forms share on the database side.

// The bounds of a from-to listing in the stored form: the from day at 00:00:00
// and the to day at 23:59:59, so that the to day counts whole (a row stamped
// today at 10:30 is in a today-to-today list).
struct ListingRange {
    QString from;
    QString to;
};
ListingRange listingRange(const QDate &from, const QDate &to);

// The distinct DOC_STATUS values of one document code in the ledger, in order.
ReadResult<QStringList> distinctDocStatus(QSqlDatabase db, const QString &docCode);

// The trimmed name of the party whose code is typed in a list's party box;
// not found for a code no party has, an empty box or a text that is no whole number.
ReadResult<QString> listingPartyName(QSqlDatabase db, const QString &typedCode);
// The trimmed name of the party with that code.
ReadResult<QString> readPartyName(QSqlDatabase db, qint64 code);

// Every bank's trimmed name in order of BANK_NAME (null names left out).
ReadResult<QStringList> listingBankNames(QSqlDatabase db);
