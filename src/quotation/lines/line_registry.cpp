#include "quotation/lines/line_registry.h"

void addQuotationLineSchema(Schema &schema)
{
    (void)schema;
}
