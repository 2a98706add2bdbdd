#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "quotation/quotation_grids.h"
#include <QSqlDatabase>
#include <QString>

// The move of a booking and the money received against it to another bill-to party.

struct BookingForPartyChange {
    qint64 number = 0;
    qint64 oldParty = 0;  // the booking's party when it was shown
    QString oldPartyName, docDate, leadNo, quotationNo;
};

// The booking of a typed number that is not cancelled, with its party.
ReadResult<BookingForPartyChange> readBookingForPartyChange(QSqlDatabase db, const QString &typed);

// The receipt grid: its layout, and the booking's approved FRDB01 rows, newest first.
GridLayout receiptLayout();
ReadResult<GridRows> readApprovedReceipts(QSqlDatabase db, qint64 booking);

inline const QString kPartyNoBookingText = "CANNOT PROCEED, PLEASE ENTER CBPT/DOCUMNT NO PROPERLY ...";
inline const QString kPartyNoPartyText = "CANNOT PROCEED, PLEASE ENTER PARTY CODE PROPERLY ...";
inline const QString kPartyChangedText = "UPDATION SUCCESSFULLY DONE ...";
QString partyChangeConfirmText(qint64 booking, qint64 newParty, const QString &newPartyName);
QString partyChangedElsewhereText(qint64 booking);

// Moves the booking shown, and both rows of each receipt pair of it still on
// its old party (cancelled ones too), to `newParty`, stamped with `user` and
// the server's time, in one transaction. When the booking row is no longer on
// the old party (changed on another workstation since it was shown) nothing
// is written and `changedElsewhere` is set.
Outcome changeBillToParty(QSqlDatabase db, const BookingForPartyChange &shown, qint64 newParty, const QString &user,
                          bool &changedElsewhere);
