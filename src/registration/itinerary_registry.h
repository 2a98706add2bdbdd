#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

// The itinerary tables and the itinerary forms that menu entries open.
void addItinerarySchema(Schema &schema);
void addItineraryForms(FormTable &forms);
