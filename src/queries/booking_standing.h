#pragma once
#include "app/money.h"
#include "db/code_lists.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// A party's standing on a booking: the approved rows of the booking
// (IN_DOCCODE "CBPT01", IN_DOCNO the booking) and the party, of the codes of
// one M_TBL_CODES list, summed on both sides. The figures belong to the
// booking and the party, whatever dates, status or option a list applies.
enum class StandingSide {
    Customer,  // "PTBAL": the booking amounts to the debits, the customer paid the credits
    Supplier,  // "ANCPBAL1", "ANCPBAL2": the supplier was paid the debits and is owed the credits
};

struct BookingStanding {
    Money amount;   // customer side: what the booking amounts to; supplier side: the credits
    Money paid;
    Money balance;  // customer: debits less credits; supplier: credits less debits
};

// The standing from the two sums; nothing when a figure leaves the money range.
std::optional<BookingStanding> standingOf(StandingSide side, Money debits, Money credits);

// The sums as one grouped read, to be joined to a list's rows on
// (IN_DOCNO, PARTY_CODE) with a LEFT JOIN: columns IN_DOCNO, PARTY_CODE,
// SUM_DB and SUM_CR. Its values are bound where the text stands in the statement.
struct StandingSums {
    QString sql;
    QVariantList values;
};
StandingSums standingSums(const CodeList &codes);

// One booking and one party read on its own, the reference for the grouped
// read and for a single look-up.
ReadResult<BookingStanding> readBookingStanding(QSqlDatabase db, const CodeList &codes, StandingSide side,
                                                qint64 bookingNo, qint64 partyCode);
