#pragma once
#include "db/schema.h"

// What the ledgers and balance queries need of a fresh database: the code
// lists "LDOP", "LDMA" and "CRDB" with the document codes they name, and the
// indexes their reads go by.
void addLedgerQueriesSchema(Schema &schema);
