#include "quotation/quotation_registry.h"
#include "quotation/lines/line_registry.h"
#include "quotation/quotation_schema.h"

void addQuotationSchema(Schema &schema)
{
    addQuotationTables(schema);
    addQuotationLineSchema(schema);
}
