#pragma once
#include "db/document_kinds.h"

// The business lead as a document kind of the ledger: numbered by its own
// counter, its description kept whole, no status, never cancelled.
const ledger::DocumentKind &leadKind();
void addLeadsKinds(ledger::KindRegistry &registry);
