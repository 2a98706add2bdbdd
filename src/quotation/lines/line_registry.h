#pragma once
#include "db/schema.h"

// The columns that the quotation's cost lines and per-day rows use.
void addQuotationLineSchema(Schema &schema);
