#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// Parties, the party search, the tour consultants and the address book.
void addRegistrationSchema(Schema &schema);
void addRegistrationForms(FormTable &forms);
