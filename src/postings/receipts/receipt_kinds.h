#pragma once
#include "db/document_kinds.h"

// The money received from a booking's bill-to party (FRDB01 + FRCR01) and the
// money paid to a party against a booking (FTCR01 + FTDB01): two rows under
// one number each, drawn from the counters FRDB01 and FTCR01 that the bulk
// receipts and payments share. A cancellation marks both rows of a number.
inline constexpr const char *kReceiptCode = "FRDB01";
inline constexpr const char *kReceiptCreditCode = "FRCR01";
inline constexpr const char *kPaymentCode = "FTCR01";
inline constexpr const char *kPaymentDebitCode = "FTDB01";
// The refund from a party against a booking: FTREF01 + FTREF02, counter FTREF01.
inline constexpr const char *kRefundCode = "FTREF01";
inline constexpr const char *kRefundCreditCode = "FTREF02";

void addReceiptKinds(ledger::KindRegistry &registry);
