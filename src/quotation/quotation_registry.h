#pragma once
#include "db/schema.h"

// The quotation's tables.
void addQuotationSchema(Schema &schema);
