#pragma once
#include "db/code_lists.h"
#include "queries/list_document_rows.h"
#include <optional>

// The list of other-charge advice notes (ANCP03): each note with what has been
// paid to its supplier on its booking and the balance still owed.
namespace list_ancp03 {

inline constexpr int kColumns = 18;  // the fixed column included
inline constexpr int kPaidColumn = 9;
inline constexpr int kBalanceColumn = 10;
// The code list whose approved documents make up the paid amount and balance.
inline const QString kBalanceCodes = QStringLiteral("ANCPBAL3");

// The notes of the filter, newest first by document date and number whatever
// date the filter applies to: SLNO, DOCUMNT DT, DOCUMNT NO, CBPT NO, BILL NO,
// PARTY CODE, PARTY NAME, CR AMOUNT, PAID AMOUNT, BALANCE, TOUR DT,
// DESCRIPTION, NOS, RATE /-, AMOUNT /-, STATUS, CREATED BY - ON. A note whose
// party or charge head is missing from its master is not listed. The paid
// amount (the debits) and the balance (credits less debits) are those of the
// note's booking and supplier over the approved documents of `codes`, summed
// in the notes' read for each note's booking alone; blank when `codes` is empty.
DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes);
// The same rows handed to `sink` as they are read, for a grid filled in one pass.
Outcome rowsInto(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes,
                 const document_list::DocumentRowSink &sink);

// The same figures read for one note at a time, one summary read per note:
// the reference the list's own read is measured and checked against.
DocumentListRead rowsNoteByNote(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes);

// The colour (&HBBGGRR) of a listed note: approved notes by the party's
// credit facility ("N" pink, "Y" the grid's cyan), cancelled ones orange;
// nothing for any other status or facility.
std::optional<quint32> rowColour(const QString &status, const QString &cfa);

} // namespace list_ancp03
