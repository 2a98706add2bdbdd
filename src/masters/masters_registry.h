#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The reference masters: countries, states, places, GST rates, the lookup
// masters kept in bound grids and the group search.
void addMastersSchema(Schema &schema);
void addMastersForms(FormTable &forms);
