#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "postings/voucher_parts/posting_masters.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The fund adjustment advice note (FAAN01): raises or lowers what one party
// owes on one of its approved bookings by a typed amount.

inline constexpr const char *kAdjustDebit = "DEBIT (+)";
inline constexpr const char *kAdjustCredit = "CREDIT (-)";
QStringList FundAdjustment_Types();

// The name of the party of a typed code; not found for a code that is no
// whole number or names no party.
ReadResult<QString> FundAdjustment_PartyName(QSqlDatabase db, const QString &codeText);

// The approved booking of that number billed to that party, with the party's
// balance on it. Not found for text that is no whole number, a booking that is
// missing, cancelled or billed to another party.
struct BookingOnParty {
    qint64 bookingNo = 0;
    QDate bookingDate;
    Money balance;
};
ReadResult<BookingOnParty> FundAdjustment_Booking(QSqlDatabase db, const CodeList &codes, const QString &partyText,
                                                  const QString &bookingText);

// The adjustment as the form holds it.
struct FundAdjustmentEntry {
    QDate docDate;
    QString partyCode;  // as typed
    QString bookingNo;  // as typed
    QString adjType;    // the chosen type
    QString amount;     // as typed
    QString remarks;    // as typed
};

// The checks of a save, in the form's order, on the party and booking as they
// stand now (looked up again, the balance read afresh).
struct FundAdjustmentCheck : PostingPartyCheck {
    bool bookingRead = false;
    std::optional<BookingOnParty> booking;  // what the number names now for the party
    Money amount;          // two decimals, as stored
};
FundAdjustmentCheck FundAdjustment_Check(QSqlDatabase db, const CodeList &codes, const FundAdjustmentEntry &entry);

// The question before a save, its lines joined by CR LF.
QString FundAdjustment_Confirmation(const FundAdjustmentEntry &entry, const FundAdjustmentCheck &check);
// DOC_DESC of the adjustment.
QString FundAdjustment_Description(const Money &amount, const QString &adjType, qint64 bookingNo,
                                   const QString &remarks);

// Adds the adjustment in one transaction. `number` is 0 for a new one and is
// set to the number drawn; a save that failed keeps its number, and saving
// again adds the row under it once.
Outcome FundAdjustment_Save(QSqlDatabase db, const FundAdjustmentEntry &entry, const FundAdjustmentCheck &check,
                            const QString &user, qint64 &number);

struct StoredFundAdjustment {
    QDate docDate;
    QString partyCode;
    QString partyName;
    QString bookingNo;
    QString adjType;
    Money amount;       // GRAND_TOTAL
    QString words;      // AMT_INWORDS
    QString remarks;
    QString status;
    QString createdByOn;  // "BY ON"
};
ReadResult<StoredFundAdjustment> FundAdjustment_Read(QSqlDatabase db, qint64 number);
