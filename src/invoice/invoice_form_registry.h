#pragma once
#include "app/form_factory.h"

// The invoice forms the main window's menu opens.
void addInvoiceForms(FormTable &forms);
