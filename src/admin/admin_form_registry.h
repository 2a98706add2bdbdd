#pragma once
#include "app/form_factory.h"

// The administration forms that menu entries open.
void addAdminForms(FormTable &forms);
