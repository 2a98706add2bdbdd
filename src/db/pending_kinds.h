#pragma once
#include "db/document_kinds.h"

// The ledger's documents whose areas are not built yet (advice notes,
// receipts, payments, refunds, adjustments, invoices, vehicle booking
// sheets). Each area takes its
// kinds over into its own registration when it is built.
void addPendingKinds(ledger::KindRegistry &registry);
