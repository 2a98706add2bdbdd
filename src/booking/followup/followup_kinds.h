#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The vehicle booking sheet (VBS001): one ledger row per sheet for a lead,
// numbered by its own counter, with no status and no cancellation.
namespace followup_db {
inline constexpr const char *kSheetCode = "VBS001";
inline constexpr int kServiceLimit = 500;
inline constexpr int kSheetRemarksLimit = 200;
inline constexpr int kActionLimit = 100;
inline constexpr int kFeedbackLimit = 200;
} // namespace followup_db

const ledger::DocumentKind &vehicleSheetKind();

void addFollowupKinds(ledger::KindRegistry &registry);
// The sheet's columns, the operations consultant standing for "not assigned"
// (code 0, which the follow-up lists join through), and the indexes of the
// operations log sheet and the hotel status list.
void addFollowupSchema(Schema &schema);
