#pragma once
#include "app/list_rows.h"
#include "queries/list_document_rows.h"

// The list of refunds received from parties (the FTREF01 row of each refund
// pair) with its totals by status and party and by status.
namespace list_ftref01 {

inline constexpr int kColumns = 16;  // the fixed column included
inline constexpr int kAmountColumn = 7;

// The refunds of the filter (all, or one party), newest first: SLNO,
// DOCUMNT DT, DOCUMNT NO, CBPT NO, PARTY CODE, PARTY NAME, AMOUNT /-,
// DB BANK, PAY MODE, INSTRUMNT NO, INSTR DT, REMARKS, STATUS,
// CREATED BY - ON, CNCL BY - ON. A refund whose party, bank or payment mode
// is missing from its master is not listed.
DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter);

// Sums per status and party (code and name), in party name order; a refund
// of a party missing from the party master is left out.
DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter);
// Sums per status over the refunds alone, whatever their masters.
DocumentTotalsRead totalsByStatus(QSqlDatabase db, const DocumentListFilter &filter);

// The list and both totals from one read of the window: the listed refunds
// handed to `sink` as they are read, each in one string (it may be left
// empty), the totals summed from the same rows.
struct Read {
    Outcome outcome;
    QList<DocumentTotal> byParty, byStatus;
};
Read read(QSqlDatabase db, const DocumentListFilter &filter, const ListRowSink &sink);

} // namespace list_ftref01
