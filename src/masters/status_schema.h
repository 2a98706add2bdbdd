#pragma once
#include "db/schema.h"

// The four status tables and the rows with code 0 that documents without a
// status point to.
void addStatusTables(Schema &schema);
