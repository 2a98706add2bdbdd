#pragma once
#include "app/list_rows.h"
#include "db/read_result.h"
#include "queries/list_document_rows.h"

// The lists of general expense (APCM01) and general income (FRDM01)
// vouchers: the first row of each voucher pair, with its totals by status and
// account head and by status and bank.
namespace list_apcm01 {

inline constexpr int kColumns = 16;  // the fixed column included
inline constexpr int kNumberColumn = 2;
inline constexpr int kRemarksColumn = 4;
inline constexpr int kAmountColumn = 11;

// The columns of the list grid from column 1 on, as a listed voucher fills them.
const QList<ListColumn> &listColumns();

// The vouchers of the filter (all, one party, one "TO BANK" bank by name or
// one head code), newest first: DOCUMENT DT, DOCUMENT NO, PARTY NAME ("name -
// code"), REMARKS, A/C CODE (the head's description), TO BANK, PAY MODE,
// INSTRUMNT NO, INSTR DT, BANK NAME, AMOUNT INR /-, STATUS, CREATED ON-BY,
// UPDATE ON-BY, CNCLD ON-BY. A voucher is listed only while its head, code,
// both banks, payment mode and party are in their masters.
DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter);

// Sums per status and head description (vouchers with a head and a bank),
// and per status and bank name (vouchers with a bank), in that order.
DocumentTotalsRead totalsByHead(QSqlDatabase db, const DocumentListFilter &filter);
DocumentTotalsRead totalsByBank(QSqlDatabase db, const DocumentListFilter &filter);

// The list and both totals from one read of the window: the listed vouchers
// handed to `sink` as they are read (it may be left empty), the totals summed
// from the same rows.
struct Read {
    Outcome outcome;
    QList<DocumentTotal> byHead, byBank;
};
Read read(QSqlDatabase db, const DocumentListFilter &filter, const document_list::DocumentRowSink &sink);
// The same with the listed vouchers handed over as a grid takes them: the
// cells from column 1 on in one string, coloured by rowColour().
Read readInto(QSqlDatabase db, const DocumentListFilter &filter, const ListRowSink &sink);

// Every bank's name, trimmed, in BANK_ID order.
ReadResult<QStringList> bankNames(QSqlDatabase db);
// The head codes of a document code, trimmed, in code order.
ReadResult<QStringList> accountCodes(QSqlDatabase db, const QString &docCode);
// The trimmed description of one head of a document code.
ReadResult<QString> accountDescription(QSqlDatabase db, const QString &docCode, const QString &accCode);

// The colour (&HBBGGRR) of a voucher's status: "APPRV" cyan, "NC" pink,
// "CNCL" orange, nothing for any other.
std::optional<quint32> rowColour(const QString &status);
// The same for a status read into a row's cell, without a string of its own.
std::optional<quint32> statusColour(QStringView status);

} // namespace list_apcm01
