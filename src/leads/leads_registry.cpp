/*
 * Passes the schema to addLeadColumns and adds no column itself.
 */
#include "leads/leads_registry.h"
#include "leads/lead_record.h"

void addLeadsSchema(Schema &schema) { addLeadColumns(schema); }
