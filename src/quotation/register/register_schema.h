#pragma once
#include "db/schema.h"

// The quotation register's own table (the pairs of an agent with a quotation)
// and the indexes its lists read the quotation table by.
namespace register_db {
inline constexpr const char *kAgentCombTable = "M_TBL_QUOT_AGENT_COMB";
inline constexpr const char *kAgentCombCounter = "QAC001";
} // namespace register_db

void addQuotationRegisterSchema(Schema &schema);
