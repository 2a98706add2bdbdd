#pragma once
#include "db/document_kinds.h"

// The bank documents of the ledger: the bank debit posting BDAP01 (its
// description cut to 500 characters) and the bank credit posting BCAP01, one
// row each under their own counters; the fund transfer FTCB01, stored as the
// pair BTCR01 (the bank the money leaves) and BTDB01 (the bank it reaches),
// numbered from the counter BTCR01, each row pointing at the other, its
// description cut to 1000 characters. One cancellation marks a document's rows.
void addBankPostingKinds(ledger::KindRegistry &registry);
