#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The quotation's tables and forms.
void addQuotationSchema(Schema &schema);
void addQuotationForms(FormTable &forms);
