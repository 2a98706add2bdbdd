#pragma once
#include "app/form_factory.h"

// The hotel advice note forms that menu entries open (the entry form opens
// from the booking form).
void addHotelAdviceForms(FormTable &forms);
