#pragma once
#include "app/form_factory.h"

// The bulk posting forms that menu entries open.
void addBulkForms(FormTable &forms);
