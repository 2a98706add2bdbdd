#pragma once
#include "app/form_factory.h"

// The registration forms that menu entries open: parties, consultants and itineraries.
void addRegistrationForms(FormTable &forms);
