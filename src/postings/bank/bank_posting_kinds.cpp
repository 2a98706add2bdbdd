/*
 * Describes three bank document kinds and adds them to the ledger's registry: two single-row
 * postings built by one helper, and a transfer built apart because its document has two rows.
 */
#include "postings/bank/bank_posting_kinds.h"

namespace {

// The code doubles as counter name and sole cancellation mark, so BDAP01 and BCAP01 are numbered
// independently.
ledger::DocumentKind posting(const QString &code, int descriptionLimit)
{
    ledger::DocumentKind kind;
    kind.code = code;
    kind.counter = code;
    kind.descriptionLimit = descriptionLimit;
    kind.cancelMarks = {code};
    return kind;
}

ledger::DocumentKind transfer()
{
    ledger::DocumentKind kind;
    kind.code = "BTCR01";
    kind.counter = "BTCR01";
    kind.descriptionLimit = 1000;
    kind.pairedCode = "BTDB01";
    kind.link = ledger::Link::EachOther;
    kind.pairedDescriptionLimit = 1000;
    kind.cancelMarks = {"BTCR01", "BTDB01"};
    // Transfer_Document writes BTCR01 and BTDB01 as its row codes; FTCB01 stands in neither row.
    kind.shownAs = "FTCB01";
    return kind;
}

} // namespace

void addBankPostingKinds(ledger::KindRegistry &registry)
{
    registry.add(posting("BDAP01", 500));
    registry.add(posting("BCAP01", ledger::kDescriptionLimit));
    registry.add(transfer());
}
