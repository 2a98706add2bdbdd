#pragma once
#include "app/form_factory.h"

// The cancellation forms of the booking's advice notes and money receipts.
void addCancellationForms(FormTable &forms);
