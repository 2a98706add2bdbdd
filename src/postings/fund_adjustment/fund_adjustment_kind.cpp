#include "postings/fund_adjustment/fund_adjustment_kind.h"
#include "db/ledger.h"

const ledger::DocumentKind &fundAdjustmentKind()
{
    static const ledger::DocumentKind kind = [] {
        ledger::DocumentKind adjustment;
        adjustment.code = kFundAdjustmentCode;
        adjustment.counter = kFundAdjustmentCode;
        adjustment.descriptionLimit = ledger::kUncut;
        adjustment.cancelMarks = {kFundAdjustmentCode};
        // A stored row is found by its booking too.
        adjustment.lookupColumns = {"IN_DOCCODE", "IN_DOCNO"};
        // "DEBIT (+)" or "CREDIT (-)".
        adjustment.columns = {col::text("ADJ_TYPE", 20)};
        return adjustment;
    }();
    return kind;
}

void addFundAdjustmentKinds(ledger::KindRegistry &registry) { registry.add(fundAdjustmentKind()); }

void addFundAdjustmentSchema(Schema &schema)
{
    ledger::addKindColumns(schema, fundAdjustmentKind());
    // A party's balances over its bookings are one grouped read by these columns.
    schema.addIndex({"IX_TRAN_PARTY_BOOKING", ledger::kTable, {"PARTY_CODE", "IN_DOCCODE", "IN_DOCNO"}, false});
}
