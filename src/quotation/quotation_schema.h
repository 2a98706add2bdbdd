#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The quotation table M_TBL_QUOTATION (header QGBL01, cost lines QGBL02,
// per-day rows QGBL03) and the quotation's copy of its itinerary. The booking
// columns that a quotation save rewrites belong to the booking's kind.
namespace quotation_db {
inline constexpr const char *kTable = "M_TBL_QUOTATION";
inline constexpr const char *kDaysCopy = "M_TBL_ITINERARY_DETAILS_QUOTE";
inline constexpr const char *kNotesCopy = "M_TBL_ITINERARY_NOTES_QUOTE";
inline constexpr const char *kHeaderCode = "QGBL01";
inline constexpr const char *kLineCode = "QGBL02";
inline constexpr const char *kDayRowCode = "QGBL03";
inline constexpr const char *kLeadCode = "BLFC01";
inline constexpr const char *kBookingCode = "CBPT01";
inline constexpr const char *kSavedStatus = "QOFE";
inline constexpr const char *kLineStatus = "APPRV";
} // namespace quotation_db

void addQuotationTables(Schema &schema);
// The quotation's document kinds: header QGBL01 with its lines QGBL02, per-day rows QGBL03.
void addQuotationKinds(ledger::KindRegistry &registry);
