#pragma once
#include "db/schema.h"

// The status masters' tables.
void addStatusSchema(Schema &schema);
