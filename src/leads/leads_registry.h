#pragma once
#include "app/form_factory.h"
#include "db/document_kinds.h"
#include "db/schema.h"

// The business leads' columns, document kind and forms.
void addLeadsSchema(Schema &schema);
void addLeadsKinds(ledger::KindRegistry &registry);
void addLeadsForms(FormTable &forms);
