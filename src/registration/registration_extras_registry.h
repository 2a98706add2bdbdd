#pragma once
#include "db/schema.h"

// The operation consultants' table and the party registration list's index.
void addRegistrationExtrasSchema(Schema &schema);
