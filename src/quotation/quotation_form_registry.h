#pragma once
#include "app/form_factory.h"

// The quotation forms that menu entries open.
void addQuotationForms(FormTable &forms);
