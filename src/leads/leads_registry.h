#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The business leads' columns and forms.
void addLeadsSchema(Schema &schema);
void addLeadsForms(FormTable &forms);
