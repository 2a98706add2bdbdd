#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The fund adjustment advice note: one FAAN01 row on a party's booking.
inline constexpr const char *kFundAdjustmentCode = "FAAN01";

const ledger::DocumentKind &fundAdjustmentKind();
void addFundAdjustmentKinds(ledger::KindRegistry &registry);
// Its own column and the index the booking balances read by.
void addFundAdjustmentSchema(Schema &schema);
