#include "postings/receipts/receipt_kinds.h"

namespace {

// Both rows carry the number; one number may hold the pairs of several
// bookings (a bulk posting), so a stored row is found by its booking too.
ledger::DocumentKind bookingPair(const QString &code, const QString &partner)
{
    ledger::DocumentKind kind;
    kind.code = code;
    kind.counter = code;
    kind.pairedCode = partner;
    kind.link = ledger::Link::SameNumber;
    kind.cancelMarks = {code, partner};
    kind.lookupColumns = {"IN_DOCCODE", "IN_DOCNO"};
    return kind;
}

} // namespace

void addReceiptKinds(ledger::KindRegistry &registry)
{
    registry.add(bookingPair(kReceiptCode, kReceiptCreditCode));
    registry.add(bookingPair(kPaymentCode, kPaymentDebitCode));
    registry.add(bookingPair(kRefundCode, kRefundCreditCode));
}
