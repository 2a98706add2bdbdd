#pragma once
#include "app/form_factory.h"

// The general expense and income vouchers that menu entries open.
void addGeneralVoucherForms(FormTable &forms);
