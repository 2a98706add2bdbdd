#pragma once
#include "app/form_factory.h"

// The quotation register's forms behind the menu entries.
void addQuotationRegisterForms(FormTable &forms);
