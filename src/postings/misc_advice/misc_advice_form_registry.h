#pragma once
#include "app/form_factory.h"

// The advice note and single window service forms that menu entries open.
void addMiscAdviceForms(FormTable &forms);
