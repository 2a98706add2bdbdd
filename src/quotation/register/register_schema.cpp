#include "quotation/register/register_schema.h"
#include "quotation/quotation_schema.h"

void addQuotationRegisterSchema(Schema &schema)
{
    schema.addTable({register_db::kAgentCombTable,
                     {col::bigint("DOC_NO"), col::bigint("PARTY_CODE"), col::bigint("QUOTATION_NO"),
                      col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50),
                      col::dateTime("UPDATE_ON")},
                     {"DOC_NO"}});
    // A party is paired with a quotation once: two workstations saving the
    // same pair at once cannot both store it.
    schema.addIndex({"UX_QUOT_AGENT_PAIR", register_db::kAgentCombTable, {"PARTY_CODE", "QUOTATION_NO"}, true});

    // The quotation search and list read headers by date, the tour-wise list
    // per-day rows by their day.
    schema.addIndex({"IX_QUOT_DOCDATE", quotation_db::kTable, {"DOC_CODE", "DOC_DATE"}, false});
    schema.addIndex({"IX_QUOT_TOURDAY", quotation_db::kTable, {"DOC_CODE", "CONS_TOURDT"}, false});
}
