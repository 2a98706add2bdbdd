#pragma once
#include "db/schema.h"
#include "masters/status_config.h"

// The status's name column as its table declares it.
Column statusNameColumn(const StatusMasterConfig &config);

// The four status tables and the rows with code 0 that documents without a
// status point to.
void addStatusTables(Schema &schema);
