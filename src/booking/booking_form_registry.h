#pragma once
#include "app/form_factory.h"

// The booking forms the main window opens.
void addBookingForms(FormTable &forms);
