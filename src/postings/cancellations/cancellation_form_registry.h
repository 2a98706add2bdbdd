#pragma once
#include "app/form_factory.h"

// The cancellation forms of the booking's documents and of the general vouchers.
void addCancellationForms(FormTable &forms);
