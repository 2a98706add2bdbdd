#pragma once
#include "db/schema.h"

// The tables of parties, tour consultants and the address book.
void addRegistrationSchema(Schema &schema);
