/*
 * Describes the two general vouchers to the ledger as document kinds built from the twins table,
 * and passes them to the kind registry and the schema. Each kind is built once, on first use, so
 * both work from one description.
 */
#include "postings/general/general_voucher_kinds.h"

namespace {

ledger::DocumentKind pairOf(const VoucherTwinTraits &traits)
{
    ledger::DocumentKind kind;
    kind.code = traits.code;
    kind.counter = traits.code;
    kind.pairedCode = traits.partnerCode;
    kind.link = ledger::Link::SameNumber;
    kind.cancelMarks = {traits.code, traits.partnerCode};
    if (traits.collectedBy)
        kind.columns = {col::text("COLL_BY", 50)};
    return kind;
}

} // namespace

const ledger::DocumentKind &generalVoucherKind(VoucherTwin twin)
{
    static const ledger::DocumentKind expense = pairOf(voucherTwin(VoucherTwin::Expense));
    static const ledger::DocumentKind income = pairOf(voucherTwin(VoucherTwin::Income));
    return twin == VoucherTwin::Expense ? expense : income;
}

void addGeneralVoucherKinds(ledger::KindRegistry &registry)
{
    registry.add(generalVoucherKind(VoucherTwin::Expense));
    registry.add(generalVoucherKind(VoucherTwin::Income));
}

void addGeneralVoucherSchema(Schema &schema)
{
    // Income needs no call: pairOf gives columns only to a twin with collectedBy.
    ledger::addKindColumns(schema, generalVoucherKind(VoucherTwin::Expense));
}
