#pragma once
#include "app/form_factory.h"

// The master forms that menu entries open: the reference masters and the status masters.
void addMastersForms(FormTable &forms);
void addStatusForms(FormTable &forms);
