#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// Parties, the party search and the tour consultants.
void addRegistrationSchema(Schema &schema);
void addRegistrationForms(FormTable &forms);
