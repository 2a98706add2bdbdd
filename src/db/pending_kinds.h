#pragma once
#include "db/document_kinds.h"

// The ledger's documents whose areas are not built yet: none are left. Each
// area registers its own kinds; a new code waits here until its area exists.
void addPendingKinds(ledger::KindRegistry &registry);
