#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The administration forms and the set-up tables they own.
void addAdminSchema(Schema &schema);
void addAdminForms(FormTable &forms);
