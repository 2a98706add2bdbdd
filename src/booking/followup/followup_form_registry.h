#pragma once
#include "app/form_factory.h"

// The follow-up forms the main window opens.
void addFollowupForms(FormTable &forms);
