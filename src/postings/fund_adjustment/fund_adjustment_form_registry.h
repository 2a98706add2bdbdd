#pragma once
#include "app/form_factory.h"

// The fund adjustment form that its menu entry opens.
void addFundAdjustmentForms(FormTable &forms);
