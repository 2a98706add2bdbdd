#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The operation consultants and the party registration list.
void addRegistrationExtrasSchema(Schema &schema);
void addRegistrationExtrasForms(FormTable &forms);
