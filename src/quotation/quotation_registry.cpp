#include "quotation/quotation_registry.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/register_schema.h"

void addQuotationSchema(Schema &schema)
{
    // The cost lines and per-day rows live in the quotation's own table.
    addQuotationTables(schema);
    addQuotationRegisterSchema(schema);
}
