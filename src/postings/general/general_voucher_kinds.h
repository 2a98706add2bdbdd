#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"
#include "postings/general/general_voucher_twins.h"

// The general vouchers as documents of the ledger: a pair of rows under one
// number drawn from the first code's counter, the partner row under its own
// code with the same number; neither row points at the other. One
// cancellation marks both. The expense voucher keeps who collected the money
// in a column of its own, COLL_BY.
const ledger::DocumentKind &generalVoucherKind(VoucherTwin twin);

void addGeneralVoucherKinds(ledger::KindRegistry &registry);
// The expense voucher's own column of the ledger.
void addGeneralVoucherSchema(Schema &schema);
