#pragma once
#include "app/form_factory.h"

// The other-charge, refund, general voucher and misc advice note lists that
// menu entries open.
void addDocumentListForms(FormTable &forms);
