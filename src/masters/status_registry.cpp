/*
 * Passes the caller's schema on to addStatusTables, which fills it.
 */
#include "masters/status_registry.h"
#include "masters/status_schema.h"

void addStatusSchema(Schema &schema)
{
    addStatusTables(schema);
}
