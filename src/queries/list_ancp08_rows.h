#pragma once
#include "app/list_rows.h"
#include "queries/list_document_rows.h"

// The lists of miscellaneous credit (ANCP08) and debit (ANDP08) advice notes
// on parties, with the total of each party.
namespace list_ancp08 {

inline constexpr int kColumns = 11;  // the fixed column included
inline constexpr int kAmountColumn = 6;
inline constexpr int kDescriptionColumn = 7;
inline constexpr int kStatusColumn = 8;

// The notes of the filter (all, or one party), newest first: SLNO,
// DOCUMNT DT, DOCUMNT NO, PARTY CODE, PARTY NAME, AMOUNT /-, DESCRIPTION,
// STATUS, CREATED BY - ON, CNCL BY - ON. A note of a party missing from the
// party master is not listed.
DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter);

// Sums per status and party (code and name), in party name order.
DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter);

// The list and its totals from one read of the window: the listed notes
// handed to `sink` as they are read, each in one string (it may be left
// empty), the totals summed from the same rows.
struct Read {
    Outcome outcome;
    QList<DocumentTotal> byParty;
};
Read read(QSqlDatabase db, const DocumentListFilter &filter, const ListRowSink &sink);

} // namespace list_ancp08
