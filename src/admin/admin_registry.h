#pragma once
#include "db/schema.h"

// The set-up tables that the administration forms own.
void addAdminSchema(Schema &schema);
