#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include <QSqlDatabase>

// Each party's ledger summed by year, status and document code, kept beside
// the ledger by the database itself (triggers on every insert, change and
// removal of a ledger row), so that a party's balance as at a day adds up a
// row per past year instead of every posting of its history. Rows without a
// party, status, code or date are left out: no balance reads them.
//
// Kept on SQLite and PostgreSQL; on SQL Server the table stays empty and a
// balance is summed from the ledger's rows.
namespace party_year_totals {

inline constexpr const char *kTable = "M_TBL_PARTY_YEAR";

void addTable(Schema &schema);

// Whether the database keeps the table filled (by its engine).
bool kept(const QSqlDatabase &db);

// The upgrade step: makes the triggers and fills the table from the ledger.
Outcome startKeeping(QSqlDatabase db);

// Empties the table and sums the ledger into it again.
Outcome refill(QSqlDatabase db);

// The year of a stored date as the table holds it: its first four characters.
QString yearOf(int year);

} // namespace party_year_totals
