#include "db/pending_kinds.h"

// Every document kind is now registered by the area that writes it; a code
// whose documents are not built yet would be registered here until then.
void addPendingKinds(ledger::KindRegistry &)
{
}
