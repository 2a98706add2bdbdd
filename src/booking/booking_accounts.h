#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/read_result.h"
#include "quotation/quotation_grids.h"
#include <QSqlDatabase>

// The reads of a booking's accounts view: what has been posted against the
// booking `bookingNo` (documents whose IN_DOCCODE is "CBPT01" and IN_DOCNO
// the booking's number), approved documents only. Each list is one query and
// answers grid records for the layouts of booking_accounts_grids.h (column 0
// and "SLNO" left to the frame), newest first where the list is ordered.
// Widget-free: the operations and the sales booking forms both show them.
//
// A document is listed only while its masters (party, banks, payment mode,
// room type, meal plan, vehicle brand, charge head) have their rows; the
// balance and the outstanding amounts count it all the same.
namespace booking_accounts {

// A list with the sum of the amounts it lists (a null amount adds nothing).
struct DocumentList {
    GridRows rows;
    Money total;
};

// FRGrid: the money receipts (FRDB01).
ReadResult<GridRows> moneyReceipts(QSqlDatabase db, qint64 bookingNo);

// The booking's balance for its bill-to party: debits less credits of the
// rows whose codes stand in the party-ledger list; 0 when either sum has no
// value (no row, an empty list, no party).
ReadResult<Money> balance(QSqlDatabase db, const CodeList &ledgerCodes, qint64 bookingNo, qint64 billPartyCode);

// GridOutstanding: per party (by name), the debits, the credits and their
// difference over the rows whose codes stand in the party-ledger list; a
// party without a master row is left out.
ReadResult<GridRows> outstanding(QSqlDatabase db, const CodeList &ledgerCodes, qint64 bookingNo);

// GridOutstanding_Summ: the money received (FRDB01 debits) and paid out
// (FTCR01 credits) against the booking, whatever the party.
struct ReceivedPaid {
    Money received, paid;
    Money balance() const { return received.minus(paid).value_or(Money()); }
};
ReadResult<ReceivedPaid> receivedPaid(QSqlDatabase db, qint64 bookingNo);

// GridANCPHotel with its total: the hotel advice notes (ANCP01).
ReadResult<DocumentList> hotelNotes(QSqlDatabase db, qint64 bookingNo);
// GridANCPVeh with its total: the vehicle advice notes (ANCP02); column 2 is
// the tour date on the operations form, the document date on the sales form.
ReadResult<DocumentList> vehicleNotes(QSqlDatabase db, qint64 bookingNo, bool salesForm = false);
// GridANCPOthrchrg with its total: the other-charge advice notes (ANCP03).
ReadResult<DocumentList> otherChargeNotes(QSqlDatabase db, qint64 bookingNo);

// FTGrid and RFGrid with their totals: payments to parties (FTCR01) and
// refunds from parties (FTREF01).
ReadResult<DocumentList> payments(QSqlDatabase db, qint64 bookingNo);
ReadResult<DocumentList> refunds(QSqlDatabase db, qint64 bookingNo);

// GridFAAN: the fund adjustments (FAAN01), listed whatever their party.
ReadResult<GridRows> fundAdjustments(QSqlDatabase db, qint64 bookingNo);

} // namespace booking_accounts
