#include "quotation/quotation_registry.h"
#include "quotation/quotation_schema.h"

void addQuotationSchema(Schema &schema)
{
    // The cost lines and per-day rows live in the quotation's own table.
    addQuotationTables(schema);
}
