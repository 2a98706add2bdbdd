#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/read_result.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <optional>

// What a party owes on a booking: the debits less the credits of its approved
// rows that point at the booking (IN_DOCCODE "CBPT01", IN_DOCNO its number),
// counting only the document codes of the "LDOP" list. No counted row gives 0.

inline constexpr const char *kBookingCode = "CBPT01";
inline constexpr const char *kBalanceListKey = "LDOP";

// The "LDOP" list, checked and bound (an absent list counts no row).
CodeList BookingBalance_Codes(QSqlDatabase db);

// The balance of one party on one booking, rounded to two decimals.
ReadResult<Money> BookingBalance_Of(QSqlDatabase db, const CodeList &codes, qint64 bookingNo, qint64 partyCode);

// A balance the forms treat as nothing owed: 0 in whole rupees, a half going
// to the even rupee (-0.50 to 0.50).
bool BookingBalance_IsNil(const Money &balance);

// One booking on which a party has a balance other than 0, with the guest and
// dates of the booking's own row (blank when that row is missing).
struct OpenBooking {
    qint64 bookingNo = 0;
    Money balance;
    QString guestName;
    QDate startDate;
    QDate endDate;
};

// Every booking with an open balance for the party, highest number first, in
// one grouped read joined to each booking's row; `onlyBooking` narrows it to
// one booking. The party must have a row in M_TBL_PARTY.
ReadResult<QList<OpenBooking>> BookingBalance_Open(QSqlDatabase db, const CodeList &codes, qint64 partyCode,
                                                   std::optional<qint64> onlyBooking = std::nullopt);
