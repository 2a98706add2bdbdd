#pragma once
#include "app/form_factory.h"

// The ledgers and balance queries the "&QUERIES" menu opens.
void addLedgerQueryForms(FormTable &forms);
