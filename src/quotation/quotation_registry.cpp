#include "quotation/quotation_registry.h"
#include "quotation/lines/line_registry.h"

void addQuotationSchema(Schema &schema)
{
    addQuotationLineSchema(schema);
}

void addQuotationForms(FormTable &forms)
{
    (void)forms;
}
