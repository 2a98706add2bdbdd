#pragma once
#include "db/schema.h"

// The business leads' columns.
void addLeadsSchema(Schema &schema);
