#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The miscellaneous advice notes: the credit note ANCP08 and the debit note
// ANDP08. Each is a document of one row numbered by its own counter; a single
// window service is one of each, with a number each, pointing at each other.
inline constexpr const char *kCreditNoteCode = "ANCP08";
inline constexpr const char *kDebitNoteCode = "ANDP08";

const ledger::DocumentKind &creditNoteKind();
const ledger::DocumentKind &debitNoteKind();

void addMiscAdviceKinds(ledger::KindRegistry &registry);
// The notes' own columns on the ledger (the service's tour date).
void addMiscAdviceSchema(Schema &schema);
