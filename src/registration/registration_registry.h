#pragma once
#include "db/schema.h"

// The tables of parties and tour consultants.
void addRegistrationSchema(Schema &schema);
