#pragma once
#include "queries/ledger_common.h"

// The open balances of bookings for their bill-to party, by the tour
// consultant who owns each booking's lead. A booking's balance counts its
// approved rows of the "LDOP" list posted on its bill-to party; "DB" keeps the
// bookings above zero, "CR" those below. One read gives the booking lines;
// the consultant lines and the grand total are summed from them.

enum class BalanceSide { Debit, Credit };

struct ConsultantBookingLine {
    QVariant bookingDate;  // as stored
    qint64 booking = 0;
    qint64 consultantCode = 0;
    QString consultantName;
    QString partyName;
    Money debit;
    Money credit;
    Money balance;
    QString quotation;
    QString lead;
    QVariant startDate;
    QVariant endDate;
    QString tourDays;
    QString touristName;
};

struct ConsultantTotal {
    qint64 code = 0;
    QString name;
    Money balance;
};

struct ConsultantBalances {
    LedgerRows<ConsultantBookingLine> lines; // latest booking date first, then highest number
    QList<ConsultantTotal> consultants;      // by name, then code
    Money grandTotal;
};

// All consultants, or only the one whose code was typed; a typed code that is
// no whole number lists nothing.
struct ConsultantFilter {
    bool oneConsultant = false;
    QString typedCode;
};

ConsultantBalances ConsultantBalances_Load(QSqlDatabase db, const CodeList &codes, BalanceSide side,
                                           const ConsultantFilter &filter);
