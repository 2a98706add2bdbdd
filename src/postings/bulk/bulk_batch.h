#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "postings/bulk/bulk_list.h"
#include "postings/bulk/bulk_setup.h"
#include "postings/voucher_parts/posting_masters.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// Checking, saving and reading a bulk posting: one pair of rows (the setup's
// code and its partner) per booking of the list, all under one number.

// The name of the party of a typed code whose party type has a row; not found
// for a code that is no whole number or names no such party.
ReadResult<QString> Bulk_PartyName(QSqlDatabase db, const QString &codeText);

// The line that "Add To List" would add: the booking in the box looked up
// again for the party in the box, so that a number emptied or changed since
// its look-up is never listed without an open balance.
struct BulkLineCheck {
    QString message;  // the refusal or the database's text; empty when the line may be added
    QString field;    // the control to focus
    BulkLine line;
    bool ok() const { return message.isEmpty(); }
};
inline constexpr const char *kBulkZeroLine = "CANNOT PROCEED AS AMOUNT IS EQUAL TO ZERO....";
BulkLineCheck Bulk_CheckLine(QSqlDatabase db, const BulkSetup &setup, const CodeList &codes,
                             const QString &partyText, const QString &bookingText, const QString &amountText);

// The batch as the form holds it.
struct BulkEntry {
    QDate docDate;
    QString partyCode;   // as typed
    QString bankName;    // the chosen bank paid from
    QString payMode;     // the chosen payment mode
    QString instrNo;     // as typed
    QString instrDate;   // the masked box's text, "  /  /    " when blank
};

struct BulkCheck : PostingPartyCheck {
    qint64 bankId = 0;
    qint64 modeId = 0;
    std::optional<QDate> instrDate;  // none when the box is blank
    bool ok() const { return message.isEmpty(); }
};
// The checks of a save, in order: the party looked up again, a total of 0
// whole rupees, the bank and the payment mode found (never id 0), the
// instrument date a real day/month/year when typed, and a number that already
// holds rows (a saved batch, or one picked that could not be shown) refused.
BulkCheck Bulk_Check(QSqlDatabase db, const BulkSetup &setup, const BulkEntry &entry, const BulkList &list,
                     qint64 number);

// DOC_DESC of every row of the batch, trimmed and cut to 2000 characters.
QString Bulk_Description(const BulkSetup &setup, const Money &total, const QString &payMode, const QString &instrNo,
                         const QString &instrDateText, const QString &bookingNos);
// REMARKS of every row, never cut.
QString Bulk_Remarks(const BulkSetup &setup, const QString &bookingNos);

// Adds every pair of the batch in one transaction: a failure stores nothing.
// `number` is 0 for a new batch and is set to the number drawn; a save that
// failed keeps it and the next save adds the batch once under it.
Outcome Bulk_Save(QSqlDatabase db, const BulkSetup &setup, const BulkEntry &entry, const BulkCheck &check,
                  const BulkList &list, const QString &user, qint64 &number);

struct StoredBatch {
    QDate docDate;
    QString partyCode;
    QString partyName;
    QString bankName;
    QString payMode;
    QString instrNo;
    QDate instrDate;        // invalid when none was stored
    QString status;
    QString createdByOn;    // "BY - ON"
    QString cancelledByOn;  // "BY - ON", " - " alone when never cancelled
    BulkList lines;         // the first code's rows, in the order they were added
};
// The batch of a number, found only while its party, bank and payment mode
// have their master rows.
ReadResult<StoredBatch> Bulk_Read(QSqlDatabase db, const BulkSetup &setup, qint64 number);
