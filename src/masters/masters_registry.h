#pragma once
#include "db/schema.h"

// The tables of the reference masters: countries, states, places, GST rates,
// the lookup masters kept in bound grids and the group search.
void addMastersSchema(Schema &schema);
