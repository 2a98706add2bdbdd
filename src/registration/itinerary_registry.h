#pragma once
#include "db/schema.h"

// The itinerary tables.
void addItinerarySchema(Schema &schema);
