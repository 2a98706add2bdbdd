#pragma once
#include "app/form_factory.h"

// The business lead forms that menu entries open.
void addLeadsForms(FormTable &forms);
