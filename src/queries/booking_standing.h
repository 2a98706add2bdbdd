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

// One sum over the rows of the listed row's booking and party, as a subquery
// correlated to `bookingColumn` and `partyColumn`: `sum` is an aggregate of
// the ledger's columns under the alias sb (Money::roundedSumSql("sb.DB_AMT")).
// The codes' values bind where the text stands. Reached through the booking's
// index, it reads the documents of the listed bookings only.
QString standingSum(const CodeList &codes, const QString &sum, const QString &bookingColumn,
                    const QString &partyColumn);

// One booking and one party read on its own, the reference for the listed
// figures and for a single look-up.
ReadResult<BookingStanding> readBookingStanding(QSqlDatabase db, const CodeList &codes, StandingSide side,
                                                qint64 bookingNo, qint64 partyCode);

// How a list reads the standing of its rows: each figure looked up for each
// row, or the ledger rows of the row's booking and party joined to the rows
// and summed, the list's rows grouped by their own columns. Grouped, the
// ledger rows of the listed bookings are read once, through the booking's
// index for a short list and in one pass for a long one, however long the
// server guesses the list to be.
enum class StandingRead { PerRow, Grouped };

// What a list selects and joins for the standing of each of its rows on
// (`bookingColumn`, `partyColumn`): columns SUM_DB, SUM_CR and PARTY_BALANCE,
// and on the supplier side PAID (on the customer side what the customer paid
// is SUM_CR itself); 0 when nothing counts, all null when the code list is
// empty or the row names no booking. Per row, each figure is a subquery of
// the row's booking and party, `values` bind where `columns` stand and `join`
// is left empty; grouped, `join` joins the ledger rows as sb, `values` bind
// there, and `columns` are sums over the group.
struct StandingJoin {
    QString columns;
    QString join;
    QVariantList values;
};
StandingJoin standingJoin(const CodeList &codes, StandingSide side, const QString &bookingColumn,
                          const QString &partyColumn, StandingRead read = StandingRead::PerRow);

// The standing summed where a list's rows are grouped by their booking before
// anything else joins them, and read from those groups after: `join` joins
// the ledger rows of (`bookingColumn`, `partyColumn`) as sb to the grouped
// rows, with `values` bound there; `sums` selects their two sums, rounded, as
// STANDING_DB and STANDING_CR; `columns` are standingJoin()'s, from the groups
// named `groups`, whose booking and party are `groups`.DOC_NO and
// `groups`.PARTY_CODE. Without codes `join` and `sums` are empty and the
// columns null.
struct GroupedStanding {
    QString join;
    QString sums;
    QString columns;
    QVariantList values;
};
GroupedStanding groupedStanding(const CodeList &codes, StandingSide side, const QString &bookingColumn,
                                const QString &partyColumn, const QString &groups);
