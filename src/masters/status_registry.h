#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The status masters' tables and forms.
void addStatusSchema(Schema &schema);
void addStatusForms(FormTable &forms);
