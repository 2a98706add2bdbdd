#include "postings/misc_advice/misc_advice_kinds.h"

namespace {

// Its description is kept whole (the forms limit it); a cancellation also
// marks the other half of a service, which points at it.
ledger::DocumentKind noteKind(const QString &code, const QString &otherHalf)
{
    ledger::DocumentKind kind;
    kind.code = code;
    kind.counter = code;
    kind.descriptionLimit = ledger::kUncut;
    kind.pairedCode = otherHalf;
    kind.link = ledger::Link::OwnNumbers;
    kind.pairedDescriptionLimit = ledger::kUncut;
    kind.cancelMarks = {code};
    kind.cancelMarksPointing = true;
    kind.columns = {col::date("START_DT"), col::date("END_DT")};
    return kind;
}

} // namespace

const ledger::DocumentKind &creditNoteKind()
{
    static const ledger::DocumentKind kind = noteKind(kCreditNoteCode, kDebitNoteCode);
    return kind;
}

const ledger::DocumentKind &debitNoteKind()
{
    static const ledger::DocumentKind kind = noteKind(kDebitNoteCode, kCreditNoteCode);
    return kind;
}

void addMiscAdviceKinds(ledger::KindRegistry &registry)
{
    registry.add(creditNoteKind());
    registry.add(debitNoteKind());
}

void addMiscAdviceSchema(Schema &schema)
{
    ledger::addKindColumns(schema, creditNoteKind());
    ledger::addKindColumns(schema, debitNoteKind());
}
