#pragma once
#include "queries/money_list_rows.h"

// The list of money received against bookings (FRDB01) and its totals per
// party, per bank paid into and over the whole selection.

enum class ReceiptOption { All = 1, Party = 2, Booking = 3, Bank = 4 };

struct ReceiptListFilter {
    ListFilter dates;
    ReceiptOption option = ReceiptOption::All;
    QString typed;  // the party code, booking number or bank name of the option
};

const QList<ListColumn> &receiptListColumns();
const QList<ListColumn> &receiptPartyColumns();
const QList<ListColumn> &receiptBankColumns();
const QList<ListColumn> &receiptStatusColumns();

// The receipts, latest first, with party, bank paid into, payment mode and
// instrument bank (each master required).
ListRows readReceiptList(QSqlDatabase db, const ReceiptListFilter &filter);

enum class ReceiptTotals { ByParty, ByBank, ByStatus };
// The totals need only the party and the bank paid into, so a receipt
// missing from the list for want of a payment mode or instrument bank still
// counts. Banks are summed by name; parties come in the order of their names,
// banks of theirs.
ListRows readReceiptTotals(QSqlDatabase db, const ReceiptListFilter &filter, ReceiptTotals by);

// The list and its three totals from one read of the window: the listed
// receipts handed to `sink` as they are read (it may be left empty), the
// totals summed from the same rows.
using ReceiptsRead = MoneyListRead;
ReceiptsRead readReceipts(QSqlDatabase db, const ReceiptListFilter &filter, const ListRowSink &sink);
