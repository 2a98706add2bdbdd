#pragma once
#include "app/form_factory.h"

// The menu's modification forms of the vehicle and other-charge notes.
void addAdviceNoteForms(FormTable &forms);
